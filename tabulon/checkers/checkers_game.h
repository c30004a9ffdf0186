#pragma once

#include "tabulon/checkers/checkers_rules.h"
#include "tabulon/grid/grid_game.h"

// White men on rows 0 to 2, black on rows 5 to 7, all on the dark cells.
constexpr const char* CHECKERS_DEFAULT_SETUP =
    "W1,3,5,7,10,12,14,16,17,19,21,23:B42,44,46,48,49,51,53,55,58,60,62,64 0 - -";

class CheckersGame : public GridGame {
 public:
  CheckersGame();
  CheckersRules& GetCheckersRules() { return static_cast<CheckersRules&>(GetRules()); }
};
