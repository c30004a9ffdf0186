/*
 * Configures the shared grid game for Go and gives it a GoRules to judge placements and results.
 */
#include "tabulon/go/go_game.h"

#include <memory>

namespace {

GridGameSetup GoSetup() {
  GridGameSetup setup;
  setup.nKind = GAME_TYPE_GO;
  // Must equal SIZE in go_rules.cpp, which bounds the ko cell when a position is read.
  setup.nBoardSize = 13;
  setup.bCheckered = false;
  setup.nFormat = FORMAT_CELL_LISTS;
  setup.cNotationLetter = 'O';
  setup.pszDefaultSetup = "";  // an empty board
  setup.nInput = INPUT_PLACE;
  setup.pszLetters = "O";
  return setup;
}

}  // namespace

GoGame::GoGame() : GridGame(GoSetup(), std::make_unique<GoRules>()) {}
