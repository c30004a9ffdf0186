/*
 * Builds the reversi game by handing GridGame a setup for an 8 x 8 board played by placing discs,
 * together with a new ReversiRules object.
 */
#include "tabulon/reversi/reversi_game.h"

#include <memory>

namespace {

GridGameSetup ReversiSetup() {
  GridGameSetup setup;
  setup.nKind = GAME_TYPE_REVERSI;
  setup.nBoardSize = 8;
  setup.bCheckered = false;
  setup.nFormat = FORMAT_CELL_LISTS;
  setup.cNotationLetter = 'Z';
  setup.pszDefaultSetup = REVERSI_DEFAULT_SETUP;
  setup.nInput = INPUT_PLACE;
  setup.pszLetters = "Z";
  return setup;
}

}  // namespace

ReversiGame::ReversiGame() : GridGame(ReversiSetup(), std::make_unique<ReversiRules>()) {}
