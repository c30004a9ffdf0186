#include "engine/timing/frame_timer.h"

#include <gtest/gtest.h>

#include "engine/timing/fake_clock.h"

TEST(FrameTimer, MeasuresTimeAndStepOfEachFrame) {
  FakeClock clock;
  FrameTimer timer(&clock);
  timer.Start();
  clock.Advance(0.02);
  timer.Update();
  clock.Advance(0.03);
  timer.Update();
  EXPECT_NEAR(timer.GetTime(), 0.05, 1e-6);
  EXPECT_NEAR(timer.GetStep(), 0.03f, 1e-6f);
}

TEST(FrameTimer, StepIsNeverBelowTheSmallestFloatStep) {
  FakeClock clock;
  FrameTimer timer(&clock);
  timer.Start();
  timer.Update();  // no time has passed
  EXPECT_EQ(timer.GetStep(), 1.1920929e-07f);
  timer.Pause();
  clock.Advance(1);
  timer.Update();
  EXPECT_EQ(timer.GetStep(), MIN_FRAME_STEP);
}

TEST(FrameTimer, FrameRateIsSampledAfterMoreThanOneSecond) {
  // Steps of 1/64 and 1/32 s add up exactly, so "exactly one second" is exact.
  FakeClock clock;
  FrameTimer timer(&clock);
  timer.Start();
  auto runFrames = [&](int nFrames, double fStep) {
    for (int i = 0; i < nFrames; ++i) {
      clock.Advance(fStep);
      timer.Update();
    }
  };
  runFrames(64, 1.0 / 64);
  EXPECT_EQ(timer.GetFrameRate(), 0.0f);  // exactly 1.0 s is not yet more than a second
  runFrames(1, 1.0 / 64);
  EXPECT_FLOAT_EQ(timer.GetFrameRate(), 64.0f);
  runFrames(32, 1.0 / 32);
  EXPECT_FLOAT_EQ(timer.GetFrameRate(), 64.0f);  // the count restarted at the sample
  runFrames(1, 1.0 / 32);
  EXPECT_FLOAT_EQ(timer.GetFrameRate(), 32.0f);
}
