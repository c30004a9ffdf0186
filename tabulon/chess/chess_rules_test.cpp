#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabulon/chess/chess_game.h"
#include "tabulon/grid/test_host.h"

namespace {

// Plays moves by cell names ("e2") through the board view's clicks, as a player does.
class ChessPlay : public ::testing::Test {
 protected:
  ChessPlay() { m_game.SetHost(&m_host); }

  static Cell CellOf(const char* psz) { return ToCell((psz[1] - '1') * 8 + (psz[0] - 'a')); }
  void Click(const char* psz) { m_game.OnCellClick(CellOf(psz) % 8, CellOf(psz) / 8); }
  // Select, move, let the motions end; then the other side is to move.
  void Play(const char* pszFrom, const char* pszTo) {
    Click(pszFrom);
    Click(pszTo);
    m_game.EndTurn(0);
    if (!m_host.m_arrTurnEnds.empty() && m_host.m_arrTurnEnds.back().first == TURN_NEXT) {
      m_host.m_nColour = m_host.m_arrTurnEnds.back().second;
    }
  }
  bool IsLegal(const char* pszFrom, const char* pszTo) {
    m_game.GetBoard().Select(CellOf(pszFrom));
    const bool bLegal = m_game.GetRules().IsLegalMove(m_game, CellOf(pszTo));
    m_game.GetBoard().ClearSelection();
    return bLegal;
  }
  char At(const char* psz) const {
    const Token* pToken = m_game.GetBoard().TokenAt(CellOf(psz));
    return pToken ? pToken->GetLetter() : '.';
  }
  int LastResult() const {
    return m_host.m_arrTurnEnds.empty() ? -1 : m_host.m_arrTurnEnds.back().first;
  }

  TestHost m_host;
  ChessGame m_game;
};

TEST_F(ChessPlay, PawnDoubleStepSetsTheEnPassantCell) {
  m_game.Reset();
  m_game.LoadDefaultSetup();
  EXPECT_EQ(m_game.SavePosition(), CHESS_DEFAULT_SETUP);
  Click("e2");
  Click("e4");
  EXPECT_EQ(m_game.GetTurnAction(), "P13-29");
  EXPECT_EQ(m_game.SavePosition(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR 0 AHah 21");
  m_game.EndTurn(0);
  EXPECT_EQ(m_host.m_arrTurnEnds.back(), std::make_pair(int(TURN_NEXT), int(COLOUR_BLACK)));
}

TEST_F(ChessPlay, CaptureWritesTheRemovalFirst) {
  ASSERT_TRUE(m_game.LoadPosition("4k3/8/8/3p4/4P3/8/8/4K3 5 - -"));
  Click("e4");
  Click("d5");
  EXPECT_EQ(m_game.GetTurnAction(), "p36: P29-36");
  EXPECT_EQ(m_game.SavePosition(), "4k3/8/8/3P4/8/8/8/4K3 0 - -");
}

TEST_F(ChessPlay, EnPassantOnlyRightAfterTheDoubleStep) {
  ASSERT_TRUE(m_game.LoadPosition("4k3/3p4/8/4P3/8/8/8/4K3 0 - -"));
  m_host.m_nColour = COLOUR_BLACK;
  Play("d7", "d5");
  EXPECT_TRUE(IsLegal("e5", "d6"));
  Click("e5");
  Click("d6");
  EXPECT_EQ(m_game.GetTurnAction(), "p36: P37-44");
  EXPECT_EQ(At("d5"), '.');

  ASSERT_TRUE(m_game.LoadPosition("4k3/3p4/8/4P3/8/8/8/4K3 0 - -"));
  m_host.m_nColour = COLOUR_BLACK;
  Play("d7", "d5");
  Play("e1", "f1");
  Play("e8", "f8");
  EXPECT_FALSE(IsLegal("e5", "d6"));
}

// An en-passant cell names the square a pawn has just passed over: the pawn must stand
// beyond it and the square must be empty.
TEST_F(ChessPlay, EnPassantCellMustFitThePieces) {
  EXPECT_FALSE(
      m_game.LoadPosition("4k3/8/8/3NP3/8/8/8/4K3 0 - 44"));  // a knight made no double step
  EXPECT_FALSE(m_game.LoadPosition("4k3/8/3n4/3pP3/8/8/8/4K3 0 - 44"));  // the square is taken
  EXPECT_FALSE(m_game.LoadPosition("4k3/8/8/3pP3/8/8/8/4K3 0 - 36"));    // not a square passed over
  ASSERT_TRUE(m_game.LoadPosition("4k3/8/8/3pP3/8/8/8/4K3 0 - 44"));
  EXPECT_TRUE(IsLegal("e5", "d6"));
}

struct CastleCase {
  const char* pszPosition;
  const char* pszKingTo;
  bool bLegal;
};

TEST_F(ChessPlay, CastlingNeedsRightsEmptyCellsUnattackedPathAndTheRook) {
  const CastleCase cases[] = {
      {"4k3/8/8/8/8/8/8/RN2K3 0 A -", "c1", false},  // knight on b1
      {"4k3/8/8/8/8/8/8/R3K3 0 A -", "c1", true},
      {"4k3/8/8/8/8/8/8/R3K3 0 H -", "c1", false},    // no right for that rook
      {"4k3/8/8/8/8/8/4p3/4K2R 0 H -", "g1", false},  // the pawn on e2 attacks f1
      {"4k3/8/8/8/8/8/8/4K2R 0 H -", "g1", true},
      {"4k3/8/8/8/8/8/8/4K3 0 AH -", "g1", false},    // a right without its rook
      {"4k3/8/8/8/8/8/8/4K2n 0 H -", "g1", false},    // not the own rook
      {"4k3/8/8/8/4r3/8/8/4K2R 0 H -", "g1", false},  // in check
  };
  for (const CastleCase& c : cases) {
    ASSERT_TRUE(m_game.LoadPosition(c.pszPosition)) << c.pszPosition;
    EXPECT_EQ(IsLegal("e1", c.pszKingTo), c.bLegal) << c.pszPosition;
  }
}

TEST_F(ChessPlay, CastlingMovesTheRookFirst) {
  ASSERT_TRUE(m_game.LoadPosition("4k3/8/8/8/8/8/8/R3K2R 0 AH -"));
  Click("e1");
  Click("g1");
  EXPECT_EQ(m_game.GetTurnAction(), "R8-6 K5-7");
  EXPECT_EQ(m_game.SavePosition(), "4k3/8/8/8/8/8/8/R4RK1 1 - -");
}

TEST_F(ChessPlay, TakingARookOnItsCornerRemovesItsRight) {
  ASSERT_TRUE(m_game.LoadPosition("r3k2r/8/8/8/8/8/8/R3K3 0 Aah -"));
  Play("a1", "a8");
  EXPECT_EQ(m_game.GetRules().GetRulesField(1), "h");  // own 'A' left with the rook, 'a' was taken
}

TEST_F(ChessPlay, PromotionAsksForThePieceAndGoesOnOnlyWithAChoice) {
  ASSERT_TRUE(m_game.LoadPosition("1n2k3/P7/8/8/8/8/8/4K3 0 - -"));
  Click("a7");
  Click("b8");
  m_game.EndTurn(0);
  EXPECT_EQ(m_host.m_arrWindows, std::vector<int>{WND_PROMOTION});
  EXPECT_EQ(LastResult(), TURN_AGAIN);
  m_game.EndTurn(1);  // not a piece: asked again, the pawn stays
  EXPECT_EQ(At("b8"), 'P');
  EXPECT_EQ(LastResult(), TURN_AGAIN);
  m_game.EndTurn('Q');
  EXPECT_EQ(At("b8"), 'Q');
  EXPECT_EQ(LastResult(), TURN_NEXT);
}

// The promoted piece stands before the result is asked, so it can mate at once.
TEST_F(ChessPlay, PromotionThatMatesWins) {
  ASSERT_TRUE(m_game.LoadPosition("7k/P7/6K1/8/8/8/8/8 0 - -"));
  Play("a7", "a8");
  m_game.EndTurn('R');
  EXPECT_EQ(LastResult(), TURN_MOVER_WINS);
}

TEST_F(ChessPlay, MateWinsAndStalemateDraws) {
  ASSERT_TRUE(m_game.LoadPosition("7k/8/6K1/8/8/8/8/R7 0 - -"));
  Play("a1", "a8");
  EXPECT_EQ(LastResult(), TURN_MOVER_WINS);
  ASSERT_TRUE(m_game.LoadPosition("7k/8/8/8/8/8/8/K4Q2 0 - -"));
  m_host.m_nColour = COLOUR_WHITE;
  Play("f1", "f7");  // the black king has no move and is not attacked
  EXPECT_EQ(LastResult(), TURN_DRAW);
}

TEST_F(ChessPlay, ThirtyOneQuietHalfMovesDraw) {
  ASSERT_TRUE(m_game.LoadPosition("n3k3/8/8/8/8/8/8/N3K3 0 - -"));
  const char* white[] = {"a1", "b3", "a1"};
  const char* black[] = {"a8", "b6", "a8"};
  for (int i = 0; i < 31; ++i) {
    const char** path = (i % 2 == 0) ? white : black;
    const int nStep = i / 2 % 2;
    Play(path[nStep], path[nStep + 1]);
    EXPECT_EQ(LastResult(), i < 30 ? TURN_NEXT : TURN_DRAW) << i;
  }
}

TEST_F(ChessPlay, PinnedPieceAndMovesIntoCheckAreIllegal) {
  ASSERT_TRUE(m_game.LoadPosition("4k3/4r3/8/8/8/8/4B3/4K3 0 - -"));
  EXPECT_FALSE(IsLegal("e2", "d3"));
  EXPECT_FALSE(IsLegal("e1", "e2"));
  EXPECT_TRUE(IsLegal("e1", "d1"));
  EXPECT_FALSE(IsLegal("e1", "e1"));
}

// A refused field 2 puts field 1 back: the position is all or nothing.
TEST_F(ChessPlay, RefusedFieldsLeaveTheRulesAsTheyWere) {
  const char* pszKept = "4k3/8/8/8/3P4/8/8/4K3 3 Ah 20";
  ASSERT_TRUE(m_game.LoadPosition(pszKept));
  for (const char* psz : {"4k3/8/8/8/8/8/8/R3K3 0 - 65", "4k3/8/8/8/8/8/8/4K3 0 AH 0",
                          "4k3/8/8/8/8/8/8/4K3 0 AH x1"}) {
    EXPECT_FALSE(m_game.LoadPosition(psz)) << psz;
    EXPECT_EQ(m_game.SavePosition(), pszKept) << psz;
  }
}

// Positions come from the peer: what is not a position of this game is refused, and the
// game keeps the one it held. White is to move unless a row says otherwise.
TEST_F(ChessPlay, MalformedPositionsAreRefused) {
  struct Refused {
    const char* pszPosition;
    int nMover;
  } const cases[] = {
      {"", COLOUR_WHITE},                              // no board at all
      {"4k3/8/8/8/8/8/8/8/4K3 0 - -", COLOUR_WHITE},   // nine rows
      {"4k3/8/8/4K3 0 - -", COLOUR_WHITE},             // four rows
      {"4k2/8/8/8/8/8/8/4K3 0 - -", COLOUR_WHITE},     // a row of seven cells
      {"4k5/8/8/8/8/8/8/4K3 0 - -", COLOUR_WHITE},     // a row of ten cells
      {"4k3/8/8/8/8/8/8/4K3/ 0 - -", COLOUR_WHITE},    // a row after the last
      {"4k3/8/8/8/0/8/8/4K3 0 - -", COLOUR_WHITE},     // a run of no cells
      {"4k3/8/8/8/3W4/8/8/4K3 0 - -", COLOUR_WHITE},   // no such piece
      {"4k3/8/8/8/3M4/8/8/4K3 0 - -", COLOUR_WHITE},   // a checkers man
      {"4k3/8/8/8/8/8/8/4K3 0 KQkq -", COLOUR_WHITE},  // castling by king and queen side
      {"4k3/8/8/8/8/8/8/4K3 0 AAh -", COLOUR_WHITE},   // a right named twice
      {"4k3/8/8/8/8/8/8/3KK3 0 - -", COLOUR_WHITE},    // two white kings
      {"4k3/8/8/8/8/8/8/8 0 - -", COLOUR_WHITE},       // no white king
      {"4k3/8/8/8/8/8/8/4K2r 0 - -", COLOUR_BLACK},    // white, not to move, in check
      {"4k3/8/8/8/8/8/8/4K3 0 - \xFF", COLOUR_WHITE},  // a byte above 0x7F
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR\xA0 0 AHah -", COLOUR_WHITE},
  };
  const std::string strKept = m_game.SavePosition();
  for (const Refused& c : cases) {
    m_host.m_nColour = c.nMover;
    EXPECT_FALSE(m_game.LoadPosition(c.pszPosition)) << c.pszPosition;
    EXPECT_EQ(m_game.SavePosition(), strKept) << c.pszPosition;
  }
}

// The side to move may stand in check; the side not to move only in a finished game (its
// record names the last mover), such as the final position of a mate.
TEST_F(ChessPlay, CheckOfTheSideNotToMoveOnlyInAFinishedGame) {
  EXPECT_TRUE(m_game.LoadPosition("4k3/8/8/8/8/8/8/4K2r 0 - -"));
  m_host.m_nColour = COLOUR_BLACK;
  EXPECT_TRUE(m_game.LoadPosition("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR 0 AHah -"));
  EXPECT_TRUE(m_game.LoadPosition("4k3/8/8/8/8/8/8/4K2r 31 - -"));  // drawn by the counter
}

}  // namespace
