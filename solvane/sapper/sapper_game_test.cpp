/*
 * Plays Sapper by clicks on small or full boards and checks the cells' flags, the points added,
 * and the windows and camera plays the host records. Each test builds its own board, so no state
 * passes between tests. Where the place of a mine matters, the positions are scripted before the
 * first click, because that click draws them. A secondary first click lays mines with no safe
 * block, while a primary one keeps them off the 3 x 3 block, so the choice of first click is part
 * of each setup.
 */
#include "solvane/sapper/sapper_fixture.h"

namespace {

TEST(Sapper, ANewGameCoversEveryCellAndLaysNoMineYet) {
  SapperBoard b;
  EXPECT_EQ(b.m_Game.GetName(), "Sapper makes a mistake only once");
  EXPECT_EQ(b.m_Game.GetKind(), 20u);
  EXPECT_EQ(b.Count(SAPPER_COVERED), 256);
  EXPECT_EQ(b.Cell(100)->GetFlags(), SAPPER_COVERED);
  EXPECT_FALSE(b.m_Game.AreMinesPlaced());
  EXPECT_TRUE(b.m_Game.IsCellActive({3, 3}));
  // Covering the board draws nothing from the generator; the first draw waits for the first click.
  EXPECT_EQ(b.m_Host.m_nDraws, 0);
}

// The safe block is the 3 x 3 block inside the board that holds the clicked cell, so none
// of the cell's neighbours can hide a mine.
TEST(Sapper, TheFirstPrimaryClickAlwaysOpensAFlood) {
  struct Case {
    CellPos click, blockCorner;
  };
  // At an edge the block shifts inward and does not shrink. For {15, 9} the corner x is 14 clamped
  // to 13, while y stays 8, so the block still has nine cells.
  const Case ARR_CASES[] = {{{0, 0}, {0, 0}},   {{15, 15}, {13, 13}}, {{7, 0}, {6, 0}},
                            {{15, 9}, {13, 8}}, {{8, 8}, {7, 7}},     {{0, 14}, {0, 13}}};
  for (const Case& c : ARR_CASES)
    for (uint32_t nSeed = 1; nSeed <= 40; ++nSeed) {
      SapperBoard b;
      b.m_Host.m_nState = nSeed * 7919u;
      const int32_t nIndex = c.click.y * 16 + c.click.x;
      std::vector<int32_t> arrBlock;
      for (int32_t y = c.blockCorner.y; y < c.blockCorner.y + 3; ++y)
        for (int32_t x = c.blockCorner.x; x < c.blockCorner.x + 3; ++x)
          arrBlock.push_back(y * 16 + x);
      ASSERT_EQ(b.m_Game.GetSafeZone(nIndex), arrBlock);
      b.m_Game.OnCellClick(c.click, 1);
      EXPECT_EQ(b.Count(SAPPER_MINE), 40);
      for (int32_t n : arrBlock) EXPECT_FALSE(b.Cell(n)->HasAll(SAPPER_MINE));
      EXPECT_EQ(b.CountOf(nIndex), 0);
      EXPECT_FALSE(b.Cell(nIndex)->HasAll(SAPPER_COVERED));
      EXPECT_EQ(b.m_Host.m_arrScores, (std::vector<int32_t>{3}));
    }
}

TEST(Sapper, ASecondaryFirstClickLaysMinesWithoutASafeBlockAndFlags) {
  SapperBoard b;
  b.ScriptMines({37, 36, 38});  // the clicked cell first: it may hold a mine
  b.Click(37, 2);
  EXPECT_TRUE(b.m_Game.AreMinesPlaced());
  EXPECT_EQ(b.Count(SAPPER_MINE), 40);
  // Comparing the whole flag word also proves that no count bits were set on the mine.
  EXPECT_EQ(b.Cell(37)->GetFlags(), SAPPER_COVERED | SAPPER_MINE | SAPPER_FLAG);
  EXPECT_EQ(b.CountOf(37), 0) << "mines carry no count";
  EXPECT_EQ(b.m_Host.m_arrScores, (std::vector<int32_t>{10}));
}

// Mines at {0,0}, {1,0}, {0,1} of a 5 x 5 board: {1,1} counts three.
TEST(Sapper, ACountCellOpensAloneAndAZeroCellItsRegionForThreePoints) {
  SapperBoard b(5, 3);
  b.ScriptMines({0, 1, 5});
  // This must come before the click on cell 6. A primary first click there would make cells 0, 1
  // and 5 part of the safe block, and PlaceMines would reject the scripted mines.
  b.Click(24, 2);  // a flag on a safe zero cell
  b.Click(6, 1);
  EXPECT_EQ(b.CountOf(6), 3);
  EXPECT_FALSE(b.Cell(6)->HasAll(SAPPER_COVERED));
  // Cell 6 counts three mines, so the flood does not start and only one of the 25 cells opens.
  EXPECT_EQ(b.Count(SAPPER_COVERED), 24);
  // Cell 17 is {2, 3}, with no mine around it, so its opening floods the rest.
  b.Click(17, 1);
  EXPECT_EQ(b.m_Host.m_arrScores, (std::vector<int32_t>{10, 3, 3}));
  // Every safe cell is open but the flagged one, which the flood passed through.
  EXPECT_EQ(b.Count(SAPPER_COVERED), 4);
  EXPECT_EQ(b.Cell(24)->GetFlags(), SAPPER_COVERED | SAPPER_FLAG);
  EXPECT_FALSE(b.m_Game.IsWon());
}

TEST(Sapper, OpenCellsAndFlaggedCellsTakeNoPrimaryClick) {
  SapperBoard b(5, 3);
  b.ScriptMines({0, 1, 5});
  b.Click(6, 2);
  // The flag blocks this opening; without that rule the cell would lose its cover here.
  b.Click(6, 1);
  EXPECT_TRUE(b.Cell(6)->HasAll(SAPPER_COVERED));
  b.Click(18, 1);
  const std::vector<int32_t> arrScores = b.m_Host.m_arrScores;
  b.Click(18, 1);
  b.Click(18, 2);
  EXPECT_EQ(b.m_Host.m_arrScores, arrScores);
  struct Case {
    int32_t nIndex, nButton;
    bool bCan;
  };
  // Cell 6 still carries its flag, so only the secondary button, which lifts it, can act. Cell 18
  // is open and takes neither button, and button 3 is refused even on a covered cell.
  for (const Case& c : {Case{6, 1, false}, Case{6, 2, true}, Case{0, 1, true}, Case{18, 1, false},
                        Case{18, 2, false}, Case{0, 3, false}})
    EXPECT_EQ(b.m_Game.CanAct(b.Pos(c.nIndex), c.nButton), c.bCan) << c.nIndex << "/" << c.nButton;
  EXPECT_FALSE(b.m_Game.CanAct({5, 0}, 1));
}

TEST(Sapper, FlaggingThenUnflaggingScoresTenThenLosesFifteen) {
  SapperBoard b;
  b.Click(200, 2);
  b.Click(200, 2);
  // A flag set and lifted costs 5 points net, so repeating it cannot raise the score.
  EXPECT_EQ(b.m_Host.m_arrScores, (std::vector<int32_t>{10, -15}));
  EXPECT_TRUE(b.Cell(200)->HasAll(SAPPER_COVERED));
  EXPECT_FALSE(b.Cell(200)->HasAll(SAPPER_FLAG));
}

// Mines on cells 0..39: rows 0 and 1 and the left half of row 2.
TEST(Sapper, AnExplosionEndsTheGameAndScoresTheFlags) {
  SapperBoard b;
  b.ScriptMineRange(0, 40);
  // Flagging first lays the mines without a safe block, so all of cells 0 to 39 get one.
  b.Click(255, 2);  // a wrong flag
  for (int32_t n = 0; n < 10; ++n) b.Click(n, 2);
  b.Click(20, 1);
  EXPECT_TRUE(b.m_Game.IsFinished());
  EXPECT_TRUE(b.m_Game.IsSolved()) << "an explosion counts as solved";
  // Ten right flags and one wrong give (10 - 5) * 100 = 500, and the explosion takes 200, leaving
  // 300.
  EXPECT_EQ(b.m_Game.GetSolvingBonus(), (10 - 5 * 1) * 100 - 200);
  EXPECT_EQ(b.m_Host.Total(), 11 * 10) << "no points for the explosion";
  EXPECT_EQ(b.Cell(20)->GetFlags(), SAPPER_MINE | SAPPER_EXPLODED);
  EXPECT_EQ(b.Cell(3)->GetFlags(), SAPPER_MINE | SAPPER_FLAG_RIGHT);
  EXPECT_EQ(b.Cell(255)->GetFlags(), SAPPER_FLAG_WRONG);
  EXPECT_EQ(b.Cell(30)->GetFlags(), SAPPER_MINE) << "an unflagged mine is uncovered";
  EXPECT_TRUE(b.Cell(200)->HasAll(SAPPER_COVERED)) << "safe cells stay as they were";
  EXPECT_EQ(b.m_Host.m_arrWindows, (std::vector<int32_t>{WND_PRESS_ANY_KEY}));
  EXPECT_TRUE(b.m_Host.m_arrCameraPlays.empty());
}

TEST(Sapper, FlaggingTheLastMineWinsWithFourThousand) {
  SapperBoard b;
  b.ScriptMineRange(0, 40);
  // The safe block here covers the bottom right corner, rows 13 to 15, so it rejects none of the
  // scripted mines in cells 0 to 39.
  b.Click(255, 1);
  EXPECT_EQ(b.Count(SAPPER_COVERED), 40) << "the flood opened every safe cell";
  for (int32_t n = 0; n < 39; ++n) b.Click(n, 2);
  EXPECT_FALSE(b.m_Game.IsWon());
  EXPECT_FALSE(b.m_Game.IsFinished());
  // The win is tested after each flag as well as after each opening, so the last flag can end the
  // game with no further click.
  b.Click(39, 2);
  EXPECT_TRUE(b.m_Game.IsFinished());
  EXPECT_TRUE(b.m_Game.IsSolved());
  EXPECT_EQ(b.m_Game.GetSolvingBonus(), 4000);
  EXPECT_EQ(b.m_Host.Total(), 3 + 40 * 10);
  EXPECT_EQ(b.m_Host.m_arrCameraPlays, (std::vector<int32_t>{CAMERA_PLAY_WON}));
  EXPECT_EQ(b.m_Host.m_arrWindows, (std::vector<int32_t>{WND_PRESS_ANY_KEY}));
  // The reveal has replaced every flag by SAPPER_FLAG_RIGHT by now; IsWon accepts either mark, so
  // the game still reads as complete.
  EXPECT_TRUE(b.m_Game.IsComplete());
}

// The session finishes an unfinished game at the time limit.
TEST(Sapper, AGameEndedFromOutsideWithoutAllMinesFlaggedIsNotSolved) {
  SapperBoard b;
  b.ScriptMineRange(0, 40);
  b.Click(255, 1);
  for (int32_t n = 0; n < 5; ++n) b.Click(n, 2);
  b.m_Game.MarkFinished();
  EXPECT_FALSE(b.m_Game.IsSolved());
  // The game reports 500 for its five right flags although it is unsolved; dropping a positive
  // bonus in that case is left to ComputeBonuses.
  EXPECT_EQ(b.m_Game.GetSolvingBonus(), 500);
  EXPECT_EQ(b.Count(SAPPER_FLAG_RIGHT), 5);
}

TEST(Sapper, MinesNeverOutnumberTheCellsOutsideTheSafeBlock) {
  // On a 3 x 3 board the safe block takes all nine cells, so min(5, 9 - 9) leaves no mines, the
  // drawing loop never runs and the flood wins at once.
  SapperBoard tiny(3, 5);
  tiny.Click(4, 1);
  EXPECT_EQ(tiny.m_Game.GetMines(), 0);
  EXPECT_EQ(tiny.m_Host.m_nDraws, 0);
  EXPECT_TRUE(tiny.m_Game.IsFinished()) << "nothing left to find";
  // Here 16 - 9 = 7 cells lie outside the block, so the ten mines asked for become seven.
  SapperBoard small(4, 10);
  small.Click(0, 1);
  EXPECT_EQ(small.m_Game.GetMines(), 7);
  EXPECT_EQ(small.Count(SAPPER_MINE), 7);
}

// An explicit stack: a board-wide zero region is no deeper than any other.
TEST(Sapper, AFloodAcrossTheWholeBoardOpensEveryCell) {
  SapperBoard b(16, 0);
  b.Click(136, 1);
  EXPECT_EQ(b.Count(SAPPER_COVERED), 0);
  EXPECT_TRUE(b.m_Game.IsFinished());
  EXPECT_EQ(b.m_Host.m_arrCameraPlays, (std::vector<int32_t>{CAMERA_PLAY_WON}));
}

TEST(Sapper, ResetLetsTheNextClickLayMinesAgain) {
  SapperBoard b;
  b.Click(100, 2);
  EXPECT_TRUE(b.m_Game.AreMinesPlaced());
  // Reset changes only the marker that mines are laid; it does not touch the cells.
  b.m_Game.Reset();
  EXPECT_FALSE(b.m_Game.AreMinesPlaced());
}

}  // namespace
