// The Gems tally: points by marked kind and level, the bar's share per gem and its drain.
#include <gtest/gtest.h>

#include "arcadion/gems/gems_score.h"

namespace {

TEST(GemsScore, MarkedCellsScoreTenTwentyFiveOrFiftyTimesTheLevelWhenCounted) {
  int32_t nSent = 0;
  GemsScore score([&nSent](int32_t n) { nSent += n; });
  score.LevelUp();
  score.AddMatches({{{0, 0}, GEM_COIN_10},
                    {{1, 0}, GEM_COIN_25},
                    {{2, 0}, GEM_COIN_50},
                    {{3, 0}, GEM_JOKER},
                    {{4, 0}, GEM_POT_EMPTY}});
  EXPECT_EQ(score.GetScore(), 0u) << "pending until the animations end";
  EXPECT_EQ(score.GetPendingPoints(), 185u);
  score.Update(0.0f);
  EXPECT_EQ(score.GetScore(), 2u * 185u);
  EXPECT_EQ(nSent, 370);
  EXPECT_EQ(score.GetGemsCollected(), 5u);
  EXPECT_EQ(score.GetPendingGems(), 0u);
}

TEST(GemsScore, ThirtyGemsFillTheStartingHalfOfTheBar) {
  GemsScore score;
  GemMarks mapMarks;
  for (int32_t i = 0; i < 30; ++i) mapMarks[{i % 10, i / 10}] = GEM_COIN_10;
  score.AddMatches(mapMarks);
  score.Update(0.0f);
  EXPECT_GE(score.GetProgress(), 1.0f);
  EXPECT_NEAR(score.GetProgress(), 1.0f, 1e-6f);
  score.LevelUp();
  EXPECT_EQ(score.GetLevel(), 2u);
  EXPECT_EQ(score.GetProgress(), 0.5f);
}

// Frames of 1/60 s from a half bar until it falls below empty: the drain grows as level^0.8.
TEST(GemsScore, TheHalfBarLastsSixtySecondsAtLevelOneAndLessAboveIt) {
  const struct {
    uint32_t nLevel;
    double dSeconds;
  } ARR_CASES[] = {{1, 60.0}, {2, 34.47}, {3, 24.91}};
  for (const auto& c : ARR_CASES) {
    GemsScore score;
    for (uint32_t i = 1; i < c.nLevel; ++i) score.LevelUp();
    int nFrames = 0;
    while (score.GetProgress() >= 0.0f && nFrames < 100000) score.Update(1.0f / 60.0f), ++nFrames;
    EXPECT_NEAR(nFrames / 60.0, c.dSeconds, 0.05) << "level " << c.nLevel;
  }
}

}  // namespace
