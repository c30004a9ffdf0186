#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabulon/checkers/checkers_game.h"
#include "tabulon/grid/test_host.h"

namespace {

// Plays by cell names ("c3": column c, row 3) through the board view's clicks.
class CheckersPlay : public ::testing::Test {
 protected:
  CheckersPlay() { m_game.SetHost(&m_host); }

  static Cell CellOf(const char* psz) { return ToCell((psz[1] - '1') * 8 + (psz[0] - 'a')); }
  void Click(const char* psz) { m_game.OnCellClick(CellOf(psz) % 8, CellOf(psz) / 8); }
  // Select (unless a chain keeps its piece selected), move, let the motions end.
  int Play(const char* pszFrom, const char* pszTo) {
    if (m_game.GetRules().MustContinueCell() < 0) Click(pszFrom);
    Click(pszTo);
    m_game.EndTurn(0);
    const auto [nResult, nColour] = m_host.m_arrTurnEnds.back();
    if (nResult == TURN_NEXT || nResult == TURN_AGAIN) m_host.m_nColour = nColour;
    return nResult;
  }
  // Asks with the piece selected; the selection the game had is put back.
  bool IsLegal(const char* pszFrom, const char* pszTo) {
    GameBoard& board = m_game.GetBoard();
    const Cell nKept = board.HasSelection() ? board.GetSelection()->nIndex : CELL_NONE;
    board.Select(CellOf(pszFrom));
    const bool bLegal = m_game.GetRules().IsLegalMove(m_game, CellOf(pszTo));
    board.Select(nKept);
    return bLegal;
  }
  char At(const char* psz) const {
    const Token* pToken = m_game.GetBoard().TokenAt(CellOf(psz));
    return pToken ? pToken->GetLetter() : '.';
  }

  TestHost m_host;
  CheckersGame m_game;
};

TEST_F(CheckersPlay, DefaultSetupRoundTripsAndWhiteOpens) {
  m_game.Reset();
  m_game.LoadDefaultSetup();
  EXPECT_EQ(m_game.SavePosition(), CHECKERS_DEFAULT_SETUP);
  EXPECT_TRUE(IsLegal("c3", "d4"));
  EXPECT_FALSE(IsLegal("c3", "c4"));  // a light cell
  EXPECT_FALSE(IsLegal("b2", "c3"));  // taken
  EXPECT_EQ(Play("c3", "d4"), TURN_NEXT);
  EXPECT_EQ(m_game.SavePosition(),
            "W1,3,5,7,10,12,14,16,17,28,21,23:B42,44,46,48,49,51,53,55,58,60,62,64 1 - -");
}

// c3 can take d4; f4 may not step to e5, where the capturing man would land.
TEST_F(CheckersPlay, CaptureIsCompulsory) {
  ASSERT_TRUE(m_game.LoadPosition("W19,30:B28,64 0 - -"));
  EXPECT_FALSE(IsLegal("f4", "e5"));
  EXPECT_FALSE(IsLegal("f4", "g5"));
  EXPECT_FALSE(IsLegal("c3", "b4"));
  EXPECT_TRUE(IsLegal("c3", "e5"));
}

// Men take backward as well as forward, and a capture that can go on keeps the piece.
TEST_F(CheckersPlay, ChainKeepsThePieceUntilNoCaptureIsLeft) {
  ASSERT_TRUE(m_game.LoadPosition("W19,1:B28,46,64 4 - -"));
  Click("c3");
  Click("e5");
  EXPECT_EQ(m_game.GetTurnAction(), "m28: M19-37");
  m_game.EndTurn(0);
  EXPECT_EQ(m_host.m_arrTurnEnds.back(), std::make_pair(int(TURN_AGAIN), int(COLOUR_WHITE)));
  EXPECT_EQ(m_game.SavePosition(), "W37,1:B46,64 0 37 -");
  Click("a1");  // another own man: the chain's piece stays selected
  EXPECT_EQ(m_game.GetBoard().GetSelection()->nIndex, CellOf("e5"));
  EXPECT_FALSE(IsLegal("e5", "d6"));  // only its captures
  Click("g7");
  m_game.EndTurn(0);
  EXPECT_EQ(m_host.m_arrTurnEnds.back(), std::make_pair(int(TURN_NEXT), int(COLOUR_BLACK)));
  EXPECT_EQ(m_game.SavePosition(), "W55,1:B64 0 - -");
}

// A client that loads the position of an open chain goes on with it.
TEST_F(CheckersPlay, LoadedChainContinues) {
  ASSERT_TRUE(m_game.LoadPosition("W37,1:B46,64 0 37 -"));
  ASSERT_TRUE(m_game.GetBoard().HasSelection());
  EXPECT_FALSE(m_game.GetRules().CanSelect(m_game, CellOf("a1")));
  Click("g7");
  EXPECT_EQ(m_game.GetTurnAction(), "m46: M37-55");
}

TEST_F(CheckersPlay, ManIsCrownedWhenItsMoveOrChainEnds) {
  ASSERT_TRUE(m_game.LoadPosition("W49:B16 0 - -"));
  EXPECT_EQ(Play("a7", "b8"), TURN_NEXT);
  EXPECT_EQ(At("b8"), 'T');

  // d6 takes e7 onto the far row, then takes g7 backward: crowned on h6.
  m_host.m_nColour = COLOUR_WHITE;
  ASSERT_TRUE(m_game.LoadPosition("W44:B53,55,49 0 - -"));
  EXPECT_EQ(Play("d6", "f8"), TURN_AGAIN);
  EXPECT_EQ(At("f8"), 'M');
  EXPECT_EQ(m_game.SavePosition(), "W62:B55,49 0 62 62");
  EXPECT_EQ(Play("f8", "h6"), TURN_NEXT);
  EXPECT_EQ(At("h6"), 'T');
  EXPECT_EQ(m_game.SavePosition(), "WT48:B49 0 - -");
}

// Black's man on h8 is walled in by g7 and f6: white's next move wins, pieces left or not.
TEST_F(CheckersPlay, SideWithoutAMoveLoses) {
  ASSERT_TRUE(m_game.LoadPosition("W55,46,16:B64 0 - -"));
  EXPECT_EQ(Play("h2", "g3"), TURN_MOVER_WINS);
}

// Men's moves count too; a capture sets the counter back to 0.
TEST_F(CheckersPlay, ThirtyOneHalfMovesWithoutCaptureDraw) {
  ASSERT_TRUE(m_game.LoadPosition("WT1:Bt7 29 - -"));
  EXPECT_EQ(Play("a1", "b2"), TURN_NEXT);
  EXPECT_EQ(m_game.GetRules().GetCounter(), 30);
  EXPECT_EQ(Play("g1", "h2"), TURN_DRAW);
  ASSERT_TRUE(m_game.LoadPosition("W19:B28,64 30 - -"));
  m_host.m_nColour = COLOUR_WHITE;
  Play("c3", "e5");
  EXPECT_EQ(m_game.GetRules().GetCounter(), 0);
}

// Positions come from the peer (white to move): these are not checkers positions.
TEST_F(CheckersPlay, MalformedPositionsAreRefused) {
  ASSERT_TRUE(m_game.LoadPosition("W62:B55,49 0 62 62"));
  const std::string strKept = m_game.SavePosition();
  for (const char* psz : {
           "W2:B64 0 - -",     // a light cell
           "WK1:B64 0 - -",    // a chess king
           "W1:B64,64 0 - -",  // a cell named twice
           "W1:B65 0 - -",     // off the board
           "W1:B64 0 5 -",     // the chain cell is empty
           "W1:B64 0 64 -",    // the chain's piece is not the mover's
           "W1:B64 0 65 -",    // off the board
           "W1:B64 0 - 1",     // a crowning without its chain
           "WT1:B64 0 1 1",    // a crowning of a tower
           "W1:B64 0 1 x",     // not a cell number
       }) {
    EXPECT_FALSE(m_game.LoadPosition(psz)) << psz;
    EXPECT_EQ(m_game.SavePosition(), strKept) << psz;
  }
}

}  // namespace
