/*
 * A grid game whose setup and GomokuRules are fixed at construction.
 */
#pragma once

#include "tabulon/gomoku/gomoku_rules.h"
#include "tabulon/grid/grid_game.h"

class GomokuGame : public GridGame {
 public:
  GomokuGame();
};
