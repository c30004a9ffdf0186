/*
 * Makes a new game of the class that belongs to a kind and hands its ownership to the caller, with
 * null for other kinds.
 */
#include "tabulon/grid_games/grid_games.h"

#include "tabulon/board/board_types.h"
#include "tabulon/checkers/checkers_game.h"
#include "tabulon/chess/chess_game.h"
#include "tabulon/go/go_game.h"
#include "tabulon/gomoku/gomoku_game.h"
#include "tabulon/halma/halma_game.h"
#include "tabulon/reversi/reversi_game.h"

// The header only declares GridGame, so a caller needs the full class before it can destroy the
// result.
std::unique_ptr<GridGame> CreateGridGame(int nKind) {
  switch (nKind) {
    case GAME_TYPE_CHESS:
      return std::make_unique<ChessGame>();
    case GAME_TYPE_CHECKERS:
      return std::make_unique<CheckersGame>();
    case GAME_TYPE_HALMA:
      return std::make_unique<HalmaGame>();
    case GAME_TYPE_GO:
      return std::make_unique<GoGame>();
    case GAME_TYPE_REVERSI:
      return std::make_unique<ReversiGame>();
    case GAME_TYPE_GOMOKU:
      return std::make_unique<GomokuGame>();
    default:
      return nullptr;
  }
}
