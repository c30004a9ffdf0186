/*
 * Starts motions on a ViewRig, either directly on the marks or through moves of its game, then
 * steps frames and checks the paths, world matrices, shadows and turn ends that result. The rig's
 * game holds chess positions even where the view is built for another kind, since the marks work
 * from cell indices and the view's kind. Each case builds a fresh rig; the smoothing test needs
 * none, as SmoothStep touches nothing but its own list of frame times.
 */
#include "tabulon/view/board_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tabulon/view/view_test_rig.h"

namespace {

// Row by row, as the marks count cells: (1, 3) is 25 on a board of 8, and (3, 3) is 33 on halma's
// board of 10.
Cell Index(int x, int y, int n = 8) { return ToCell(y * n + x); }

// Counts through nested groups; a hidden group hides all below it. The name prefix keeps the cell
// shadows, which are mesh items too, out of the count.
int VisiblePieces(const RenderGroup* pGroup) {
  int n = 0;
  for (const RenderItem* pChild : pGroup->GetChildren()) {
    if (!pChild->m_bVisible) continue;
    if (auto* pSub = dynamic_cast<const RenderGroup*>(pChild)) n += VisiblePieces(pSub);
    auto* pMesh = dynamic_cast<const RenderMeshItem*>(pChild);
    n +=
        pMesh && pMesh->m_pMesh && pMesh->m_pMesh->GetName().starts_with("BoardGames/Chess_Piece_");
  }
  return n;
}

// Puts a fresh piece of the letter on the cell of the rig's chess board.
Token& PutPiece(ViewRig& rig, char cLetter, Cell nCell) {
  // The token joins the game's list and its board cell, but the marks have no item for it until a
  // Sync or a started motion asks for one.
  TokenList& tokens = rig.m_game.GetTokens();
  tokens.push_back(Token::Create(cLetter));
  rig.m_game.GetBoard().CellAtIndex(nCell).SetToken(tokens.back().get());
  return *tokens.back();
}

struct MoveCase {
  const char* pszName;
  int nViewKind;
  Cell nFrom, nTo;
  bool bCaptured;
  float fHeight, fDuration;
};

// With d the distance cut to whole cells, the height is (d - 1) * 50 + 30 up to 120. The duration
// is 0.5 s, 0.7 for a capture or 0.35 in halma, plus 0.1 * (d - 1), up to 1 s. A knight's jump has
// d = 2 (from 2.24), giving 80 and 0.6; seven cells would give 330 and 1.3 s, cut to 120 and 1.
const MoveCase MOVE_CASES[] = {
    {"a rook over three cells", GAME_TYPE_CHESS, Index(0, 3), Index(3, 3), false, 120, 0.7f},
    {"a knight jump", GAME_TYPE_CHESS, Index(1, 3), Index(2, 5), false, 80, 0.6f},
    {"a knight jump back", GAME_TYPE_CHESS, Index(2, 5), Index(1, 3), false, 80, 0.6f},
    {"a capture one cell diagonally", GAME_TYPE_CHESS, Index(3, 3), Index(4, 4), true, 30, 0.7f},
    {"a long capture stays within a second", GAME_TYPE_CHESS, Index(0, 2), Index(7, 2), true, 120,
     1.0f},
    {"a halma step", GAME_TYPE_HALMA, Index(3, 3, 10), Index(4, 3, 10), false, 30, 0.35f},
};

TEST(BoardMarksMove, ArcHeightAndDurationFollowTheDistance) {
  for (const MoveCase& c : MOVE_CASES) {
    ViewRig rig(c.nViewKind);
    ASSERT_TRUE(
        rig.m_game.LoadPosition("4k3/8/8/8/8/8/8/4K3 0 - -"));  // kings only: nothing in the way
    // The letter does not matter here: the moving piece stands on an end cell, and the arc looks
    // at the cells between the ends.
    Token& token = PutPiece(rig, 'R', c.nFrom);
    rig.Marks().StartMove(token, c.nFrom, c.nTo, c.bCaptured);
    ASSERT_EQ(rig.Marks().GetMotions().size(), 1u) << c.pszName;
    const MotionPath& path = rig.Marks().GetMotions()[0]->GetPath();
    EXPECT_FLOAT_EQ(path.fHeight, c.fHeight) << c.pszName;
    EXPECT_FLOAT_EQ(path.fDuration, c.fDuration) << c.pszName;
  }
}

// The line from (1, 3) to (2, 5) looks at (2, 4) only: the error reaches 0.5 after the
// first cell and moves the column at once.
TEST(BoardMarksMove, ArcsOverTallerPiecesInTheWay) {
  // The pawn's own height of 218 replaces the 80 that the distance gives. On (1, 4) it is beside
  // the line walked and changes nothing.
  struct Case {
    Cell nBlocker;
    float fHeight;
  } cases[] = {{Index(2, 4), 218}, {Index(1, 4), 80}, {CELL_NONE, 80}};
  for (const Case& c : cases) {
    ViewRig rig;
    ASSERT_TRUE(rig.m_game.LoadPosition("4k3/8/8/8/8/8/8/4K3 0 - -"));  // kings only
    Token& knight = PutPiece(rig, 'N', Index(1, 3));
    if (c.nBlocker != CELL_NONE) PutPiece(rig, 'p', c.nBlocker);
    rig.Marks().StartMove(knight, Index(1, 3), Index(2, 5), false);
    EXPECT_FLOAT_EQ(rig.Marks().GetMotions()[0]->GetPath().fHeight, c.fHeight) << c.nBlocker;
  }
}

TEST(BoardMarksMove, AMoveThatStaysOnItsCellStartsNoMotion) {
  ViewRig rig;
  Token& king = *rig.m_game.GetBoard().TokenAt(Index(4, 0));
  // StartMove returns before adding a motion when both cells are the same.
  rig.Marks().StartMove(king, Index(4, 0), Index(4, 0), false);
  EXPECT_FALSE(rig.Marks().IsBusy());
}

// The session loads such a received move's record at once: nothing would ever end it.
TEST(BoardMarksMove, AReceivedMoveWithNothingToShowLeavesTheViewIdle) {
  // The action text counts cells from 1, so P13-29 runs from index 12 to 28. K5-5 stays on its
  // cell, and Q20-28 names a start cell that is empty in the opening position.
  for (const char* pszAction : {"K5-5", "Q20-28", ""}) {
    ViewRig rig;
    EXPECT_TRUE(rig.m_game.ApplyTurnAction(pszAction)) << pszAction;
    EXPECT_FALSE(rig.View().IsBusy()) << pszAction;
  }
  ViewRig rig;
  EXPECT_TRUE(rig.m_game.ApplyTurnAction("P13-29"));  // e2-e4 does move
  EXPECT_TRUE(rig.View().IsBusy());
}

TEST(BoardMarksMove, PieceArcsAlongItsPathAndLandsOnTheTargetCell) {
  ViewRig rig;
  ASSERT_TRUE(rig.m_game.LoadPosition("4k3/8/8/8/8/8/8/4K3 0 - -"));  // kings only
  Token& rook = PutPiece(rig, 'R', Index(0, 0));
  // Creates the rook's item, so that the pointer taken next is the one StartMove will animate.
  rig.Marks().Sync();
  RenderMeshItem* pItem = rig.Marks().GetTokenItem(rook.GetId());
  rig.Marks().StartMove(rook, Index(0, 0), Index(0, 3), false);  // height 120, 0.7 s
  // A single sample is its own mean, so this step is exactly half of the 0.7 s.
  rig.Marks().Update(0.35f);
  EXPECT_NEAR(pItem->m_matWorld.m[13], 120, 0.01);  // half way: the top of the arc
  EXPECT_NEAR(pItem->m_matWorld.m[14], 100 + 300, 0.01);
  // StartMove attaches the shadow hidden, so its being visible here is the motion's doing. It is
  // still the start cell's shadow item, wherever the piece is.
  EXPECT_TRUE(rig.Marks().GetCellShadow(Index(0, 0))->m_bVisible);  // the shadow follows
  EXPECT_NEAR(rig.Marks().GetCellShadow(Index(0, 0))->m_fAlpha, 0.3f, 1e-6);
}

TEST(BoardMarksRemove, ACheckersCaptureWaitsRisesFadesAndHides) {
  ViewRig rig(GAME_TYPE_CHECKERS);
  ASSERT_TRUE(rig.m_game.LoadPosition("4k3/8/8/8/8/8/8/4K3 0 - -"));  // kings only
  Token& man = PutPiece(rig, 'm', Index(3, 1));
  rig.Marks().Sync();
  rig.Marks().StartRemove(man, Index(3, 1));
  const TokenMotion& motion = *rig.Marks().GetMotions()[0];
  // The item and shadow pointers are taken now because the motion object is destroyed when it
  // ends, while the scene items stay.
  RenderItem* pItem = motion.GetItem();
  RenderItem* pShadow = motion.GetShadow();
  ASSERT_NE(pShadow, nullptr);
  // The resting item is hidden at once; the motion works on a separate item from the alpha group.
  EXPECT_FALSE(rig.Marks().GetTokenItem(man.GetId())->m_bVisible);
  float fMinShadow = 1;
  for (int i = 1; i <= 8; ++i) {  // the delay of 0.8 s
    rig.Marks().Update(0.1f);
    EXPECT_NEAR(pItem->m_matWorld.m[13], 0, 1e-3) << i;
  }
  // Smoothing turns this into the mean of nine samples, 0.95 / 9 or about 0.106 s, which is 0.35
  // of the 0.3 s rise.
  rig.Marks().Update(0.15f);  // a third of the way up
  EXPECT_GT(pItem->m_matWorld.m[13], 0);
  EXPECT_FLOAT_EQ(pItem->m_fAlpha, 1.0f);
  while (rig.Marks().IsBusy()) {
    rig.Marks().Update(0.1f);
    fMinShadow = std::min(fMinShadow, pShadow->m_fAlpha);
  }
  EXPECT_NEAR(pItem->m_matWorld.m[13], 400, 0.01);
  // The last step leaves the item at full height; EndMotions then hides it, and the Sync that
  // follows does not bring it back.
  EXPECT_FALSE(pItem->m_bVisible);
  EXPECT_GE(fMinShadow, 0.3f);
}

TEST(BoardMarksFlip, FlipsStartOneAfterTheOtherAndTheLastEndsTheTurnOnce) {
  ViewRig rig(GAME_TYPE_REVERSI);
  ASSERT_TRUE(rig.m_game.LoadPosition("4k3/8/8/8/8/8/8/4K3 0 - -"));  // kings only
  for (int nOrder = 0; nOrder < 3; ++nOrder) {
    Token& coin = PutPiece(rig, 'z', Index(nOrder, 0));
    rig.Marks().Sync();
    rig.Marks().StartFlip(coin, Index(nOrder, 0), nOrder);
  }
  // Delay and duration are both 0.5 + 0.1 * nOrder, so a later flip starts later and also takes
  // longer.
  const float fStarts[] = {0.5f, 0.6f, 0.7f};
  for (int i = 0; i < 3; ++i) {
    const MotionPath& path = rig.Marks().GetMotions()[i]->GetPath();
    EXPECT_FLOAT_EQ(-path.fElapsed, fStarts[i]);
    EXPECT_FLOAT_EQ(path.fDuration, fStarts[i]);
  }
  int nFrames = 0;
  float fLowestSecondHalf = 1000;
  while (rig.Marks().IsBusy()) {
    rig.Marks().Update(0.05f);
    ++nFrames;
    // The end is reported in the very frame that empties the motion list, and not while any flip
    // still runs.
    EXPECT_EQ(rig.m_nMotionEnds, rig.Marks().IsBusy() ? 0 : 1);
    // The list is empty after the last flip, so back() must not be called.
    if (!rig.Marks().IsBusy()) break;
    // Finished motions are erased without reordering the rest, so the last entry is the flip of
    // order 2.
    const TokenMotion& last = *rig.Marks().GetMotions().back();
    const float t = last.GetPath().fElapsed / last.GetPath().fDuration;
    if (t > 0.5f) fLowestSecondHalf = std::min(fLowestSecondHalf, last.GetItem()->m_matWorld.m[13]);
  }
  EXPECT_GE(fLowestSecondHalf, 30.0f);
  // The start value of 1000 would fail here, so this also proves that the second half was sampled.
  EXPECT_LT(fLowestSecondHalf, 80.0f);
  EXPECT_NEAR(nFrames, 29, 1);  // 0.7 + 0.7 s at 0.05 s, and the end pose once more
}

TEST(BoardMarksUpdate, StepIsTheTrimmedMeanOfTheFrameTimes) {
  BoardMarks marks;
  float fStep = 0;
  // Fewer than ten samples are averaged untrimmed.
  for (int i = 1; i <= 9; ++i) fStep = marks.SmoothStep(1.0f);
  EXPECT_FLOAT_EQ(fStep, 1.0f);
  // Without the trimming the mean would be (9 + 101) / 10 = 11.
  EXPECT_FLOAT_EQ(marks.SmoothStep(101.0f), 1.0f);  // ten samples: one dropped at each end
  BoardMarks hundred;
  for (int i = 0; i < 100; ++i) fStep = hundred.SmoothStep(i < 10 ? 1000.0f : 1.0f);
  EXPECT_FLOAT_EQ(fStep, 1.0f);  // a hundred samples: the ten slowest are dropped
  for (int i = 0; i < 10; ++i) fStep = hundred.SmoothStep(0.0f);
  EXPECT_FLOAT_EQ(fStep, 1.0f);  // the slow ones have left, the ten fastest are dropped
}

TEST(BoardMarksTurn, AMoveEndsItsTurnExactlyOnceAfterTheLastMotion) {
  ViewRig rig;
  rig.m_game.m_bRecordOnly = false;
  // e2-e4 with the mouse.
  for (auto cell : {ChessCell(4, 1), ChessCell(4, 3)}) {
    // A press and a release on each cell: the first pair takes up the pawn, the second sends it to
    // its target.
    rig.Frame(cell, true);
    rig.Frame(cell, false);
  }
  ASSERT_TRUE(rig.View().IsBusy());
  EXPECT_TRUE(rig.m_arrTurnEnds.empty());
  const int nFrames = rig.RunMotions();
  EXPECT_EQ(nFrames, 5);  // 0.6 s at 0.125 s from the click's frame on, and the end pose
  EXPECT_EQ(rig.m_nMotionEnds, 1);
  ASSERT_EQ(rig.m_arrTurnEnds.size(), 1u);
  EXPECT_EQ(rig.m_arrTurnEnds[0], (std::pair<int, int>{TURN_NEXT, COLOUR_BLACK}));
  // An idle frame goes straight to Sync and must not report another end.
  rig.Frame(std::nullopt, false);
  EXPECT_EQ(rig.m_nMotionEnds, 1);
  Token* pPawn = rig.m_game.GetBoard().TokenAt(Index(4, 3));
  ASSERT_NE(pPawn, nullptr);
  RenderMeshItem* pItem = rig.Marks().GetTokenItem(pPawn->GetId());
  EXPECT_TRUE(pItem->m_bVisible);
  // The centre of column 4, row 3: 4 * 200 + 100 and 3 * 200 + 100.
  EXPECT_NEAR(pItem->m_matWorld.m[12], 900, 1e-3);
  EXPECT_NEAR(pItem->m_matWorld.m[14], 700, 1e-3);
}

TEST(BoardMarksSync, ItemsMirrorTheTokensAfterAPositionLoad) {
  ViewRig rig;
  rig.Frame(std::nullopt, false);
  // The id is read before the load, after which the rook no longer exists.
  const int nOldId = rig.m_game.GetBoard().TokenAt(Index(0, 0))->GetId();
  EXPECT_EQ(VisiblePieces(rig.m_pRoot), 32);
  ASSERT_TRUE(rig.m_game.LoadPosition("4k3/8/8/8/8/8/8/4K3 0 - -"));
  rig.Frame(std::nullopt, false);
  EXPECT_EQ(rig.Marks().GetTokenItem(nOldId), nullptr);
  EXPECT_EQ(VisiblePieces(rig.m_pRoot), 2);
  int nVisible = 0;
  for (const auto& pToken : rig.m_game.GetTokens()) {
    RenderMeshItem* pItem = rig.Marks().GetTokenItem(pToken->GetId());
    ASSERT_NE(pItem, nullptr);
    nVisible += pItem->m_bVisible;
    // A king that takes over a hidden item finds its former piece's mesh there, so the name shows
    // that the model was replaced.
    EXPECT_EQ(pItem->m_pMesh->GetName(), "BoardGames/Chess_Piece_King");
  }
  EXPECT_EQ(nVisible, 2);
  EXPECT_TRUE(rig.Marks().GetCellShadow(Index(4, 0))->m_bVisible);
  EXPECT_FALSE(rig.Marks().GetCellShadow(Index(0, 0))->m_bVisible);
}

TEST(BoardMarksSync, ARandomTurnIsDrawnOnceForPiecesThatHaveOne) {
  // 8191 of 32767 is 89.99 degrees of a full turn, and whole degrees are kept, hence 89.
  ViewRig rig(GAME_TYPE_CHESS, 32767 / 4);  // 90 degrees, less a hair
  const Token* pRook = rig.m_game.GetBoard().TokenAt(Index(0, 0));
  const Token* pKing = rig.m_game.GetBoard().TokenAt(Index(4, 0));
  EXPECT_EQ(rig.Marks().GetYaw(*pKing), 0);
  EXPECT_EQ(rig.Marks().GetYaw(*pRook), 89);
  // A second draw would now give another turn; the 89 below shows that the stored one survives the
  // Sync.
  rig.m_nDraw = 0;
  rig.Frame(std::nullopt, false);
  EXPECT_EQ(rig.Marks().GetYaw(*pRook), 89);
  const float* m = rig.Marks().GetTokenItem(pRook->GetId())->m_matWorld.m;
  // In the row-vector rotation about y, m[0] holds the cosine and m[8] the sine, so their atan2
  // gives the turn back.
  EXPECT_NEAR(std::atan2(m[8], m[0]), 89 * std::numbers::pi / 180, 1e-5);
}

}  // namespace
