#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabulon/grid/test_host.h"
#include "tabulon/halma/halma_game.h"

namespace {

// Plays by (column, row) through the board view's clicks; white moves first.
class HalmaPlay : public ::testing::Test {
 protected:
  HalmaPlay() { m_game.SetHost(&m_host); }

  void Click(int x, int y) { m_game.OnCellClick(x, y); }
  // A step or one jump; the motions end at once.
  int Move(int x0, int y0, int x1, int y1) {
    if (m_game.GetRules().MustContinueCell() < 0) Click(x0, y0);
    Click(x1, y1);
    m_game.EndTurn(0);
    return Follow();
  }
  // The click on the chain's keg.
  int EndChain(int x, int y) {
    Click(x, y);
    return Follow();
  }
  int Follow() {
    const auto [nResult, nColour] = m_host.m_arrTurnEnds.back();
    if (nResult == TURN_NEXT || nResult == TURN_AGAIN) m_host.m_nColour = nColour;
    return nResult;
  }
  std::vector<Cell> Targets(int x, int y) {
    std::vector<Cell> targets;
    m_game.GetBoard()
        .TokenAt(ToCell(y * 10 + x))
        ->GenerateMoves(m_game.GetBoard(), targets, MOVES_NOW);
    return targets;
  }

  TestHost m_host;
  HalmaGame m_game;
};

TEST_F(HalmaPlay, DefaultSetupRoundTrips) {
  m_game.Reset();
  m_game.LoadDefaultSetup();
  EXPECT_EQ(m_game.SavePosition(), HALMA_DEFAULT_SETUP);
  EXPECT_EQ(m_game.GetTokens().size(), 30u);
}

// A step passes the turn; a jump opens a chain even with no jump left, marked on the cell
// and ended only by a click on the keg.
TEST_F(HalmaPlay, JumpOpensAChainThatTheClickOnTheKegEnds) {
  ASSERT_TRUE(m_game.LoadPosition("W1,2:B100 0 - -"));
  EXPECT_EQ(Move(1, 0, 1, 1), TURN_NEXT);
  m_host.m_nColour = COLOUR_WHITE;
  ASSERT_TRUE(m_game.LoadPosition("W1,2:B100 0 - -"));
  EXPECT_EQ(Move(0, 0, 2, 0), TURN_AGAIN);  // over the keg on (1, 0)
  EXPECT_EQ(m_game.SavePosition(), "W3,2:B100 0 3 -");
  EXPECT_TRUE(m_game.GetBoard().CellAtIndex(ToCell(2)).HasState(CELL_SELECTED | CELL_CHAIN));
  EXPECT_EQ(Targets(2, 0), std::vector<Cell>{ToCell(0)});  // jumps only: back over (1, 0)
  Click(1, 0);  // the other keg cannot be taken up during the chain
  EXPECT_EQ(m_game.GetBoard().GetSelection()->nIndex, 2);
  EXPECT_EQ(EndChain(2, 0), TURN_NEXT);
  EXPECT_EQ(m_host.m_nColour, COLOUR_BLACK);
  EXPECT_EQ(m_game.SavePosition(), "W3,2:B100 0 - -");
  EXPECT_EQ(m_game.GetBoard().CellAtIndex(ToCell(2)).nState, 0);
}

// A whole position taken in the middle of a chain keeps the keg to its jumps.
TEST_F(HalmaPlay, LoadedChainMarksTheKeg) {
  ASSERT_TRUE(m_game.LoadPosition("W3,2:B100 0 3 -"));
  EXPECT_TRUE(m_game.GetBoard().CellAtIndex(ToCell(2)).HasState(CELL_SELECTED | CELL_CHAIN));
  EXPECT_EQ(Targets(2, 0), std::vector<Cell>{ToCell(0)});
  EXPECT_FALSE(m_game.LoadPosition("W3,2:B100 0 3 x"));  // a refused text keeps the chain marked
  EXPECT_TRUE(m_game.GetBoard().CellAtIndex(ToCell(2)).HasState(CELL_SELECTED | CELL_CHAIN));
}

// White (the first mover) reaches its goal first; black's answer decides.
TEST_F(HalmaPlay, GoalIsTestedAfterTheSecondPlayersMove) {
  const char* pszStart = "W50:B51 0 - -";  // white on (9, 4), black on (0, 5)
  ASSERT_TRUE(m_game.LoadPosition(pszStart));
  EXPECT_EQ(Move(9, 4, 9, 5), TURN_NEXT);  // white home: nothing decided yet
  EXPECT_EQ(Move(0, 5, 0, 4), TURN_DRAW);  // black home too

  m_host.m_nColour = COLOUR_WHITE;
  ASSERT_TRUE(m_game.LoadPosition(pszStart));
  Move(9, 4, 9, 5);
  EXPECT_EQ(Move(0, 5, 1, 5), TURN_OTHER_WINS);

  m_host.m_nColour = COLOUR_WHITE;
  ASSERT_TRUE(m_game.LoadPosition(pszStart));
  Move(9, 4, 8, 4);
  EXPECT_EQ(Move(0, 5, 0, 4), TURN_MOVER_WINS);
}

// White's keg in the corner is walled in, jump landings included.
TEST_F(HalmaPlay, SideWithoutAMoveLosesAtOnce) {
  ASSERT_TRUE(m_game.LoadPosition("W1:B2,11,12,3,21,23,100 0 - -"));
  m_host.m_nColour = COLOUR_BLACK;
  EXPECT_EQ(Move(9, 9, 8, 9), TURN_MOVER_WINS);
}

TEST_F(HalmaPlay, MalformedPositionsAreRefused) {
  ASSERT_TRUE(m_game.LoadPosition("W3,2:B100 0 3 -"));
  const std::string strKept = m_game.SavePosition();
  for (const char* psz : {
           "WM1:B100 0 - -",   // a checkers man
           "W1:B101 0 - -",    // off the board
           "W1:B100 0 100 -",  // the chain's keg is not the mover's
           "W1:B100 0 50 -",   // the chain cell is empty
           "W1:B100 0 - 7",    // field 4 holds nothing in halma
       }) {
    EXPECT_FALSE(m_game.LoadPosition(psz)) << psz;
    EXPECT_EQ(m_game.SavePosition(), strKept) << psz;
  }
}

}  // namespace
