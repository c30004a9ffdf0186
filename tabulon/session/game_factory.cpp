/*
 * Maps a game kind to its object: backgammon is built here with its host port, and the rest go to
 * CreateGridGame.
 */
#include <memory>

#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/board/board_types.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/grid_games/grid_games.h"
#include "tabulon/session/game.h"

std::unique_ptr<BoardGame> CreateBoardGame(int nKind, BackgammonHost& backgammonHost) {
  if (nKind == GAME_TYPE_BACKGAMMON) return std::make_unique<BackgammonGame>(backgammonHost);
  return CreateGridGame(nKind);
}
