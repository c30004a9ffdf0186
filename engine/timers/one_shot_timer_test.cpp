// Interleavings of a move (Claim), the timer callback and the frame that carries out an
// expiry, with the queue fired by hand. Whatever the order, a start ends in exactly one of
// an accepted move and one carried-out expiry.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/timers/expiry_relay.h"
#include "engine/timers/fake_timer_queue.h"
#include "engine/timers/one_shot_timer.h"

namespace {

struct TimerRig {
  FakeTimerQueue queue;
  ExpiryRelay relay;
  int nExpiries = 0;
  OneShotTimer timer{queue, relay, [this] { ++nExpiries; }};

  // Steps, blank-separated: start (1 s), start0 (0 ms), unlimited, move, fire (the newest
  // timer, deleted or not), fire0 (the first timer ever created), idle, delete, frame.
  // Returns one letter per move: Y accepted, N refused.
  std::string Run(const std::string& strSteps) {
    std::istringstream in(strSteps);
    std::string strStep, strMoves;
    while (in >> strStep) {
      if (strStep == "start")
        timer.Start(1000);
      else if (strStep == "start0")
        timer.Start(0);
      else if (strStep == "unlimited")
        timer.StartWithoutLimit();
      else if (strStep == "move")
        strMoves += timer.Claim() ? 'Y' : 'N';
      else if (strStep == "fire")
        queue.Fire(queue.CreatedCount() - 1);
      else if (strStep == "fire0")
        queue.Fire(0);
      else if (strStep == "idle")
        timer.SetState(TIMER_IDLE);
      else if (strStep == "delete")
        timer.Delete();
      else if (strStep == "frame")
        relay.CarryOut();
      else
        ADD_FAILURE() << "unknown step " << strStep;
    }
    return strMoves;
  }
};

struct Interleaving {
  const char* szName;
  const char* szSteps;
  const char* szMoves;
  int nExpiries;
  TimerState nFinal;
};

const Interleaving kInterleavings[] = {
    {"MoveThenExpiry", "start move delete fire frame", "Y", 0, TIMER_STOPPED},
    {"ExpiryThenMove", "start fire move frame", "N", 1, TIMER_EXPIRED},
    {"ExpiryCarriedOutThenMove", "start fire frame move", "N", 1, TIMER_EXPIRED},
    {"LateCallbackAfterDeleteAndRestart", "start move delete start fire0 frame move", "YY", 0,
     TIMER_STOPPED},
    {"ExpiryPendingWhenClockRestarts", "start fire start frame move", "Y", 0, TIMER_STOPPED},
    {"ExpiryDroppedByGameOver", "start fire idle frame", "", 0, TIMER_IDLE},
    {"CallbackAfterGameOver", "start idle delete fire frame move", "Y", 0, TIMER_STOPPED},
    {"SecondMoveRefused", "start move move fire frame", "YN", 0, TIMER_STOPPED},
    {"ZeroMillisecondsExpireAtOnce", "start0 move frame", "N", 1, TIMER_EXPIRED},
    {"NoLimitNeverExpires", "unlimited fire frame move", "Y", 0, TIMER_STOPPED},
    {"IdleClockTakesAMove", "idle move", "Y", 0, TIMER_STOPPED},
    {"ExpiryCarriedOutOnce", "start fire frame frame fire frame", "", 1, TIMER_EXPIRED},
    {"RestartAfterExpiryExpiresAgain", "start fire frame start fire frame", "", 2, TIMER_EXPIRED},
};

class OneShotTimerInterleaving : public ::testing::TestWithParam<Interleaving> {};

TEST_P(OneShotTimerInterleaving, EndsInExactlyOneOutcome) {
  const Interleaving& c = GetParam();
  TimerRig rig;
  EXPECT_EQ(rig.Run(c.szSteps), c.szMoves);
  EXPECT_EQ(rig.nExpiries, c.nExpiries);
  EXPECT_EQ(rig.timer.GetState(), c.nFinal);
}

INSTANTIATE_TEST_SUITE_P(Table, OneShotTimerInterleaving, ::testing::ValuesIn(kInterleavings),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(OneShotTimer, StartDeletesATimerThatStillExists) {
  TimerRig rig;
  rig.Run("start start");
  EXPECT_EQ(rig.queue.CreatedCount(), 2u);
  EXPECT_EQ(rig.queue.LiveCount(), 1u);
  EXPECT_TRUE(rig.queue.At(0).bDeleted);
}

TEST(OneShotTimer, RefusedTimerLeavesAClockWithoutLimit) {
  TimerRig rig;
  rig.queue.RefuseCreate(true);
  rig.timer.Start(1000);
  EXPECT_FALSE(rig.timer.HasTimer());
  EXPECT_EQ(rig.timer.GetState(), TIMER_STARTED);
  EXPECT_EQ(rig.Run("frame move"), "Y");
}

TEST(OneShotTimer, DestructionWaitsForEveryTimerOfItsOwn) {
  FakeTimerQueue queue;
  ExpiryRelay relay;
  {
    OneShotTimer timer(queue, relay, [] {});
    timer.Start(1000);
    timer.Start(1000);  // the first deleted without waiting
  }
  // A real queue can no longer call into the destroyed timer.
  EXPECT_FALSE(queue.Fire(0));
  EXPECT_FALSE(queue.Fire(1));
  EXPECT_EQ(relay.CarryOut(), 0);
}

TEST(ExpiryRelay, HandlerMayEndTheOtherTimers) {
  FakeTimerQueue queue;
  ExpiryRelay relay;
  int nAnswerExpiries = 0;
  OneShotTimer* pAnswer = nullptr;
  OneShotTimer lead(queue, relay, [&] { pAnswer->SetState(TIMER_IDLE); });
  OneShotTimer answer(queue, relay, [&] { ++nAnswerExpiries; });
  pAnswer = &answer;
  lead.Start(1000);
  answer.Start(32000);
  queue.Fire(0);  // the lead clock
  queue.Fire(1);  // the answer time, in the same frame
  // The lead handler ends the game before the answer's expiry is taken: dropped.
  EXPECT_EQ(relay.CarryOut(), 1);
  EXPECT_EQ(nAnswerExpiries, 0);
}

}  // namespace
