// The one-shot timer on the real timer queue: the callback runs on a thread of the queue,
// so these cases race for real, which the hand-fired native cases cannot.
#include <windows.h>

#include <gtest/gtest.h>

#include "engine/timers/expiry_relay.h"
#include "engine/timers/one_shot_timer.h"
#include "engine/timers/tick_clock_win32.h"
#include "engine/timers/timer_queue_win32.h"

namespace {

// Stands in for the session: counts the game-overs that expiries cause.
struct ClockRig {
  ExpiryRelay relay;
  int nGameOvers = 0;
  OneShotTimer clock{*TimerQueueWin32::Instance(), relay, [this] { ++nGameOvers; }};

  // Frames until an expiry was carried out or the time is up.
  void RunFramesFor(DWORD dwMs) {
    const DWORD dwStart = GetTickCount();
    while (nGameOvers == 0 && GetTickCount() - dwStart < dwMs) {
      relay.CarryOut();
      Sleep(5);
    }
  }
};

TEST(TimerQueueWin32, ThousandStartsAndMovesGiveNoExpiry) {
  ClockRig rig;
  int nRefused = 0;
  for (int i = 0; i < 1000; ++i) {
    rig.clock.Start(1000);
    if (!rig.clock.Claim()) ++nRefused;
    rig.clock.Delete();
  }
  EXPECT_EQ(nRefused, 0);
  rig.RunFramesFor(1300);
  EXPECT_EQ(rig.nGameOvers, 0);
}

TEST(TimerQueueWin32, RealExpiryEndsTheGameOnce) {
  ClockRig rig;
  rig.clock.Start(100);
  rig.RunFramesFor(5000);
  EXPECT_EQ(rig.nGameOvers, 1);
  EXPECT_FALSE(rig.clock.Claim());
  Sleep(200);
  rig.relay.CarryOut();
  EXPECT_EQ(rig.nGameOvers, 1);
}

TEST(TimerQueueWin32, MoveRacingTheExpiryHasExactlyOneWinner) {
  ClockRig rig;
  int nMoves = 0;
  for (int i = 0; i < 300; ++i) {
    rig.nGameOvers = 0;
    rig.clock.Start(1 + i % 3);
    Sleep(i % 4);
    const bool bMoved = rig.clock.Claim();
    rig.clock.Delete();
    if (bMoved) {
      ++nMoves;
      rig.relay.CarryOut();
      ASSERT_EQ(rig.nGameOvers, 0) << "cycle " << i;
    } else {
      // The callback may not yet have marked its expiry pending: later frames take it.
      rig.RunFramesFor(2000);
      ASSERT_EQ(rig.nGameOvers, 1) << "cycle " << i;
    }
  }
  // Late callbacks of the deleted timers must not reach the next cycles either.
  Sleep(50);
  rig.nGameOvers = 0;
  EXPECT_EQ(rig.relay.CarryOut(), 0);
  RecordProperty("moves", nMoves);
}

// Under Wine the tick count is a value the server refreshes now and then, so on a busy
// machine a reading can be tens of milliseconds old: the sleep is long enough that a late
// reading still tells milliseconds from seconds and microseconds.
TEST(TickClockWin32, CountsMilliseconds) {
  const uint32_t dwStart = TickClockWin32::Instance()->Now();
  Sleep(400);
  const uint32_t dwElapsed = TickClock::Elapsed(dwStart, TickClockWin32::Instance()->Now());
  EXPECT_GE(dwElapsed, 100u);
  EXPECT_LT(dwElapsed, 5000u);
}

}  // namespace
