/*
 * Builds a checkers game by handing GridGame a fixed setup and a new CheckersRules; the setup
 * names the start position and the letters M and T.
 */
#include "tabulon/checkers/checkers_game.h"

#include <memory>

namespace {

GridGameSetup CheckersSetup() {
  GridGameSetup setup;
  setup.nKind = GAME_TYPE_CHECKERS;
  setup.nBoardSize = 8;
  setup.bCheckered = true;
  setup.nFormat = FORMAT_CELL_LISTS;
  setup.cNotationLetter = 'M';
  setup.pszDefaultSetup = CHECKERS_DEFAULT_SETUP;
  setup.nInput = INPUT_SELECT_MOVE;
  setup.pszLetters = "MT";
  return setup;
}

}  // namespace

CheckersGame::CheckersGame() : GridGame(CheckersSetup(), std::make_unique<CheckersRules>()) {}
