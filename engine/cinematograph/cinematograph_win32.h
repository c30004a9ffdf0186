// The cinematograph in a Windows client: the fireworks' sprite and texture, and the
// frame step that drives the flight and the show. With the session trace on, each
// frame of the flight writes "path <time> <eye x> <eye y> <eye z>" (and " end" on the
// frame that lands), and a show writes "fireworks start", each frame "fireworks drew
// <sparks drawn> <burst time>", and "fireworks end".
#pragma once

#include <functional>

#include "engine/cinematograph/cinematograph.h"

class FrameUpdate;

// The fly-in with fireworks enabled, on the board centre's x; fnStartPlay runs when a
// flight whose start-play flag is set lands.
void CinematographSetupFlyIn(FLY_IN_PATH nPath, float fCentreX, std::function<void()> fnStartPlay);
// Starts the fireworks (a win of side 0); false when they are not made.
bool CinematographPlayFireworks();
void CinematographHookFrame(FrameUpdate& frame);
