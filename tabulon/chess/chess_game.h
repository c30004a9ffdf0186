#pragma once

#include "tabulon/chess/chess_rules.h"
#include "tabulon/grid/grid_game.h"

// The start position: white on rows 0 and 1, castling with both rooks, no en-passant cell.
constexpr const char* CHESS_DEFAULT_SETUP = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -";

class ChessGame : public GridGame {
 public:
  ChessGame();
  ChessRules& GetChessRules() { return static_cast<ChessRules&>(GetRules()); }
};
