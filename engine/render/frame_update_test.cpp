/*
 * Drives FrameUpdate with hooks that record their step index and the step time they receive, then
 * compares the records with the expected order and values. Clocks are lambdas with fixed results,
 * so no real time is involved.
 */
#include "engine/render/frame_update.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Recorder {
  std::vector<int> arrSteps;
  std::vector<float> arrValues;
};

void HookAll(FrameUpdate& frame, Recorder& rec) {
  for (int i = 0; i < NUM_FRAME_STEPS; ++i)
    frame.SetHook(FRAME_STEP(i), [&rec, i](float fStep) {
      rec.arrSteps.push_back(i);
      rec.arrValues.push_back(fStep);
    });
}

TEST(FrameUpdate, RunsEveryStepInOrderAndMouseOnlyWhileActive) {
  FrameUpdate frame;
  Recorder rec;
  HookAll(frame, rec);
  frame.SetClock([] { return 0.02f; });
  frame.Update(true);
  EXPECT_EQ(rec.arrSteps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  rec.arrSteps.clear();
  frame.Update(false);
  // Index 2, STEP_MOUSE, drops out while the others keep their order.
  EXPECT_EQ(rec.arrSteps, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(rec.arrValues.front(), 0.02f);
}

TEST(FrameUpdate, StandingClockReachesSubsystemsAsTheSmallestStep) {
  // Zero, a negative time and a positive time below the minimum must all be raised.
  for (float fClock : {0.0f, -1.0f, 1e-9f}) {
    FrameUpdate frame;
    Recorder rec;
    HookAll(frame, rec);
    frame.SetClock([fClock] { return fClock; });
    frame.Update(true);
    for (float fValue : rec.arrValues) EXPECT_EQ(fValue, 1.1920929e-07f) << fClock;
  }
}

TEST(FrameUpdate, MissingHooksAndClockAreSkipped) {
  FrameUpdate frame;
  Recorder rec;
  frame.SetHook(STEP_CLIPPER, [&rec](float f) { rec.arrValues.push_back(f); });
  frame.Update(true);
  // Without a clock the step starts at 0 and is raised to the minimum; the single entry comes from
  // the only hook set.
  EXPECT_EQ(rec.arrValues, std::vector<float>{MIN_FRAME_STEP});
}

}  // namespace
