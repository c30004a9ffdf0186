/*
 * Drives the stopwatch with a hand-moved clock, so expected times follow from the advances and no
 * test sleeps. The fixture builds a fresh clock and timer for each case, and the parameter decides
 * whether the clock reports a counter. A last case outside the fixture checks that millisecond
 * mode leaves the counter alone.
 */
#include "engine/timing/high_res_timer.h"

#include <gtest/gtest.h>

#include "engine/timing/fake_clock.h"

namespace {

// One count of the fake counter lasts about 0.28 microseconds, so its rounding fits within this;
// the advances are whole milliseconds, which the other mode shows exactly.
constexpr double TOLERANCE = 1e-6;

// Every case runs in both modes: on the counter and on the millisecond clock.
class HighResTimerTest : public testing::TestWithParam<bool> {
 protected:
  // Must stay declared before m_Timer, whose constructor already queries the clock.
  FakeClock m_Clock{GetParam()};
  HighResTimer m_Timer{&m_Clock};
};

}  // namespace

TEST_P(HighResTimerTest, ChoosesItsSourceByTheCounter) {
  EXPECT_EQ(m_Timer.HasCounter(), GetParam());
}

TEST_P(HighResTimerTest, ReadsZeroUntilStartedThenCountsFromTheStart) {
  m_Clock.Advance(5);
  EXPECT_TRUE(m_Timer.IsPaused());
  EXPECT_NEAR(m_Timer.GetElapsed(), 0, TOLERANCE);
  m_Timer.Start();
  m_Clock.Advance(3);
  EXPECT_NEAR(m_Timer.GetElapsed(), 3, TOLERANCE);
}

TEST_P(HighResTimerTest, PausedIntervalIsLeftOut) {
  m_Timer.Start();
  m_Clock.Advance(1);
  m_Timer.Pause();
  m_Clock.Advance(2);
  EXPECT_NEAR(m_Timer.GetElapsed(), 1, TOLERANCE);  // frozen while paused
  m_Timer.Resume();
  m_Clock.Advance(4);
  EXPECT_NEAR(m_Timer.GetElapsed(), 5, TOLERANCE);  // 7 s of wall clock less the 2 s paused
}

TEST_P(HighResTimerTest, RepeatedPauseOrResumeChangesNothing) {
  m_Timer.Start();
  m_Clock.Advance(1);
  m_Timer.Pause();
  m_Clock.Advance(1);
  m_Timer.Pause();  // keeps the first pause instant
  m_Clock.Advance(1);
  m_Timer.Resume();
  m_Timer.Resume();
  m_Clock.Advance(1);
  // Of 4 s, the 2 s from the first pause to the resume are left out; had the second Pause moved
  // the instant, this would read 3.
  EXPECT_NEAR(m_Timer.GetElapsed(), 2, TOLERANCE);
}

TEST_P(HighResTimerTest, StartedWhilePausedCountsFromThePauseInstant) {
  m_Timer.Start();
  m_Clock.Advance(1);
  m_Timer.Pause();
  m_Clock.Advance(4);
  m_Timer.Start();
  EXPECT_FALSE(m_Timer.IsPaused());
  m_Clock.Advance(1);
  // 4 s paused plus 1 s running; the second before the pause is dropped.
  EXPECT_NEAR(m_Timer.GetElapsed(), 5, TOLERANCE);
}

TEST_P(HighResTimerTest, SampleGivesTheStepSinceTheLastSample) {
  m_Timer.Start();
  m_Clock.Advance(0.25);
  EXPECT_NEAR(m_Timer.Sample(), 0.25, 1e-3);
  m_Clock.Advance(0.5);
  EXPECT_NEAR(m_Timer.Sample(), 0.5, 1e-3);
  m_Timer.Pause();
  m_Clock.Advance(3);
  // Pause itself moved the last sample to the pause instant, so no step remains.
  EXPECT_NEAR(m_Timer.Sample(), 0, TOLERANCE);
  m_Timer.Resume();
  m_Clock.Advance(0.125);
  EXPECT_NEAR(m_Timer.Sample(), 0.125, 1e-3);  // the pause is no step
}

TEST_P(HighResTimerTest, ResumeOfANeverStartedTimerStartsIt) {
  m_Clock.Advance(10);
  m_Timer.Resume();
  m_Clock.Advance(2);
  EXPECT_NEAR(m_Timer.GetElapsed(), 2, TOLERANCE);
}

INSTANTIATE_TEST_SUITE_P(BothSources, HighResTimerTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Counter" : "Milliseconds";
                         });

TEST(HighResTimer, MillisecondModeIgnoresTheCounter) {
  struct NoCounter : FakeClock {
    NoCounter() : FakeClock(false) {}
    // A timer that read this counter would measure 0 instead of 1.5 s.
    int64_t Counter() override { return 0; }
  } clock;
  HighResTimer timer(&clock);
  timer.Start();
  clock.Advance(1.5);
  EXPECT_NEAR(timer.GetElapsed(), 1.5, TOLERANCE);
}
