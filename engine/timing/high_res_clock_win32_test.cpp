#include "engine/timing/high_res_clock.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "engine/timing/high_res_timer.h"

namespace {

// The machine's clock with its counter hidden, as on a machine that has none.
class MillisecondsOnly : public HighResClock {
 public:
  bool HasCounter() override { return false; }
  int64_t Frequency() override { return 0; }
  int64_t Counter() override { return 0; }
  uint32_t Milliseconds() override { return SystemClock()->Milliseconds(); }
};

// Loose bounds: this checks units and sources, not the speed of the machine.
void ExpectSleepMeasured(HighResTimer& timer) {
  timer.Start();
  Sleep(100);
  const double fElapsed = timer.GetElapsed();
  EXPECT_GT(fElapsed, 0.05);
  EXPECT_LT(fElapsed, 10.0);
}

}  // namespace

TEST(Win32Clock, CounterMeasuresInSeconds) {
  ASSERT_TRUE(SystemClock()->HasCounter());
  EXPECT_GT(SystemClock()->Frequency(), 0);
  HighResTimer timer;
  EXPECT_TRUE(timer.HasCounter());
  ExpectSleepMeasured(timer);
}

TEST(Win32Clock, MillisecondFallbackMeasuresInSeconds) {
  MillisecondsOnly clock;
  HighResTimer timer(&clock);
  EXPECT_FALSE(timer.HasCounter());
  ExpectSleepMeasured(timer);
}
