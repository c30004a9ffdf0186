/*
 * Checks the points, line counts and level thresholds of ScoreKeeper against totals worked out by
 * hand. A helper raises a keeper to the wanted level, and a vector behind the sink records each
 * award separately, so the tests see the single amounts as well as their sum. The calls are order
 * dependent, because the chain left by one clear or match changes the worth of the next.
 */
#include "arcadion/action/score_keeper.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The sink holds the bare pointer, so the vector must outlive the returned keeper. Levelling up
// awards no points, so it starts out empty.
ScoreKeeper AtLevel(int32_t nLevel, std::vector<int32_t>* pSink = nullptr) {
  ScoreKeeper keeper([pSink](int32_t n) {
    if (pSink) pSink->push_back(n);
  });
  for (int32_t i = 0; i < nLevel; ++i) keeper.LevelUp();
  return keeper;
}

TEST(ScoreKeeper, BlocksClearsOfOneToFourLinesScoreByTheChain) {
  const int32_t ARR_TOTALS[] = {100, 300, 500, 800};
  for (int32_t nLines = 1; nLines <= 4; ++nLines) {
    ScoreKeeper keeper = AtLevel(2);
    for (int32_t i = 0; i < nLines; ++i) keeper.AddBlocksLine();
    EXPECT_EQ(keeper.GetScore(), ARR_TOTALS[nLines - 1] * 2) << nLines;
  }
  std::vector<int32_t> arrPoints;
  ScoreKeeper keeper = AtLevel(3, &arrPoints);
  for (int i = 0; i < 5; ++i) keeper.AddBlocksLine();
  EXPECT_EQ(arrPoints, (std::vector<int32_t>{300, 600, 600, 900})) << "a fifth line scores nothing";
  EXPECT_EQ(keeper.GetCount(), 5);
  keeper.ResetChain();
  keeper.AddBlocksLine();
  EXPECT_EQ(arrPoints.back(), 300);
}

TEST(ScoreKeeper, LevelThresholdsAndTheTopLevel) {
  ScoreKeeper keeper = AtLevel(1);
  for (int i = 0; i < 5; ++i) keeper.AddBlocksLine();
  EXPECT_EQ(keeper.BlocksLinesToNextLevel(), 1);
  // Seven lines at level 1 give 1 + 5 - 7 = -1, which is clamped to 0.
  keeper.AddBlocksLine();
  keeper.AddBlocksLine();
  EXPECT_EQ(keeper.BlocksLinesToNextLevel(), 0) << "never negative";
  EXPECT_EQ(keeper.ColumnsLinesToNextLevel(), 0);
  keeper.LevelUp();
  EXPECT_EQ(keeper.GetProgress(), 0);
  EXPECT_EQ(keeper.BlocksLinesToNextLevel(), 7);
  EXPECT_EQ(keeper.ColumnsLinesToNextLevel(), 9);

  ScoreKeeper top = AtLevel(99);
  top.AddBlocksLine();
  top.LevelUp();
  EXPECT_EQ(top.GetLevel(), 99);
  EXPECT_EQ(top.GetProgress(), 0);
}

TEST(ScoreKeeper, ColumnsCascadeAndDropsAndReset) {
  std::vector<int32_t> arrPoints;
  ScoreKeeper keeper = AtLevel(2, &arrPoints);
  // Worth (3 + 0 + 9) * 2 * 3 = 72. The chain is then 3, so the match of four below brings (4 + 6
  // + 9) * 2 * 4 = 152.
  keeper.AddMatch(3);
  keeper.AddClearingStep();
  keeper.AddMatch(4);
  keeper.AddClearingStep();
  keeper.AddHardDrop(0);
  keeper.AddHardDrop(5);
  keeper.AddSoftDrop(3);
  EXPECT_EQ(arrPoints, (std::vector<int32_t>{72, 152, 0, 20, 6}));
  EXPECT_EQ(keeper.GetCount(), 2);
  keeper.Reset();
  EXPECT_EQ(keeper.GetScore() + keeper.GetLevel() + keeper.GetCount() + keeper.GetChain(), 0);
}

}  // namespace
