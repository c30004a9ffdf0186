// Tabulon's game views: the board view of the grid games and the backgammon view, on the
// camera's pick, the mouse input, the Direct3D resources and the session.
#pragma once

#include <memory>

#include "tabulon/session/game_view.h"

// The session's view factory.
std::unique_ptr<GameView> MakeTabulonView(int nGameKind);

// With the session trace on: where backgammon's dice and points show in the window, as
// thousandths of its width and height ("bg screen ..."), whenever that changes, and what
// the player may act on ("bg rest ..."); tests that play from outside aim their clicks with
// them.
void TraceBackgammonScreen();
