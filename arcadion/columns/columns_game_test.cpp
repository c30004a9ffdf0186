// Columns rules on a fixed clock: entry, smooth fall, cycles, drops, locking, cascades,
// game over and the commands.
#include <gtest/gtest.h>

#include "arcadion/columns/columns_fixture.h"

namespace {

TEST_F(ColumnsTest, FirstFrameDrawsTheComingColoursAndTheColumnEntersTwoSecondsLater) {
  // Each value becomes value % 5 + 1. The first three give 3, 1, 5 on the first frame; the other
  // three are drawn when the column enters and give the next preview, 2, 2, 2.
  m_Host.m_arrRandom = {2, 0, 4, 1, 1, 1};
  m_Game.Init();
  EXPECT_EQ(m_Game.GetScoreKeeper().GetLevel(), 1);
  Frame(0);
  EXPECT_EQ(m_View.m_arrShown, (std::vector<int32_t>{3, 1, 5}));
  // The interval is inclusive: at 1999 ms the column still waits, at 2000 ms it enters.
  Frame(1999);
  EXPECT_EQ(m_Game.GetState(), COLUMNS_STARTING);
  Frame(1);
  ASSERT_EQ(m_Game.GetState(), COLUMNS_FALLING);
  EXPECT_EQ(m_Game.GetPiece().GetColour(0), 3);
  EXPECT_EQ(m_Game.GetPiece().GetColour(2), 5);
  EXPECT_EQ(m_View.m_arrShown, (std::vector<int32_t>{2, 2, 2}));
  EXPECT_EQ(m_Game.GetX(), 4);
  EXPECT_EQ(m_Game.GetY(), 0);
  EXPECT_FLOAT_EQ(m_View.m_LastFrame.fY, -1.0f) << "the column enters from one row above";
}

TEST_F(ColumnsTest, TheColumnFallsSmoothlyOneRowPerFallInterval) {
  StartWith(1, 2, 3);
  const uint32_t dwFall = m_Game.GetSpeeds().dwFall;  // 949 ms at level 1
  Frame(dwFall / 2);
  EXPECT_EQ(m_Game.GetY(), 0);
  EXPECT_NEAR(m_View.m_LastFrame.fY, -0.5f, 0.01f);
  // The two frames add up to 948 ms, one short of a whole interval, so the column is still just
  // above row 0.
  Frame(dwFall - dwFall / 2 - 1);
  EXPECT_EQ(m_Game.GetY(), 0);
  // In total 1898 ms have passed, two intervals of 949. The first only brings the column from
  // above the well into row 0, the second moves it to row 1.
  Frame(dwFall + 1);
  EXPECT_EQ(m_Game.GetY(), 1);
  EXPECT_NEAR(m_View.m_LastFrame.fY, 1.0f, 0.01f);
}

TEST_F(ColumnsTest, ThreeUpwardCyclesGiveTheColumnBackAndDownUndoesUp) {
  StartWith(1, 2, 3);
  auto Colours = [this] {
    const ColumnsPiece& p = m_Game.GetPiece();
    return std::vector<int32_t>{p.GetColour(0), p.GetColour(1), p.GetColour(2)};
  };
  Tap(KEY_UP);
  EXPECT_EQ(Colours(), (std::vector<int32_t>{2, 3, 1}));
  // The offset is still a whole cube because the animation step in the same call sees no time
  // passed.
  EXPECT_FLOAT_EQ(m_Game.GetCycleOffset(), 1.0f);
  Tap(KEY_UP);
  Tap(KEY_UP);
  EXPECT_EQ(Colours(), (std::vector<int32_t>{1, 2, 3}));
  Tap(KEY_CTRL);
  EXPECT_EQ(Colours(), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_FLOAT_EQ(m_Game.GetCycleOffset(), -1.0f);
  Tap(KEY_UP);
  EXPECT_EQ(Colours(), (std::vector<int32_t>{1, 2, 3}));
  // The count goes down with a downward cycle: three up, one down and one up leave 3.
  EXPECT_EQ(m_Game.GetPiece().GetCycleCount(), 3);
}

TEST_F(ColumnsTest, TheCycleAnimationRunsDownToZeroWithinTheCycleTime) {
  StartWith(1, 2, 3);
  Tap(KEY_UP);
  // 40 ms of the 100 ms cycle time take 0.4 off the offset.
  Frame(40);
  EXPECT_NEAR(m_Game.GetCycleOffset(), 0.6f, 1e-5f);
  Frame(0);
  EXPECT_NEAR(m_Game.GetCycleOffset(), 0.6f, 1e-5f) << "a step of no time leaves it";
  // Each step measures from the previous one, not from the key press: 70 ms are worth 0.7, more
  // than the 0.6 left, so the offset stops at exactly zero instead of changing sign.
  Frame(70);
  EXPECT_EQ(m_Game.GetCycleOffset(), 0.0f);
}

TEST_F(ColumnsTest, ColumnsMoveSidewaysUntilAWallOrACube) {
  StartWith(1, 2, 3);
  // The column covers rows 0 to 2, so a cube beside its middle cube is enough to block it.
  Set(2, 1, 4);
  Tap(KEY_LEFT);
  EXPECT_EQ(m_Game.GetX(), 3);
  Tap(KEY_LEFT);
  EXPECT_EQ(m_Game.GetX(), 3) << "the cube at (2, 1) blocks";
  // Four of the six taps move the column from 3 to 7; the last two meet the wall.
  for (int i = 0; i < 6; ++i) Tap(KEY_RIGHT);
  EXPECT_EQ(m_Game.GetX(), 7);
}

TEST_F(ColumnsTest, AHardDropOverTenRowsAtLevelTwoGivesFortyAndLocksAtTheNextCheck) {
  StartWith(1, 2, 3);
  m_Game.GetScoreKeeper().LevelUp();
  // With rows 13 and 14 taken, the three cubes come to lie in rows 10 to 12, so the column's own
  // row is 10.
  Set(4, 13, 4);
  Set(4, 14, 5);
  Tap(KEY_SPACE);
  EXPECT_EQ(m_Game.GetY(), 10);
  EXPECT_EQ(m_Game.GetScore(), 40);
  EXPECT_EQ(m_Host.m_nScore, 40);
  EXPECT_EQ(m_View.m_arrTrails, (std::vector<std::pair<int32_t, int32_t>>{{0, 10}}));
  EXPECT_EQ(m_Host.m_arrSoundCalls.back(), (SoundCall{1, 0.5f, 0, false}));
  // No time passes here, which shows that a hard drop does not wait for the lock delay.
  Frame(0);
  EXPECT_EQ(m_Game.GetState(), COLUMNS_MATCHING);
  EXPECT_EQ(At(4, 10), 1);
  EXPECT_EQ(At(4, 12), 3);
  EXPECT_EQ(m_Game.GetPiece().GetColour(0), 0) << "the column is empty once it lies in the field";
}

TEST_F(ColumnsTest, SoftDropScoresTheRowsFallenWhileHeld) {
  StartWith(1, 2, 3);
  m_Host.m_Keys.SetDown(KEY_DOWN, true);
  const uint32_t dwFast = m_Game.GetSpeeds().dwFast;  // 47 ms at level 1
  // The first fast interval only brings the column into row 0 and scores nothing; the next three
  // give one point per row at level 1.
  Frame(dwFast);
  Frame(dwFast * 3);
  EXPECT_EQ(m_Game.GetY(), 3);
  EXPECT_EQ(m_Game.GetScore(), 3);
}

// A resting column locks after the lock delay without a move, and after the maximum rest
// however often it is cycled.
TEST_F(ColumnsTest, ARestingColumnLocksAfterTheLockDelayOrTheMaximumRest) {
  StartWith(1, 2, 3);
  const BlocksSpeeds speeds = m_Game.GetSpeeds();
  // One long frame may pass many rows: the offset goes from -1 to 12, which is twelve rows down to
  // row 12, with the bottom cube in row 14. The rest begins in this same frame.
  Frame(speeds.dwFall * 13);
  ASSERT_EQ(m_Game.GetY(), 12);
  Frame(speeds.dwLockDelay - 1);
  EXPECT_EQ(m_Game.GetState(), COLUMNS_FALLING);
  Frame(1);
  EXPECT_EQ(m_Game.GetState(), COLUMNS_MATCHING);
}

TEST_F(ColumnsTest, CyclingKeepsAColumnRestingOnlyUntilTheMaximumRest) {
  StartWith(1, 2, 3);
  const BlocksSpeeds speeds = m_Game.GetSpeeds();
  Frame(speeds.dwFall * 13);
  ASSERT_EQ(m_Game.GetY(), 12);
  uint32_t dwRested = 0;
  // A cycle every 100 ms keeps renewing the lock delay of 474 ms, so only the maximum rest of 4749
  // ms can end the loop, at 4800. The bound of 10000 keeps a failure from looping forever.
  while (m_Game.GetState() == COLUMNS_FALLING && dwRested < 10000) {
    Tap(KEY_UP);
    Frame(100);
    dwRested += 100;
  }
  EXPECT_EQ(m_Game.GetState(), COLUMNS_MATCHING);
  EXPECT_GE(dwRested, speeds.dwMaxRest);
  EXPECT_LE(dwRested, speeds.dwMaxRest + 100);
}

// The column's bottom cube completes a row of three; the cubes above it settle onto a second
// row of three: (3 + 0 + 9) x 1 x 3, then (3 + 6 + 9) x 1 x 3.
TEST_F(ColumnsTest, ALevelOneCascadeScoresThirtySixThenFiftyFour) {
  // The column lands as 3, 2, 1 in rows 12 to 14 of column 4. Its 1 completes the row with columns
  // 2 and 3; once that is gone, its 2 drops between the wall side and columns 5 and 6 to complete
  // the second row.
  StartWith(3, 2, 1);
  Set(2, 14, 1), Set(3, 14, 1), Set(5, 14, 2), Set(6, 14, 2);
  Tap(KEY_SPACE);
  Frame(0);
  ASSERT_EQ(m_Game.GetState(), COLUMNS_MATCHING);
  // The hard drop has already scored, so the cascade is measured from here.
  const int32_t nBefore = m_Game.GetScore();
  Frame(0);
  EXPECT_EQ(m_Game.GetScore() - nBefore, 36);
  EXPECT_EQ(m_Game.GetState(), COLUMNS_SETTLING);
  EXPECT_EQ(At(4, 14), 0);
  EXPECT_EQ(m_View.m_arrBursts.size(), 3u);
  Frame(299);
  EXPECT_EQ(m_Game.GetState(), COLUMNS_SETTLING);
  Frame(1);
  EXPECT_EQ(m_Game.GetState(), COLUMNS_MATCHING) << "the settled cubes form a new run";
  EXPECT_EQ(At(4, 14), 2);
  Frame(300);
  EXPECT_EQ(m_Game.GetScore() - nBefore, 36 + 54);
  // This is the settling wait of the second clearing. It finds no further run and lets the next
  // column in without another match step.
  Frame(300);
  EXPECT_EQ(m_Game.GetState(), COLUMNS_FALLING) << "nothing left: the next column enters";
  EXPECT_EQ(At(4, 14), 3);
  EXPECT_EQ(m_Game.GetScoreKeeper().GetCount(), 2) << "each clearing step counts as a line";
  EXPECT_EQ(m_Game.GetScoreKeeper().GetChain(), 0);
  // Each of the two clearing steps stops the drop sound.
  EXPECT_EQ(m_Host.m_arrStopped, (std::vector<int32_t>{1, 1}));
}

TEST_F(ColumnsTest, ANewColumnWithoutRoomInTheMiddleEndsTheGame) {
  m_Host.m_arrRandom = {0, 1, 2};
  m_Game.Init();
  // Alternating colours fill the middle column to the top, so the entering column collides in row
  // 0.
  for (int32_t y = 0; y < ColumnsGame::FIELD_ROWS; ++y) Set(4, y, y % 2 ? 4 : 5);
  Frame(0);
  Frame(2000);
  EXPECT_EQ(m_Game.GetState(), COLUMNS_OVER);
  EXPECT_EQ(m_Host.m_arrGameOvers, (std::vector<uint32_t>{0}));
}

TEST_F(ColumnsTest, StopBurstsEveryCubeAndEmptiesTheWell) {
  StartWith(1, 2, 3);
  Set(1, 14, 4), Set(7, 14, 5);
  m_Game.Stop();
  EXPECT_EQ(m_Game.GetState(), COLUMNS_OVER);
  // Two cubes lie in the well; neither the walls nor the falling column count as bursts.
  EXPECT_EQ(m_View.m_arrBursts.size(), 2u);
  EXPECT_EQ(At(1, 14), 0);
  EXPECT_EQ(At(0, 14), CELL_WALL);
  EXPECT_EQ(m_Game.GetPiece().GetColour(1), 0);
  EXPECT_EQ(m_Host.m_arrSounds.back(), 0);
  Tap(KEY_SPACE);
  EXPECT_EQ(m_Game.GetScore(), 0) << "no column steps after the game";
}

TEST_F(ColumnsTest, NoColumnStepRunsBeforeTheFirstColumnEnters) {
  m_Game.Init();
  Frame(0);
  Tap(KEY_SPACE);
  m_Host.m_Keys.SetDown(KEY_DOWN, true);
  // Half of the entry wait of 2000 ms, so the keys meet a game that has no column yet.
  Frame(1000);
  EXPECT_EQ(m_Game.GetState(), COLUMNS_STARTING);
  EXPECT_EQ(m_Game.GetScore(), 0);
  EXPECT_TRUE(m_View.m_arrTrails.empty());
}

TEST_F(ColumnsTest, CommandsReachTheViewAndTheSettings) {
  m_Game.Init();
  // Columns passes on only the texture and camera commands, so this one leaves both counters
  // alone.
  m_Game.OnCommand(CMD_NEXT_BACKGROUND);
  Tap(KEY_F4);
  Tap(KEY_F3);
  EXPECT_EQ(m_View.m_nCubeTextures, 1);
  EXPECT_EQ(m_View.m_nCameraPresets, 1);
  Tap(KEY_F2);
  EXPECT_TRUE(m_Game.IsMouseMode());
  // The input mode is stored under the setting of Blocks.
  EXPECT_EQ(m_Host.m_mapSettings[PROP_BLOCKS_INPUT_MODE], 1u);
  Tap(KEY_F6);
  EXPECT_TRUE(m_Host.m_bMuted);
  EXPECT_EQ(m_Host.m_mapSettings[PROP_SND_MUTE], 1u);
}

TEST_F(ColumnsTest, ResultTextCountsClearingStepsPerMinute) {
  std::string strScore;
  EXPECT_EQ(ResultAfterTwoMinutes(strScore),
            "\r\nFinished on Level: 1\r\nTotal Lines Removed: 0\r\nAverage Lines/Min: 0");
  EXPECT_EQ(strScore, "Total Score: 0");
  EXPECT_EQ(m_Game.GetKind(), 22u);
  EXPECT_EQ(m_Game.GetName(), "Columns Game");
  EXPECT_EQ(m_Game.GetSplashBitmapId(), 136);
}

}  // namespace
