/*
 * Checks key-frame playback from the bottom up: the key search against a linear scan,
 * interpolation, the rule for ending, the skip on held input, the fly-in camera paths and the
 * visibility of targets. Camera tests let WriteFlyInPath fill a track, run UpdateAll and recover
 * the eye and the viewing direction by inverting the view matrix, so they compare positions in the
 * world rather than matrix elements.
 */
#include "engine/cinematograph/key_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/cinematograph/cinematograph.h"
#include "engine/scene/render_item.h"

namespace {

// The inverse of a view matrix is the camera's own world matrix, whose last row holds its
// position.
Vec3 EyeOf(const Mat4& view) {
  Mat4 world;
  MatrixInverse(view, world);
  return {world.At(3, 0), world.At(3, 1), world.At(3, 2)};
}

// Row 2 of that same inverse is the camera's z axis, the way it looks in a left-handed view.
Vec3 ForwardOf(const Mat4& view) {
  Mat4 world;
  MatrixInverse(view, world);
  return {world.At(2, 0), world.At(2, 1), world.At(2, 2)};
}

void ExpectNear(Vec3 actual, Vec3 expected, float fTolerance) {
  EXPECT_NEAR(actual.x, expected.x, fTolerance);
  EXPECT_NEAR(actual.y, expected.y, fTolerance);
  EXPECT_NEAR(actual.z, expected.z, fTolerance);
}

// The last key at or before t, found the slow way.
size_t LastKeyAtOrBefore(const VectorTrack& track, float t) {
  // Stays 0 when t lies before the first key, as the search does; among equal times the last index
  // wins.
  size_t nFound = 0;
  for (size_t i = 0; i < track.size(); ++i)
    if (track[i].fTime <= t) nFound = i;
  return nFound;
}

TEST(KeyAnimation, KeySearchAgreesWithALinearScanOnRandomKeys) {
  std::mt19937 generator(19);
  for (int nRound = 0; nRound < 300; ++nRound) {
    // Between 1 and 40 keys, so tracks of a single key are tried too.
    VectorTrack track(1 + generator() % 40);
    float fTime = 0;
    for (VectorKey& key : track) {  // repeated times included
      // Steps of 0 to 0.75 in quarters are exact in floating point, so equal times really compare
      // equal.
      fTime += static_cast<float>(generator() % 4) * 0.25f;
      key.fTime = fTime;
    }
    for (int nProbe = 0; nProbe < 20; ++nProbe) {
      // Probes run from -1 to 8.95, before the first key and often past the last. The cast comes
      // before the subtraction because an unsigned value below 20 would wrap.
      float t = static_cast<float>(static_cast<int>(generator() % 200) - 20) * 0.05f;
      size_t nLo, nHi;
      FindKeyPair(track, t, nLo, nHi);
      size_t nExpected = LastKeyAtOrBefore(track, t);
      // Here the scan returns the last key, but the search keeps that one as nHi and a key before
      // it as nLo, so the two cannot be compared directly.
      if (track.size() > 1 && t >= track.back().fTime) {  // past the end: the last pair
        EXPECT_EQ(nHi, track.size() - 1);
        EXPECT_LE(track[nLo].fTime, t);
      } else if (t < track[0].fTime) {
        EXPECT_EQ(nLo, 0u);
        EXPECT_EQ(nHi, std::min<size_t>(1, track.size() - 1));
      } else {
        EXPECT_EQ(track[nLo].fTime, track[nExpected].fTime) << "t " << t;
        // Both indices are 0 for a single key, and then no key after t exists to check.
        if (nHi != nLo) {
          EXPECT_GT(track[nHi].fTime, t);
        }
      }
    }
  }
}

TEST(KeyAnimation, ValuesAreInterpolatedBetweenKeysAndHeldOutside) {
  // At t = 2 the pair is 1 and 3, so the fraction is 0.5 and the result half of the last value.
  const VectorTrack track = {{0, {0, 0, 0}}, {1, {0, 0, 0}}, {3, {10, -20, 4}}};
  struct Case {
    float t;
    Vec3 expected;
  } arrCases[] = {
      {-1, {0, 0, 0}},                        // before the first key: its value
      {0.5f, {0, 0, 0}},                      // two equal keys: held still for a second
      {2, {5, -10, 2}},                       // then moving
      {3, {10, -20, 4}}, {10, {10, -20, 4}},  // after the last key: its value
  };
  for (const Case& c : arrCases) {
    Vec3 v;
    ASSERT_TRUE(KeyAnimation::EvaluateVector(track, c.t, v));
    ExpectNear(v, c.expected, 1e-5f);
  }
  Vec3 v;
  EXPECT_FALSE(KeyAnimation::EvaluateVector({}, 1, v));
  ASSERT_TRUE(KeyAnimation::EvaluateVector({{2, {7, 7, 7}}}, -5, v));
  EXPECT_EQ(v.x, 7);  // a single key is constant
  ASSERT_TRUE(KeyAnimation::EvaluateVector({{1, {1, 1, 1}}, {1, {2, 2, 2}}}, 1, v));
  EXPECT_EQ(v.x, 2);  // two keys at one time: the later one
}

TEST(KeyAnimation, TheFrameThatReachesTheEndStillRunsAndTheNextPositiveStepEndsIt) {
  KeyAnimation track;
  track.AddKeyFirstTrack(0, {});
  track.AddKeyFirstTrack(3, {});
  EXPECT_EQ(track.GetDuration(), 3);
  EXPECT_TRUE(track.AdvanceTime(2.5f));
  EXPECT_TRUE(track.AdvanceTime(1.0f));  // overshoots, but 0.5 s remained before the step
  EXPECT_EQ(track.GetTimePast(), 3);     // stops at the duration
  EXPECT_TRUE(track.AdvanceTime(0));     // a still frame at the end keeps it running
  EXPECT_FALSE(track.AdvanceTime(0.01f));
}

TEST(KeyAnimation, AHeldInputSkipsToTheEndOnlyWhileATenthOfASecondOrMoreRemains) {
  struct Case {
    float fBefore;
    // At 2.85 there is 0.15 s left of 3, enough to skip to the end; at 2.95 only 0.05 s is left,
    // so the frame just adds its own sixtieth.
    float fTimeAfter;
  } arrCases[] = {{0.5f, 3.0f}, {2.85f, 3.0f}, {2.95f, 2.95f + 1.0f / 60}};
  for (const Case& c : arrCases) {
    KeyAnimation track;
    WriteFlyInPath(track, FLY_IN_SIDE_0, 0);
    track.AdvanceTime(c.fBefore);
    // True even for the skip, since the frame that lands on the end still runs.
    EXPECT_TRUE(track.UpdateAll(1.0f / 60, true));
    EXPECT_FLOAT_EQ(track.GetTimePast(), c.fTimeAfter) << "held at " << c.fBefore;
  }
}

TEST(KeyAnimation, PathAHalfwayPutsTheEyeBetweenItsKeys) {
  KeyAnimation track;
  WriteFlyInPath(track, FLY_IN_SIDE_0, 800);
  EXPECT_TRUE(track.UpdateAll(2.0f, false));
  ExpectNear(EyeOf(track.GetViewMatrix()), {-998, 1458.25f, -2562}, 0.01f);
}

TEST(KeyAnimation, EachFlyInPathEndsAtItsSeatLookingAtTheTable) {
  struct Case {
    FLY_IN_PATH nPath;
    float fDuration;
    Vec3 eye, forward;  // forward from the pitch and yaw of the last key
  } arrCases[] = {
      {FLY_IN_SIDE_0, 3.0f, {800, 2345, -2482}, {0, -0.5646f, 0.8253f}},
      {FLY_IN_OTHER_SIDE, 3.0f, {800, 2345, 4082}, {0, -0.5646f, -0.8253f}},
      {FLY_IN_BACKGAMMON, 3.5f, {800, 1812, 1932}, {0, -0.7951f, -0.6065f}},
  };
  for (const Case& c : arrCases) {
    KeyAnimation track;
    WriteFlyInPath(track, c.nPath, 800);
    EXPECT_EQ(track.GetDuration(), c.fDuration);
    // Longer than each path, so the time is capped at the duration and the view is that of the
    // last key.
    track.UpdateAll(10.0f, false);
    ExpectNear(EyeOf(track.GetViewMatrix()), c.eye, 0.05f);
    ExpectNear(ForwardOf(track.GetViewMatrix()), c.forward, 1e-3f);
  }
}

TEST(KeyAnimation, TargetsFollowTheVisibilityTrackAndShowAtTheEnd) {
  KeyAnimation track;
  RenderItem item;
  track.AddTarget(&item);
  track.AddVisibilityKey(0, true);
  track.AddVisibilityKey(2, false);
  struct Step {
    // The steps add up to 0.9, 1.1, 2.0 and 2.5 seconds. The third lands on the end and still
    // obeys the hidden key; the fourth ends the track, which shows the item.
    float fStep;
    bool bVisible;
  } arrSteps[] = {
      {0.9f, true}, {0.2f, false}, {0.9f, false}, {0.5f, true}};  // 1.1 s: past the midpoint
  for (const Step& s : arrSteps) {
    track.UpdateAll(s.fStep, false);
    EXPECT_EQ(item.m_bVisible, s.bVisible) << "at " << track.GetTimePast();
  }
}

}  // namespace
