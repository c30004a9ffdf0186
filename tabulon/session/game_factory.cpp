#include <memory>

#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/board/board_types.h"
#include "tabulon/chess/chess_game.h"
#include "tabulon/session/game.h"

// Each game family adds its case here as it lands.
std::unique_ptr<BoardGame> CreateBoardGame(int nKind, BackgammonHost& backgammonHost) {
  switch (nKind) {
    case GAME_TYPE_CHESS: return std::make_unique<ChessGame>();
    case GAME_TYPE_BACKGAMMON: return std::make_unique<BackgammonGame>(backgammonHost);
    default: return nullptr;
  }
}
