/*
 * Plays ColorLines through clicks and scripted random draws, then compares cell flags, scores and
 * counters with values worked out by hand. The host feeds the draws and records scores and game
 * ends, while the flag word of a cell shows what happened on the board. One click selects a ball,
 * a second on an empty cell moves it, and AfterMove then counts the move, scores it and either
 * removes runs or brings new balls. Tests that look at the move alone stop before AfterMove.
 * Scripted tests depend on the order of draws, cell before colour, so changing that order breaks
 * them.
 */
#include "solvane/colorlines/color_lines_fixture.h"

namespace {

TEST_F(ColorLinesTest, FirstGameHasTenBallsAndThreePreviewsOnDistinctCells) {
  for (uint32_t nSeed : {1u, 77u, 4242u, 99999u}) {
    FakeSoloHost host;
    host.m_nState = nSeed;
    ColorLinesGame game(host);
    game.NewGame();
    int32_t nBalls = 0, nPreviews = 0;
    for (int32_t i = 0; i < 81; ++i) {
      const BoardCell* p = game.GetBoard()->GetCellAt(i);
      if (p->GetFlags() == 0) continue;
      // The two answers must differ, so an occupied cell holds a ball or a preview and not both; a
      // ball placed over a preview would fail here.
      EXPECT_NE(p->HasAll(LINES_BALL), p->HasAll(LINES_NEXT)) << i;
      EXPECT_GE(p->GetMasked(LINES_COLOR_MASK), 1u);
      EXPECT_LE(p->GetMasked(LINES_COLOR_MASK), 5u);
      nBalls += p->HasAll(LINES_BALL);
      nPreviews += p->HasAll(LINES_NEXT);
    }
    EXPECT_EQ(nBalls, 10) << nSeed;
    EXPECT_EQ(nPreviews, 3) << nSeed;
    EXPECT_TRUE(game.IsSolved());
    EXPECT_EQ(game.GetName(), "Color balls in a line");
    EXPECT_EQ(game.GetKind(), 24u);
  }
}

// A repeated cell index draws no colour: the colour follows only a new index.
TEST_F(ColorLinesTest, NewGameDrawsEachCellBeforeItsColour) {
  // A draw is reduced to a colour by remainder plus one: with five colours, 0 gives colour 1 and 4
  // gives colour 5.
  m_Host.m_arrScript = {3, 0, 3, 7, 4};  // cell 3 colour 1; cell 3 again; cell 7 colour 5
  for (uint32_t n = 0; n < 8; ++n) m_Host.m_arrScript.insert(m_Host.m_arrScript.end(), {10 + n, 1});
  m_Host.m_arrScript.insert(m_Host.m_arrScript.end(), {0, 2, 0, 2, 0, 2});  // three previews
  m_Game.NewGame();
  EXPECT_EQ(m_Game.GetBoard()->GetCellAt(3)->GetFlags(), 1u | LINES_BALL);
  EXPECT_EQ(m_Game.GetBoard()->GetCellAt(7)->GetFlags(), 5u | LINES_BALL);
  EXPECT_EQ(m_Game.GetBoard()->GetCellAt(10)->GetFlags(), 2u | LINES_BALL);
  // The free cells are listed in index order: 0, then 1, then 2.
  for (int32_t i : {0, 1, 2})
    EXPECT_EQ(m_Game.GetBoard()->GetCellAt(i)->GetFlags(), 3u | LINES_NEXT);
  // The repeated cell 3 costs one draw and no colour: 3 draws for {3, 0, 3}, 2 for cell 7, 16 for
  // the eight further balls and 6 for the previews, 27 in all.
  EXPECT_EQ(m_Host.m_nDraws, 3 + 2 + 16 + 6);
}

TEST_F(ColorLinesTest, ClicksSelectBallsAndEmptyCellsWithoutSelectionDoNothing) {
  Ball(1, 1, 2);
  Ball(5, 5, 3);
  m_Game.OnCellClick({4, 4}, 1);
  EXPECT_EQ(m_Game.FindCell(LINES_SELECTED), nullptr);
  // What counts as a target depends on the selection: without one it is a ball that could be
  // picked up, with one it is an empty cell to move to.
  EXPECT_TRUE(m_Game.IsMoveTarget({1, 1}));
  EXPECT_FALSE(m_Game.IsMoveTarget({4, 4}));
  m_Game.OnCellClick({1, 1}, 2);  // any button
  EXPECT_EQ(m_Game.FindCell(LINES_SELECTED), Cell(1, 1));
  EXPECT_FALSE(m_Game.IsMoveTarget({1, 1}));
  EXPECT_TRUE(m_Game.IsMoveTarget({4, 4}));
  EXPECT_FALSE(m_Game.IsMoveTarget({5, 5}));
  m_Game.OnCellClick({5, 5}, 1);
  EXPECT_EQ(m_Game.FindCell(LINES_SELECTED), Cell(5, 5));
  EXPECT_FALSE(Cell(1, 1)->HasAll(LINES_SELECTED));
  // A second click on the selected ball keeps it selected; it does not toggle.
  m_Game.OnCellClick({5, 5}, 1);
  EXPECT_EQ(m_Game.FindCell(LINES_SELECTED), Cell(5, 5));
  EXPECT_TRUE(m_Game.CanAct({0, 0}, 1));
  EXPECT_FALSE(m_Game.CanAct({0, 0}, 2));
}

// The corner cell has two orthogonal neighbours and both hold balls, so there is no path although
// the diagonal is open. The failed move keeps the selection, leaves the path empty and reports no
// score.
TEST_F(ColorLinesTest, AWalledInBallCannotMove) {
  Ball(0, 0, 1);
  Ball(1, 0, 2);
  Ball(0, 1, 3);
  m_Game.OnCellClick({0, 0}, 1);
  m_Game.OnCellClick({5, 5}, 1);
  EXPECT_EQ(Cell(0, 0)->GetFlags(), 1u | LINES_BALL | LINES_SELECTED);
  EXPECT_EQ(Cell(5, 5)->GetFlags(), 0u);
  EXPECT_TRUE(m_Game.GetPath().empty());
  EXPECT_TRUE(m_Host.m_arrScores.empty());
}

TEST_F(ColorLinesTest, AMoveFollowsTheFirstShortestPathAndMarksItsDestination) {
  Ball(0, 0, 4);
  Ball(1, 1, 2);  // blocks nothing on the way round
  m_Game.OnCellClick({0, 0}, 1);
  m_Game.OnCellClick({2, 2}, 1);
  // Right first (x+1 before y+1), then down once the row is blocked by nothing.
  EXPECT_EQ(m_Game.GetPath(), (std::vector<int32_t>{0, 1, 2, 11, 20}));
  // The colour travels with the ball and the selection bit is dropped on the way; the source cell
  // ends with no flags at all.
  EXPECT_EQ(Cell(2, 2)->GetFlags(), 4u | LINES_BALL | LINES_MOVING);
  EXPECT_EQ(Cell(0, 0)->GetFlags(), 0u);
  // The destination animates: it takes no click until the renderer clears the bit.
  m_Game.OnCellClick({2, 2}, 1);
  EXPECT_EQ(m_Game.FindCell(LINES_SELECTED), nullptr);
}

TEST_F(ColorLinesTest, ABallMovedOntoAPreviewReplacesItPossiblyOnTheCellItLeft) {
  Ball(0, 0, 1);
  Preview(1, 0, 2);
  m_Host.m_arrScript = {0};  // the first free cell: the one the ball just left
  m_Game.OnCellClick({0, 0}, 1);
  m_Game.OnCellClick({1, 0}, 1);
  EXPECT_EQ(Cell(1, 0)->GetFlags(), 1u | LINES_BALL | LINES_MOVING);
  // The displaced preview keeps its colour 2. Cell 0 can be drawn for it only if the source is
  // cleared before the free cells are listed.
  EXPECT_EQ(Cell(0, 0)->GetFlags(), 2u | LINES_NEXT);
}

TEST_F(ColorLinesTest, ARunOfFiveScoresTenAndBringsNoNewBalls) {
  for (int32_t x = 0; x < 4; ++x) Ball(x, 0, 1);
  Ball(4, 1, 1);
  Preview(8, 8, 3);
  Move({4, 1}, {4, 0});
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{10}));
  // The ball bit goes at once, while the colour stays beside the removing bit until the animation
  // ends. Code that counts balls therefore sees these cells as empty already.
  for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(Cell(x, 0)->GetFlags(), 1u | LINES_REMOVING) << x;
  EXPECT_EQ(Count(LINES_BALL), 0);
  EXPECT_EQ(Count(LINES_NEXT), 1);
}

TEST_F(ColorLinesTest, AMoveWithoutARunRevealsThePreviewsAndPlacesThreeMore) {
  Ball(0, 0, 1);
  Preview(8, 8, 3);
  Preview(7, 8, 2);
  Preview(6, 8, 5);
  Move({0, 0}, {0, 4});
  // A move without a run earns the level plus one, here 0 + 1.
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{1}));
  EXPECT_EQ(Cell(8, 8)->GetFlags(), 3u | LINES_BALL | LINES_APPEARING);
  EXPECT_EQ(Count(LINES_BALL), 4);
  EXPECT_EQ(Count(LINES_NEXT), 3);
  EXPECT_EQ(m_Game.GetMoves(), 1);
}

TEST_F(ColorLinesTest, TwoCrossingRunsShareTheirBallAndScoreThirty) {
  for (int32_t i = 0; i < 4; ++i) {
    Ball(i, i, 1);  // the diagonal, found first
    Ball(i, 4, 1);  // the row through {4, 4}
  }
  Ball(8, 8, 1);
  Move({8, 8}, {4, 4});
  // A run earns its length plus its place in the list, less 4, times the factor of 10. The
  // diagonal at place 0 gives 10 and the row at place 1 gives 20, so the order in which FindLines
  // returns runs affects the score when their lengths are added up with their places.
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{(5 - 4) * 10 + (5 + 1 - 4) * 10}));
  EXPECT_EQ(Cell(4, 4)->GetFlags(), 1u | LINES_REMOVING);
  EXPECT_EQ(Count(LINES_REMOVING), 9);
}

TEST_F(ColorLinesTest, LevelsGrowByTwentyMoreMovesEach) {
  // The entry at index n is the move count at which level n begins. From level 1 on, a level lasts
  // 20 moves longer than the one before: 60, 80, 100 and so on.
  const int32_t ARR_FROM[] = {0, 20, 80, 160, 260, 380, 520, 680, 860};
  int32_t nPlayed = 0;
  for (int32_t nLevel = 1; nLevel < 9; ++nLevel) {
    PlayEmptyMoves(ARR_FROM[nLevel] - 1 - nPlayed);
    EXPECT_EQ(m_Game.GetLevel(), nLevel - 1) << ARR_FROM[nLevel] - 1;
    PlayEmptyMoves(1);
    EXPECT_EQ(m_Game.GetLevel(), nLevel) << ARR_FROM[nLevel];
    nPlayed = ARR_FROM[nLevel];
  }
  EXPECT_EQ(m_Game.GetSolvingBonus(), 40);
}

// The move count, colours and factor of the move being completed count.
TEST_F(ColorLinesTest, TheTwentiethMoveUsesSixColoursAndTheThreeHundredEightiethTen) {
  struct Case {
    int32_t nBefore, nColors, nRunPoints;
  };
  // With 19 moves behind it the next is the twentieth, which is level 1: six colours and a factor
  // of (6 - 4) * 10 = 20. A count raised after scoring would still give 10.
  for (const Case& c : {Case{18, 5, 10}, Case{19, 6, 20}, Case{378, 9, 50}, Case{379, 10, 60}}) {
    ColorLinesBoard b;
    b.PlayEmptyMoves(c.nBefore);
    for (int32_t x = 0; x < 4; ++x) b.Ball(x, 0, 1);
    b.Ball(4, 1, 1);
    b.Move({4, 1}, {4, 0});
    EXPECT_EQ(b.m_Game.GetColors(), c.nColors) << c.nBefore;
    EXPECT_EQ(b.m_Host.m_arrScores, (std::vector<int32_t>{c.nRunPoints})) << c.nBefore;
  }
}

TEST_F(ColorLinesTest, PreviewsTakeTheirColoursFromTheMovesColourCount) {
  PlayEmptyMoves(19);
  // Each pair is a place in the free list and a colour draw. With five colours a draw of 5 would
  // wrap to colour 1, so colour 6 shows that the count was raised before the previews were drawn.
  m_Host.m_arrScript = {0, 5, 0, 5, 0, 5};  // colour draws of 5 give colour 6 of six
  m_Game.AfterMove();
  EXPECT_EQ(Count(LINES_NEXT | 6u), 3);
}

// No two neighbours share a colour in this pattern, so the full board holds no run.
TEST_F(ColorLinesTest, TheGameEndsWhenFewerThanThreeCellsAreLeftForPreviews) {
  // The colour steps by 1 along a row, by 2 down a column and by 3 or 1 along the diagonals, none
  // of them a multiple of 5.
  for (int32_t y = 0; y < 9; ++y)
    for (int32_t x = 0; x < 9; ++x) Ball(x, y, static_cast<uint32_t>((x + 2 * y) % 5 + 1));
  Preview(0, 0, 1);
  Preview(1, 0, 1);
  Preview(2, 0, 1);
  Cell(3, 0)->ResetFlags();
  Cell(4, 0)->ResetFlags();
  // The three previews become balls, which leaves 79 balls and two free cells. Two new previews
  // fit, the third does not, and that ends the game.
  m_Game.AfterMove();
  EXPECT_EQ(Count(LINES_NEXT), 2);
  EXPECT_TRUE(m_Game.IsFinished());
  EXPECT_EQ(m_Game.GetFinishTime(), m_Host.m_dwNow);
  EXPECT_EQ(m_Host.m_arrGameOvers, (std::vector<uint32_t>{0}));
  m_Game.MarkFinished();  // a second end changes nothing
  EXPECT_EQ(m_Host.m_arrGameOvers.size(), 1u);
  m_Game.OnCellClick({5, 5}, 1);
  EXPECT_EQ(m_Game.FindCell(LINES_SELECTED), nullptr);
}

}  // namespace
