/*
 * Drives the limiter with invented times instead of a clock, checking the limit, the slow press
 * and the timer's wrap.
 */
#include "engine/render_context/alt_enter_limiter.h"

#include <gtest/gtest.h>

TEST(AltEnterLimiter, TenQuickTogglesThenIgnoredUntilASlowPress) {
  AltEnterLimiter limiter;
  uint32_t nNow = 100000;
  for (int i = 0; i < 10; ++i, nNow += 500) EXPECT_TRUE(limiter.Press(nNow)) << i;
  EXPECT_FALSE(limiter.Press(nNow));
  EXPECT_FALSE(limiter.Press(nNow + 1500));  // neither quick nor slow: still ten
  nNow += 1500 + 2001;
  EXPECT_TRUE(limiter.Press(nNow));
  EXPECT_FALSE(limiter.Press(nNow + 10));
}

TEST(AltEnterLimiter, TimerWrapCountsAsElapsedTime) {
  AltEnterLimiter limiter;
  // The second press wraps to 44; unsigned subtraction still yields 300 ms.
  uint32_t nNow = 0xFFFFFF00u;
  for (int i = 0; i < 10; ++i, nNow += 300) EXPECT_TRUE(limiter.Press(nNow));
  EXPECT_FALSE(limiter.Press(nNow));
}
