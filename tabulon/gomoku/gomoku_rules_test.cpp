#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tabulon/gomoku/gomoku_game.h"
#include "tabulon/grid/test_host.h"

namespace {

constexpr int N = 15;

// Five stones of one colour one after the other along a row, column or diagonal.
bool HasFiveByScan(const std::vector<int>& board, Colour nColour) {
  const int arrSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (int y = 0; y < N; ++y) {
    for (int x = 0; x < N; ++x) {
      for (const auto& step : arrSteps) {
        int k = 0;
        while (k < 5) {
          const int cx = x + k * step[0], cy = y + k * step[1];
          if (cx < 0 || cy < 0 || cx >= N || cy >= N || board[cy * N + cx] != nColour) break;
          ++k;
        }
        if (k == 5) return true;
      }
    }
  }
  return false;
}

// Random boards, sparse to crowded: the rules' walk finds a row exactly where a brute-force
// scan does. The stones are set on a bare board, one token per cell and colour made once.
TEST(GomokuFiveInRow, AgreesWithABruteForceScan) {
  std::mt19937 random(5);
  GameBoard board(N, false);
  std::vector<std::unique_ptr<Token>> arrStones;
  for (int i = 0; i < 2 * N * N; ++i) arrStones.push_back(Token::Create(i < N * N ? 'X' : 'x'));
  int nWins = 0;
  for (int nBoard = 0; nBoard < 3000; ++nBoard) {
    std::vector<int> cells(N * N);
    const unsigned nFill = 10 + random() % 80;
    for (auto& pStone : arrStones) pStone->TakeOff();
    for (int i = 0; i < N * N; ++i) {
      cells[i] = random() % 100 < nFill ? 1 + random() % 2 : 0;
      if (cells[i])
        board.CellAtIndex(ToCell(i)).SetToken(
            arrStones[i + (cells[i] == COLOUR_WHITE ? 0 : N * N)].get());
    }
    for (Colour nColour : {COLOUR_WHITE, COLOUR_BLACK}) {
      const bool bExpected = HasFiveByScan(cells, nColour);
      ASSERT_EQ(GomokuRules::FiveInRow(board, nColour), bExpected) << "board " << nBoard;
      nWins += bExpected;
    }
  }
  EXPECT_GT(nWins, 500);
}

TEST(GomokuFiveInRow, LongerLinesWinToo) {
  struct Case {
    const char* pszWhite;
    bool bWins;
  } const cases[] = {
      {"1,2,3,4", false},         // four along row 0
      {"1,2,3,4,5", true},        // five
      {"1,2,3,5,6,7", false},     // three and three with a gap
      {"2,3,4,5,6,7", true},      // six
      {"1,17,33,49,65", true},    // a diagonal
      {"5,19,33,47,61", true},    // an anti-diagonal
      {"14,15,16,17,18", false},  // broken over the edge: 14, 15 end row 0, 16 starts row 1
  };
  GomokuGame game;
  for (const Case& c : cases) {
    ASSERT_TRUE(game.LoadPosition(std::string("W") + c.pszWhite + ":B 0 - -"));
    EXPECT_EQ(game.GetRules().GetResult(game, COLOUR_WHITE), c.bWins ? TURN_MOVER_WINS : TURN_NEXT)
        << c.pszWhite;
  }
}

// The first mover's second stone (ply 2) keeps a squared distance of 9 from its first.
TEST(GomokuThirdStone, KeepsItsDistanceFromTheFirst) {
  struct Case {
    int dx, dy;
    int nPly;
    bool bLegal;
  } const cases[] = {
      {2, 2, 2, false},  {3, 0, 2, true},   {0, -3, 2, true}, {2, 3, 2, true}, {1, 1, 2, false},
      {2, -2, 2, false}, {-2, 2, 2, false}, {1, 2, 2, false}, {1, 1, 4, true}, {1, 1, 1, true},
  };
  TestHost host;
  GomokuGame game;
  game.SetHost(&host);
  for (const Case& c : cases) {
    // White's first stone on (7, 7), black's on (0, 0).
    ASSERT_TRUE(game.LoadPosition("W113:B1 0 - -"));
    host.m_nPlyCount = c.nPly;
    const Cell nCell = ToCell((7 + c.dy) * N + 7 + c.dx);
    EXPECT_EQ(game.GetRules().IsLegalMove(game, nCell), c.bLegal)
        << c.dx << "," << c.dy << " ply " << c.nPly;
  }
  EXPECT_FALSE(game.GetRules().IsLegalMove(game, ToCell(0)));  // taken
}

TEST(GomokuResult, FullBoardWithoutARowIsADraw) {
  // Pairs of cells along each row, the colours swapping from row to row: no five anywhere.
  std::string strWhite, strBlack;
  for (int i = 0; i < N * N; ++i) {
    const int x = i % N, y = i / N;
    const bool bWhite = (x / 2 + y) % 2 == 0;
    (bWhite ? strWhite : strBlack) += std::to_string(i + 1) + ",";
  }
  GomokuGame game;
  ASSERT_TRUE(game.LoadPosition("W" + strWhite + ":B" + strBlack + " 0 - -"));
  ASSERT_FALSE(GomokuRules::FiveInRow(game.GetBoard(), COLOUR_WHITE));
  ASSERT_FALSE(GomokuRules::FiveInRow(game.GetBoard(), COLOUR_BLACK));
  EXPECT_EQ(game.GetRules().GetResult(game, COLOUR_WHITE), TURN_DRAW);
}

TEST(GomokuPosition, MalformedPositionsAreRefused) {
  GomokuGame game;
  ASSERT_TRUE(game.LoadPosition(""));
  for (const char* psz :
       {"WO1:B2 0 - -", "W1:B226 0 - -", "W1:B2 0 1 -", "W1,1:B2 0 - -", "W1:B2 \x80 - -"}) {
    EXPECT_FALSE(game.LoadPosition(psz)) << psz;
    EXPECT_EQ(game.SavePosition(), "W:B 0 - -") << psz;
  }
}

}  // namespace
