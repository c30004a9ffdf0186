/*
 * Hands GridGame the settings of halma and a HalmaRules object of its own.
 */
#include "tabulon/halma/halma_game.h"

#include <memory>

namespace {

GridGameSetup HalmaSetup() {
  GridGameSetup setup;
  setup.nKind = GAME_TYPE_HALMA;
  setup.nBoardSize = 10;
  setup.bCheckered = false;
  setup.nFormat = FORMAT_CELL_LISTS;
  // H is the only letter, so cell lists hold bare numbers.
  setup.cNotationLetter = 'H';
  setup.pszDefaultSetup = HALMA_DEFAULT_SETUP;
  setup.nInput = INPUT_SELECT_MOVE_CHAIN_END;
  setup.pszLetters = "H";
  return setup;
}

}  // namespace

HalmaGame::HalmaGame() : GridGame(HalmaSetup(), std::make_unique<HalmaRules>()) {}
