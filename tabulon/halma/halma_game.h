#pragma once

#include "tabulon/grid/grid_game.h"
#include "tabulon/halma/halma_rules.h"

// Fifteen kegs a side: white on the cells with x + y at most 4, black on those with x + y
// at least 14.
constexpr const char* HALMA_DEFAULT_SETUP =
    "W1,2,3,4,5,11,12,13,14,21,22,23,31,32,41:B96,97,98,99,100,87,88,89,90,78,79,80,69,70,60 0 - -";

class HalmaGame : public GridGame {
 public:
  HalmaGame();
};
