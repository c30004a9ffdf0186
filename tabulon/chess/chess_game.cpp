/*
 * Builds a chess game from a fixed setup and a new ChessRules; positions use the rank format, and
 * the letters cover the six chess pieces.
 */
#include "tabulon/chess/chess_game.h"

#include <memory>

namespace {

GridGameSetup ChessSetup() {
  GridGameSetup setup;
  setup.nKind = GAME_TYPE_CHESS;
  setup.nBoardSize = 8;
  setup.bCheckered = true;
  setup.nFormat = FORMAT_RANKS;
  setup.cNotationLetter = 0;
  setup.pszDefaultSetup = CHESS_DEFAULT_SETUP;
  setup.nInput = INPUT_SELECT_MOVE;
  setup.pszLetters = "PKQRBN";
  return setup;
}

}  // namespace

ChessGame::ChessGame() : GridGame(ChessSetup(), std::make_unique<ChessRules>()) {}
