// Tabulon's game views: the board view of the grid games on the camera's pick, the mouse
// input, the Direct3D resources and the session. Backgammon has no view yet.
#pragma once

#include <memory>

#include "tabulon/session/game_view.h"

// The session's view factory.
std::unique_ptr<GameView> MakeTabulonView(int nGameKind);
