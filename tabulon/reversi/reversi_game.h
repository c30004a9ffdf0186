#pragma once

#include "tabulon/grid/grid_game.h"
#include "tabulon/reversi/reversi_rules.h"

// Two discs a side crosswise in the middle of the board; black moves first.
constexpr const char* REVERSI_DEFAULT_SETUP = "W28,37:B29,36 0 - -";

class ReversiGame : public GridGame {
 public:
  ReversiGame();
};
