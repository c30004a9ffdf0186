// The turn clock as the session drives it: moves, turns passing, pauses and the end of the
// game against timer callbacks fired by hand (also after their timer was deleted) and a
// tick count set by hand. Each row ends in exactly one outcome per clock start.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/timers/expiry_relay.h"
#include "engine/timers/fake_timer_queue.h"
#include "tabulon/clock/fake_clock_host.h"
#include "tabulon/clock/session_clock.h"

namespace {

// The clock keeps references to the other members, so it must stay declared last: it is then built
// after them and destroyed before them.
struct ClockRig {
  FakeTimerQueue queue;
  FakeTickClock ticks;
  ExpiryRelay relay;
  FakeClockHost host;
  SessionClock clock{host, queue, ticks, relay};

  // Steps: start, move (Y/N into the result), pass (the other side to move), fire (newest
  // timer), fire0 (first timer), frame, ms:N (ticks advance), pause, resume, over (game
  // over), double (a doubling offer pending).
  std::string Run(const std::string& strSteps) {
    // The rig keeps its state between calls, so a second Run goes on where the first ended. The
    // returned string has one letter per move step; time-outs show up in the host's counter
    // instead.
    std::istringstream in(strSteps);
    std::string strStep, strMoves;
    while (in >> strStep) {
      if (strStep == "start")
        clock.StartLeadTimer();
      else if (strStep == "move")
        strMoves += clock.TryStopLeadTimer() ? 'Y' : 'N';
      else if (strStep == "pass")
        host.nActiveSide ^= 1;
      else if (strStep == "fire")
        queue.Fire(queue.CreatedCount() - 1);
      else if (strStep == "fire0")
        queue.Fire(0);
      else if (strStep == "frame")
        relay.CarryOut();
      else if (strStep.rfind("ms:", 0) == 0)
        ticks.Advance(std::stoul(strStep.substr(3)));
      else if (strStep == "pause")
        clock.Pause(1);
      else if (strStep == "resume")
        clock.Resume();
      else if (strStep == "over") {
        // StopAll also charges the running clock, which is why GameOverDropsAPendingExpiry ends
        // with 0 seconds yet no time-out.
        clock.StopAll();
        host.bGameOver = true;
      } else if (strStep == "double")
        host.bDoublePending = true;
      else
        ADD_FAILURE() << "unknown step " << strStep;
    }
    return strMoves;
  }
};

// Side 1 is remote and keeps the host's default of 60 seconds; the rows check side 0 alone.
struct ClockCase {
  const char* szName;
  int32_t nSecondsLeft;  // side 0's clock at the start
  const char* szSteps;
  const char* szMoves;
  int nTimeOuts;
  int32_t nLeftAfter;  // side 0's clock at the end
};

// In LateCallbackAfterTheTurnCameBack the first move costs 2 seconds (60 to 58), fire0 then fires
// the timer that move deleted, and the second move costs 1 more, leaving 57. In
// SecondStartChargesTheFirstSideOnce the second start charges 4 seconds to side 0 although side 1
// is already active, and the 9 seconds after it cost side 0 nothing. In ExpiryThenMove the move
// comes after the callback but before the frame: it gets 'N', and the time-out is still delivered.
const ClockCase kClockCases[] = {
    {"MoveThenExpiry", 60, "start ms:5000 move fire frame", "Y", 0, 55},
    {"ExpiryThenMove", 60, "start ms:60000 fire move frame", "N", 1, 0},
    {"ExpiryDuringTheMoveAnimation", 60, "start move fire frame frame pass start frame", "Y", 0,
     60},
    {"LateCallbackAfterTheTurnCameBack", 60,
     "start ms:2000 move pass start pass start fire0 frame ms:1000 move", "YY", 0, 57},
    {"SecondStartChargesTheFirstSideOnce", 60, "start ms:4000 pass start ms:9000 fire0 frame", "",
     0, 56},
    {"ZeroSecondsLeftExpiresAtOnce", 0, "start frame move", "N", 1, 0},
    {"NegativeClockFromThePeerExpiresAtOnce", -7, "start frame", "", 1, 0},
    {"ChargesWholeSeconds", 60, "start ms:3999 move", "Y", 0, 57},
    {"ChargeStopsAtZero", 2, "start ms:5000 move", "Y", 0, 0},
    {"PauseStopsAndChargesTheClock", 60, "start ms:2500 pause fire frame", "", 0, 58},
    {"PausedStartDoesNothing", 60, "start pause start move", "Y", 0, 60},
    {"ResumeRestartsTheClock", 60, "start pause resume ms:61000 fire frame move", "N", 1, 0},
    {"ResumeKeepsTheClockHeldForADouble", 60, "start double pause resume fire frame move", "Y", 0,
     60},
    {"GameOverDropsAPendingExpiry", 60, "start ms:60000 fire over frame", "", 0, 0},
    {"RemoteSideGetsNoTimer", 60, "pass start fire frame", "", 0, 60},
};

class SessionClockInterleaving : public ::testing::TestWithParam<ClockCase> {};

TEST_P(SessionClockInterleaving, EndsInExactlyOneOutcome) {
  const ClockCase& c = GetParam();
  ClockRig rig;
  // Set before the steps run, because a start takes the timer length from this value.
  rig.host.arrTimeLeft[0] = c.nSecondsLeft;
  EXPECT_EQ(rig.Run(c.szSteps), c.szMoves);
  EXPECT_EQ(rig.host.nTimeOuts, c.nTimeOuts);
  EXPECT_EQ(rig.host.arrTimeLeft[0], c.nLeftAfter);
}

// The row name becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, SessionClockInterleaving, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(SessionClock, TickWrapIsHarmless) {
  ClockRig rig;
  // This is 4096 ticks short of the wrap, so the count ends at 3999. The elapsed time must still
  // come out as 8095 ms, charged as 8 whole seconds: 60 - 8 = 52.
  rig.ticks.Set(0xFFFFF000u);
  rig.clock.StartLeadTimer();
  rig.ticks.Advance(8095);  // wraps past 0
  EXPECT_TRUE(rig.clock.TryStopLeadTimer());
  EXPECT_EQ(rig.host.arrTimeLeft[0], 52);
}

// The last row would overflow 32 bits if it were multiplied by 1000 unclamped; held to 65535
// seconds it gives 65535000 ms.
TEST(SessionClock, TimerLengthFollowsTheClampedSecondsLeft) {
  const struct {
    int32_t nSecondsLeft;
    uint32_t nMilliseconds;
  } kCases[] = {{60, 60000}, {65535, 65535000}, {0x7FFFFFFF, 65535000}};
  for (const auto& c : kCases) {
    ClockRig rig;
    rig.host.arrTimeLeft[0] = c.nSecondsLeft;
    rig.clock.StartLeadTimer();
    ASSERT_EQ(rig.queue.CreatedCount(), 1u);
    EXPECT_EQ(rig.queue.At(0).nMilliseconds, c.nMilliseconds) << c.nSecondsLeft;
  }
}

// With 0 seconds left, a set clock would expire at once. Here the word becomes started with no
// timer in the queue, so the move can still be claimed.
TEST(SessionClock, NoClockSetMeansNoLimit) {
  ClockRig rig;
  rig.host.bClockSet = false;
  rig.host.arrTimeLeft[0] = 0;
  rig.clock.StartLeadTimer();
  EXPECT_EQ(rig.clock.GetLeadState(), TIMER_STARTED);
  EXPECT_EQ(rig.queue.CreatedCount(), 0u);
  rig.relay.CarryOut();
  EXPECT_TRUE(rig.clock.TryStopLeadTimer());
  EXPECT_EQ(rig.host.nTimeOuts, 0);
}

TEST(SessionClock, PausedStartLeavesTheWordUnchanged) {
  ClockRig rig;
  rig.clock.StartLeadTimer();
  rig.clock.Pause(2);
  rig.clock.Pause(1);  // the window opens for the first reason only
  EXPECT_TRUE(rig.host.bRestoreShown);
  EXPECT_EQ(rig.clock.GetPauseBits(), 3u);
  // A marker value: a start refused by the pause must return before it writes the word. Resume
  // then clears both bits together and starts the clock again.
  rig.clock.SetLeadState(TIMER_STOPPED);
  rig.clock.StartLeadTimer();
  EXPECT_EQ(rig.clock.GetLeadState(), TIMER_STOPPED);
  rig.clock.Resume();
  EXPECT_FALSE(rig.host.bRestoreShown);
  EXPECT_EQ(rig.clock.GetLeadState(), TIMER_STARTED);
}

// StartLeadTimer does not ask whether the game is over, so the second start arms a real timer. The
// check in OnLeadExpired is what drops its expiry.
TEST(SessionClock, ClockLeftRunningAfterGameOverNeverEndsItAgain) {
  ClockRig rig;
  rig.Run("start over");
  rig.host.bGameOver = true;
  rig.Run("start fire frame");
  EXPECT_EQ(rig.host.nTimeOuts, 0);
}

struct AnswerCase {
  const char* szName;
  bool bDraw;
  bool bAnswerFirst;
  bool bClaimed;
  int nLapses;
};

class AnswerTimerRace : public ::testing::TestWithParam<AnswerCase> {};

// The race is decided when the timer fires, not when the frame carries it out. An answer given
// between Fire and CarryOut therefore fails its claim, and the lapse is still reported.
TEST_P(AnswerTimerRace, AnswerOrLapseNeverBoth) {
  const AnswerCase& c = GetParam();
  ClockRig rig;
  if (c.bDraw)
    rig.clock.StartDrawTimer();
  else
    rig.clock.StartDoubleTimer();
  ASSERT_EQ(rig.queue.At(0).nMilliseconds, c.bDraw ? 62000u : 32000u);
  bool bClaimed = false;
  // Claims before deleting, the same order as in TryStopLeadTimer.
  auto answer = [&] {
    bClaimed = c.bDraw ? rig.clock.ClaimDrawTimer() : rig.clock.ClaimDoubleTimer();
    if (c.bDraw)
      rig.clock.StopDrawTimer();
    else
      rig.clock.StopDoubleTimer();
  };
  if (c.bAnswerFirst) answer();
  // In the answer-first rows this fires a timer already deleted, and no lapse may follow.
  rig.queue.Fire(0);
  if (!c.bAnswerFirst) answer();
  rig.relay.CarryOut();
  EXPECT_EQ(bClaimed, c.bClaimed);
  EXPECT_EQ(c.bDraw ? rig.host.nDrawLapses : rig.host.nDoubleLapses, c.nLapses);
  // The other offer's counter must stay at 0, which catches crossed callbacks.
  EXPECT_EQ(c.bDraw ? rig.host.nDoubleLapses : rig.host.nDrawLapses, 0);
}

const AnswerCase kAnswerCases[] = {
    {"DoubleAnsweredInTime", false, true, true, 0},
    {"DoubleLapsedBeforeTheAnswer", false, false, false, 1},
    {"DrawAnsweredInTime", true, true, true, 0},
    {"DrawLapsedBeforeTheAnswer", true, false, false, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, AnswerTimerRace, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& info) { return std::string(info.param.szName); });

// OnDrawExpired resets the word itself after deleting the timer, a step OnDoubleExpired does not
// take.
TEST(SessionClock, LapsedDrawLeavesItsWordIdle) {
  ClockRig rig;
  rig.clock.StartDrawTimer();
  rig.queue.Fire(0);
  rig.relay.CarryOut();
  EXPECT_EQ(rig.clock.GetDrawState(), TIMER_IDLE);
  EXPECT_EQ(rig.queue.LiveCount(), 0u);
}

}  // namespace
