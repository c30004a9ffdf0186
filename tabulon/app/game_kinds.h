// Tabulon's game kinds and what each means to the engine, one row a kind. A new kind is
// a new row here: the client hands the table to the engine, and the tests that cover
// every kind read it through tabulon_game_kinds.
#pragma once

#include <vector>

#include "engine/resources/library_choice.h"

// Each kind's game library: backgammon has its own, the other board games share one.
const std::vector<GameKindLibrary>& TabulonGameKinds();
