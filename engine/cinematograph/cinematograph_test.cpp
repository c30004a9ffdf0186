/*
 * Runs a private Cinematograph at 60 frames a second with a repeatable generator and stub
 * resources, and checks when flights and shows begin and end. Play starts are counted in nStarts
 * through the starter callback, and the fireworks' item is found as the first child of root. The
 * fixture's tests set up a fly-in first, since that also decides whether fireworks are enabled.
 * The last test needs none of this and samples LibraryRand.
 */
#include "engine/cinematograph/cinematograph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/resources/stub_render_resource.h"

namespace {

// Owns its children as the root group does.
struct OwningGroup : RenderGroup {
  ~OwningGroup() override {
    for (RenderItem* pChild : m_arrChildren) pChild->DestroyTree();
  }
};

constexpr float FRAME = 1.0f / 60;

struct CinematographFixture : ::testing::Test {
  void SetUp() override {
    cinema.SetPlayStarter([this] { ++nStarts; });
    cinema.SetFireworksMaker(
        [this](FireworksShow& show) { show.CreateHandler(&sprite, &texture, root); });
  }
  // Frames until the flight ends (at most ten seconds of them).
  int FramesUntilIdle(bool bInputHeld = false) {
    int nFrames = 0;
    // The cap of 600 turns a flight that never ends into a failed check instead of a hang.
    while (cinema.IsPlaying(Cinematograph::PLAY_ROOM_ENTER) && nFrames < 600) {
      cinema.Update(FRAME, bInputHeld);
      ++nFrames;
    }
    return nFrames;
  }
  // From a seed of 1 this draws 149, 11249, 24537: the same in each test, and within 0..32767.
  Cinematograph cinema{[this] { return nRand = (nRand * 75 + 74) % 65537 % 32768; }};
  int32_t nRand = 1;
  int nStarts = 0;
  StubRenderResource sprite{"sprite_fireworks"}, texture{"txtr_sprite_fireworks"};
  // Declared last, it is destroyed first, so the fireworks' item goes while its sprite and texture
  // still exist.
  OwningGroup root;
};

TEST_F(CinematographFixture, TheFlightLandsAfterItsDurationAndThenStartsPlay) {
  cinema.SetupFlyIn(0, FLY_IN_SIDE_0, 0);
  cinema.SetFlag(true);
  Mat4 view;
  EXPECT_TRUE(cinema.GetViewMatrix(&view));  // the first frame already sees the start pose
  int nFrames = FramesUntilIdle();
  // Three seconds are 180 frames, plus the one that finds the track over; the slack of one allows
  // for rounding in the summed steps.
  EXPECT_NEAR(nFrames, 3 * 60 + 1, 1);
  EXPECT_EQ(nStarts, 1);
  EXPECT_FALSE(cinema.GetViewMatrix(&view));
  cinema.Update(FRAME, false);
  EXPECT_EQ(nStarts, 1);
}

TEST_F(CinematographFixture, AClickDuringTheFlightShowsTheEndPoseAndPlayStartsInTheNextFrame) {
  cinema.SetupFlyIn(0, FLY_IN_OTHER_SIDE, 500);
  cinema.SetFlag(true);
  // Sixty frames are the one-second hold, so the eye has hardly left the start when the click
  // comes.
  for (int i = 0; i < 60; ++i) cinema.Update(FRAME, false);
  cinema.Update(FRAME, true);
  Mat4 view, world;
  ASSERT_TRUE(cinema.GetViewMatrix(&view));
  // The inverse of a view matrix places the camera in the world; its row 3 is the eye.
  MatrixInverse(view, world);
  EXPECT_NEAR(world.At(3, 0), 500, 0.05f);
  EXPECT_NEAR(world.At(3, 2), 4082, 0.05f);
  EXPECT_EQ(nStarts, 0);
  cinema.Update(FRAME, false);
  EXPECT_FALSE(cinema.IsPlaying(Cinematograph::PLAY_ROOM_ENTER));
  EXPECT_EQ(nStarts, 1);
}

TEST_F(CinematographFixture, AFlightWhosePlayHasStartedAlreadyEndsWithoutStartingItAgain) {
  cinema.SetupFlyIn(0, FLY_IN_BACKGAMMON, 0);
  cinema.SetFlag(false);
  FramesUntilIdle();
  EXPECT_EQ(nStarts, 0);
}

TEST_F(CinematographFixture, ASlowFirstFrameMovesTheFlightByATenthOfASecondOnly) {
  cinema.SetupFlyIn(0, FLY_IN_SIDE_0, 0);
  cinema.Update(8.0f, false);
  EXPECT_FLOAT_EQ(cinema.GetTrack().GetTimePast(), Cinematograph::MAX_FRAME_STEP);
}

TEST_F(CinematographFixture, OnlyEnabledFireworksStartAndTheyNeverStopAFlight) {
  cinema.SetupFlyIn(0, FLY_IN_SIDE_0, 0);
  EXPECT_FALSE(root.GetChildren().size());  // not enabled: no item made
  EXPECT_FALSE(cinema.Play(Cinematograph::PLAY_FIREWORKS));
  EXPECT_FALSE(cinema.Play(Cinematograph::PLAY_ROOM_ENTER));
  // StopIf acts only when the given mode is the one playing, so the flight goes on.
  cinema.StopIf(Cinematograph::PLAY_FIREWORKS);
  EXPECT_TRUE(cinema.IsPlaying(Cinematograph::PLAY_ROOM_ENTER));

  cinema.SetupFlyIn(Cinematograph::FLAG_FIREWORKS, FLY_IN_SIDE_0, 0);
  ASSERT_EQ(root.GetChildren().size(), 1u);
  EXPECT_FALSE(cinema.Play(Cinematograph::PLAY_ROOM_ENTER));
  EXPECT_TRUE(cinema.IsPlaying(Cinematograph::PLAY_ROOM_ENTER));
}

TEST_F(CinematographFixture, FireworksHoldTheCameraAndEndByThemselvesOrWhenStopped) {
  cinema.SetupFlyIn(Cinematograph::FLAG_FIREWORKS, FLY_IN_SIDE_0, 0);
  FramesUntilIdle();
  ASSERT_TRUE(cinema.Play(Cinematograph::PLAY_FIREWORKS));
  EXPECT_FALSE(cinema.GetViewMatrix(nullptr));
  const RenderItem* pItem = root.GetChildren()[0];
  EXPECT_TRUE(pItem->m_bVisible);
  int nFrames = 0;
  for (; cinema.IsPlaying(Cinematograph::PLAY_FIREWORKS) && nFrames < 60 * 30; ++nFrames)
    cinema.Update(FRAME, true);  // input does nothing to a show
  // The show must last at least 720 frames (12 s) and at most 1083 (18 s and three frames).
  EXPECT_GE(nFrames, 3 * (1 + 3) * 60);
  EXPECT_LE(nFrames, 3 * (1 + 5) * 60 + 3);
  EXPECT_FALSE(pItem->m_bVisible);

  // The same item serves a second show, and stopping that one midway must hide it at once.
  ASSERT_TRUE(cinema.Play(Cinematograph::PLAY_FIREWORKS));
  cinema.Update(FRAME, false);
  cinema.StopIf(Cinematograph::PLAY_FIREWORKS);
  EXPECT_TRUE(cinema.IsPlaying(Cinematograph::PLAY_IDLE));
  EXPECT_FALSE(pItem->m_bVisible);
}

// The room's show draws from the C library; u = (first - second) / 32767 must stay
// within (-1, 1) whatever the library's maximum.
TEST(Cinematograph, TheRoomsGeneratorKeepsToTheFireworksRange) {
  std::srand(19);
  int32_t nLowest = FIREWORKS_RAND_MAX, nHighest = 0;
  for (int i = 0; i < 10000; ++i) {
    const int32_t n = LibraryRand();
    nLowest = std::min(nLowest, n);
    nHighest = std::max(nHighest, n);
  }
  EXPECT_GE(nLowest, 0);
  EXPECT_LE(nHighest, FIREWORKS_RAND_MAX);
  EXPECT_GT(nHighest - nLowest, FIREWORKS_RAND_MAX / 2);  // spread over the range
}

}  // namespace
