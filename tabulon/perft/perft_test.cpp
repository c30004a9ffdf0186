#include "tabulon/perft/perft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabulon/board/board_types.h"
#include "tabulon/chess/chess_game.h"

namespace {

// Published counts, positions written in the game's own format: castling rights as
// rook-file letters, en passant as a cell number, white to move unless said otherwise.
struct PerftCase {
  const char* pszName;
  const char* pszPosition;
  std::vector<uint64_t> arrCounts;  // depths 1, 2, ...
};

const PerftCase PERFT_CASES[] = {
    {"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -", {20, 400, 8902, 197281}},
    {"Kiwipete",
     "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R 0 AHah -",
     {48, 2039, 97862}},
    {"EndgameWithPins", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 0 - -", {14, 191, 2812, 43238, 674624}},
    {"PromotionsAndChecks",
     "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 0 ah -",
     {6, 264, 9467, 422333}},
    {"PromotionByCapture",
     "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R 1 AH -",
     {44, 1486, 62379}},
    {"QuietMiddlegame",
     "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 0 - -",
     {46, 2079, 89890}},
};

TEST(ChessPerft, MatchesPublishedCounts) {
  for (const PerftCase& perftCase : PERFT_CASES) {
    for (size_t i = 0; i < perftCase.arrCounts.size(); ++i) {
      PerftRequest request;
      request.strPosition = perftCase.pszPosition;
      request.nDepth = static_cast<int>(i + 1);
      uint64_t nLeaves = 0;
      std::string strError;
      ASSERT_TRUE(RunPerft(request, nLeaves, strError)) << strError;
      EXPECT_EQ(nLeaves, perftCase.arrCounts[i])
          << perftCase.pszName << " depth " << request.nDepth;
    }
  }
}

// Black to move: the mirrored promotion position gives the same counts.
TEST(ChessPerft, CountsForBlackToMove) {
  PerftRequest request;
  request.strPosition = "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R 0 AH -";
  request.nMoverColour = COLOUR_BLACK;
  request.nDepth = 3;
  uint64_t nLeaves = 0;
  std::string strError;
  ASSERT_TRUE(RunPerft(request, nLeaves, strError)) << strError;
  EXPECT_EQ(nLeaves, 9467u);
}

TEST(ChessPerft, PositionsReadAndWriteBackUnchanged) {
  for (const PerftCase& perftCase : PERFT_CASES) {
    ChessGame game;
    ASSERT_TRUE(game.LoadPosition(perftCase.pszPosition)) << perftCase.pszName;
    EXPECT_EQ(game.SavePosition(), perftCase.pszPosition);
  }
}

// The count must leave the game as it found it: every move is taken back.
TEST(ChessPerft, LeavesThePositionUnchanged) {
  ChessGame game;
  ASSERT_TRUE(game.LoadPosition(PERFT_CASES[1].pszPosition));
  ChessPerft(game, COLOUR_WHITE, 3);
  EXPECT_EQ(game.SavePosition(), PERFT_CASES[1].pszPosition);
}

TEST(ChessPerft, RefusesWhatItCannotCount) {
  uint64_t nLeaves = 0;
  std::string strError;
  PerftRequest request;
  request.nKind = GAME_TYPE_BACKGAMMON;
  EXPECT_FALSE(RunPerft(request, nLeaves, strError));
  request.nKind = GAME_TYPE_CHESS;
  request.strPosition = "4k3/8/8/8/8/8/8/4K3 0 - 65";
  EXPECT_FALSE(RunPerft(request, nLeaves, strError));
}

}  // namespace

namespace {

// The deepest published counts of the two main positions: the one slow test of this
// folder (a few seconds in a sanitized build); the Release benchmark runs the same counts.
TEST(ChessPerftDeep, StartDepth5AndKiwipeteDepth4) {
  ChessGame game;
  ASSERT_TRUE(game.LoadPosition(PERFT_CASES[0].pszPosition));
  EXPECT_EQ(ChessPerft(game, COLOUR_WHITE, 5), 4865609u);
  ASSERT_TRUE(game.LoadPosition(PERFT_CASES[1].pszPosition));
  EXPECT_EQ(ChessPerft(game, COLOUR_WHITE, 4), 4085603u);
}

}  // namespace
