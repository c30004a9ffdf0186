/*
 * Compares leaf counts for reversi, checkers and halma with fixed numbers or with a separately
 * written move generator, and checks that bad requests fail with a fitting reason. Counts go
 * through Perft, which hands a filled request to RunPerft; the agreement tests give the same
 * position, side and depth to the reference function. Both sides load the position afresh for each
 * call, so no board state passes from one depth to the next. One test calls GridPerft on its own
 * game, to see what the count leaves behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabulon/board/board_types.h"
#include "tabulon/checkers/checkers_game.h"
#include "tabulon/halma/halma_game.h"
#include "tabulon/perft/perft.h"
#include "tabulon/perft/reference_perft.h"
#include "tabulon/reversi/reversi_game.h"

namespace {

uint64_t Perft(int nKind, const std::string& strPosition, int nDepth, Colour nMover) {
  PerftRequest request;
  request.nKind = nKind;
  request.strPosition = strPosition;
  request.nDepth = nDepth;
  request.nMoverColour = nMover;
  uint64_t nLeaves = 0;
  std::string strError;
  // A refusal does not stop the test here: nLeaves stays 0 and goes back to the caller, whose own
  // comparison then decides.
  EXPECT_TRUE(RunPerft(request, nLeaves, strError)) << strError;
  return nLeaves;
}

// The published counts of reversi from the start, black to move.
TEST(ReversiPerft, MatchesPublishedCounts) {
  const uint64_t arrCounts[] = {4, 12, 56, 244, 1396, 8200, 55092, 390216};
  for (int nDepth = 1; nDepth <= 8; ++nDepth) {
    EXPECT_EQ(Perft(GAME_TYPE_REVERSI, REVERSI_DEFAULT_SETUP, nDepth, COLOUR_BLACK),
              arrCounts[nDepth - 1])
        << "depth " << nDepth;
  }
}

// The first plies of this variant, where no capture is possible yet, are those of checkers
// everywhere.
TEST(CheckersPerft, OpeningCounts) {
  // Seven first moves with seven replies each make 49; by the third ply the two sides block each
  // other, so 302 falls short of 343.
  const uint64_t arrCounts[] = {7, 49, 302};
  for (int nDepth = 1; nDepth <= 3; ++nDepth) {
    EXPECT_EQ(Perft(GAME_TYPE_CHECKERS, CHECKERS_DEFAULT_SETUP, nDepth, COLOUR_WHITE),
              arrCounts[nDepth - 1]);
  }
}

// Positions with towers, backward captures by men and long chains; white to move unless
// said otherwise.
struct DifferentialCase {
  const char* pszName;
  const char* pszPosition;
  Colour nMover;
};

// In LongChainOfAMan the man on 1 takes 10, then from 19 either 26, ending on 33, or 28, going on
// from 37 to 55 or 51: three turns at depth 1. In TowerChoosesTheLandingThatGoesOn the tower on 1
// takes 19 and finds 28, 37, 46 and 55 empty, but only 37 leaves another capture, so only that
// landing counts.
const DifferentialCase CHECKERS_CASES[] = {
    {"Start", CHECKERS_DEFAULT_SETUP, COLOUR_WHITE},
    {"TowersFaceToFace", "WT1,19,21:Bt64,46,44 0 - -", COLOUR_WHITE},
    {"ManTakesBackward", "W37,10:B28,30,55,62 0 - -", COLOUR_WHITE},
    {"LongChainOfAMan", "W1:B10,26,28,44,46,60 0 - -", COLOUR_WHITE},
    {"TowerChoosesTheLandingThatGoesOn", "WT1,3:B19,30,51,62,64 0 - -", COLOUR_WHITE},
    {"CrownedWhereTheChainEnds", "W44,5:B53,55,49 0 - -", COLOUR_WHITE},
    {"BlackTowerChains", "W19,21,35,37,10:Bt64,58 0 - -", COLOUR_BLACK},
    {"TwoTowersEach", "WT1,T7:Bt58,t64,42,44 0 - -", COLOUR_WHITE},
    {"CrowdedMiddle", "W10,12,17,19,21,23:B26,28,30,42,44,46 0 - -", COLOUR_WHITE},
    {"TowerAgainstMen", "WT28:B42,44,46,48 0 - -", COLOUR_BLACK},
    {"MenAndTowersMixed", "W1,3,T19:B46,48,t64 0 - -", COLOUR_WHITE},
};

// A second implementation of exactly this variant, written for this test alone, agrees.
TEST(CheckersPerft, AgreesWithASecondImplementation) {
  for (const DifferentialCase& c : CHECKERS_CASES) {
    for (int nDepth = 1; nDepth <= 6; ++nDepth) {
      const uint64_t nExpected =
          ReferenceCheckersPerft(c.pszPosition, c.nMover == COLOUR_WHITE, nDepth);
      // ASSERT leaves the test at the first mismatch, so the shallowest failing depth of that case
      // is the one reported.
      ASSERT_EQ(Perft(GAME_TYPE_CHECKERS, c.pszPosition, nDepth, c.nMover), nExpected)
          << c.pszName << " depth " << nDepth;
    }
  }
}

TEST(HalmaPerft, AgreesWithASecondImplementation) {
  for (int nDepth = 1; nDepth <= 3; ++nDepth) {
    const uint64_t nExpected = ReferenceHalmaPerft(HALMA_DEFAULT_SETUP, true, nDepth);
    EXPECT_EQ(Perft(GAME_TYPE_HALMA, HALMA_DEFAULT_SETUP, nDepth, COLOUR_WHITE), nExpected)
        << "depth " << nDepth;
  }
  // Kegs crowded so that chains turn back on themselves.
  const char* pszCrowded = "W23,24,25,33,35,43,44,45,1:B34,56,100 0 - -";
  // Eight white kegs ring the black one on 34, so it can leave only by jumping, and 56 blocks one
  // landing. Jumping back onto 34 counts as an end too.
  for (int nDepth = 1; nDepth <= 3; ++nDepth) {
    EXPECT_EQ(Perft(GAME_TYPE_HALMA, pszCrowded, nDepth, COLOUR_BLACK),
              ReferenceHalmaPerft(pszCrowded, false, nDepth))
        << "depth " << nDepth;
  }
}

// The slow one of this file (about a minute in the sanitized build): 4,571,084 turns.
TEST(HalmaPerftDeep, AgreesWithASecondImplementationAtDepth4) {
  EXPECT_EQ(Perft(GAME_TYPE_HALMA, HALMA_DEFAULT_SETUP, 4, COLOUR_WHITE),
            ReferenceHalmaPerft(HALMA_DEFAULT_SETUP, true, 4));
}

// The count takes every move back: the game holds what it held.
TEST(GridPerft, LeavesThePositionUnchanged) {
  CheckersGame game;
  // Index 3 is LongChainOfAMan, so reordering the table changes what is tested here.
  ASSERT_TRUE(game.LoadPosition(CHECKERS_CASES[3].pszPosition));
  GridPerft(game, COLOUR_WHITE, 4);
  EXPECT_EQ(game.SavePosition(), CHECKERS_CASES[3].pszPosition);
}

// The tool's refusals, each with its reason.
TEST(GridPerft, RefusesWhatItCannotCount) {
  struct Refused {
    int nKind;
    const char* pszPosition;
    int nDepth;
    // A fragment to be found in the error text, not the whole message.
    const char* pszReason;
  } const cases[] = {
      {GAME_TYPE_BACKGAMMON, "", 1, "backgammon"},
      {3, "", 1, "no game kind 3"},
      {GAME_TYPE_CHESS, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -", 2147483647,
       "depth"},
      {GAME_TYPE_CHESS, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -", -1, "depth"},
      {GAME_TYPE_CHESS, "", 1, "king"},
      {GAME_TYPE_CHESS, "4k3/8/8/8/8/8/8/4K2r 0 KQkq -", 1, "field 3 or 4"},
      {GAME_TYPE_CHESS, "4k3/8/8/8/8/8/8/4K3/8 0 - -", 1, "row"},
      {GAME_TYPE_CHESS, "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR 0 AHah -", 1, "in check"},
      {GAME_TYPE_CHECKERS, "WM2:B64 0 - -", 1, "light cell"},
      {GAME_TYPE_HALMA, "WX1:B100 0 - -", 1, "letter"},
  };
  for (const Refused& c : cases) {
    PerftRequest request;
    request.nKind = c.nKind;
    request.strPosition = c.pszPosition;
    request.nDepth = c.nDepth;
    // Only in the "in check" case does black move: white's king is then attacked out of turn. With
    // white to move the same position is a legal checkmate.
    request.nMoverColour =
        c.nKind == GAME_TYPE_CHESS && c.nDepth == 1 && std::string(c.pszReason) == "in check"
            ? COLOUR_BLACK
            : COLOUR_WHITE;
    uint64_t nLeaves = 0;
    std::string strError;
    EXPECT_FALSE(RunPerft(request, nLeaves, strError)) << c.pszPosition;
    EXPECT_NE(strError.find(c.pszReason), std::string::npos) << strError;
  }
}

}  // namespace
