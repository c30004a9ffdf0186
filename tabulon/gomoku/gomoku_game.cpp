/*
 * Configures the shared grid game for gomoku, with GomokuRules deciding legality and results.
 */
#include "tabulon/gomoku/gomoku_game.h"

#include <memory>

namespace {

GridGameSetup GomokuSetup() {
  GridGameSetup setup;
  setup.nKind = GAME_TYPE_GOMOKU;
  setup.nBoardSize = 15;
  setup.bCheckered = false;
  setup.nFormat = FORMAT_CELL_LISTS;
  setup.cNotationLetter = 'X';
  setup.pszDefaultSetup = "";  // an empty board
  setup.nInput = INPUT_PLACE;
  // GomokuRules creates its stones with this letter, 'X' for white and 'x' for black.
  setup.pszLetters = "X";
  return setup;
}

}  // namespace

GomokuGame::GomokuGame() : GridGame(GomokuSetup(), std::make_unique<GomokuRules>()) {}
