// Tabulon's game kinds and what each means to the engine (game library, room, mouse
// bindings, camera limits, splash), one row a kind. A new kind is a new row here: the
// client hands the table to the resource library and each start's row to the room, the
// camera and the render system, and the tests that cover every kind read it through
// tabulon_game_kinds.
#pragma once

#include <vector>

#include "engine/game_kind/game_kind.h"

// Backgammon has its own library, room, bindings, limits and splash; the other board games
// share one library and the engine's board-game meanings.
const GameKindTable& TabulonGameKinds();
