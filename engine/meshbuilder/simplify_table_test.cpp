/*
 * Checks the listed ball meshes, then that a name in different case, another mesh and an empty
 * name all give 0.
 */
#include "engine/meshbuilder/simplify_table.h"

#include <gtest/gtest.h>

TEST(SimplifyTable, OnlyTheBallsAreSimplified) {
  EXPECT_EQ(SimplifiedFaceCount("Ball_572mm"), 1700u);
  EXPECT_EQ(SimplifiedFaceCount("Ball_525mm"), 1700u);
  EXPECT_EQ(SimplifiedFaceCount("BallDraft_572mm"), 500u);
  EXPECT_EQ(SimplifiedFaceCount("BallDraft_525mm"), 500u);
  EXPECT_EQ(SimplifiedFaceCount("ball_572mm"), 0u);
  EXPECT_EQ(SimplifiedFaceCount("Room_PubHall/Beer_Tap"), 0u);
  EXPECT_EQ(SimplifiedFaceCount(""), 0u);
}
