/*
 * Exercises the shared session base class through a small subclass whose game over only records
 * its reasons. Each test gets its own fakes: hand-moved clocks, a timer queue fired by hand, and a
 * lobby and interface that record calls. An expiry travels in two steps, as in a running program:
 * Fire plays the timer thread's callback, then NextFrame drains the relay on the main thread and
 * reaches the session.
 */
#include "engine/session_core/session_core.h"

#include <gtest/gtest.h>

#include "engine/session_core/session_fakes.h"

namespace {

class ProbeSession : public SessionCore {
 public:
  using SessionCore::SessionCore;
  // Sets m_bGameOver, which the repeated expiry below depends on, and keeps the reasons in order
  // so a test can count how often the game ended.
  void GameOver(uint32_t nReason, int32_t, bool, const uint32_t*) override {
    m_bGameOver = true;
    m_arrReasons.push_back(nReason);
  }
  void Setup(uint32_t nSeconds) {
    SessionSetup setup;
    setup.nSecondsPerGame = nSeconds;
    setup.strSide0Name = "Ann";
    CopySetup(setup);
  }
  bool Begin() { return BeginPlay(); }
  std::vector<uint32_t> m_arrReasons;
};

class SessionCoreTest : public ::testing::Test {
 protected:
  // Must stay declared before m_Session: the session is built with pointers to these fakes, and
  // members are destroyed in reverse order, so the fakes outlive it.
  SessionFakes m_Fakes;
  ProbeSession m_Session{m_Fakes.Services()};
};

TEST_F(SessionCoreTest, StopChargesWholeSecondsAndNeverGoesBelowZero) {
  m_Session.Setup(1200);
  m_Session.StartLeadTimer();
  ASSERT_EQ(m_Fakes.timers.CreatedCount(), 1u);
  EXPECT_EQ(m_Fakes.timers.At(0).nMilliseconds, 1200000u);
  EXPECT_EQ(m_Session.GetTimerState(), TIMER_STARTED);
  // 61900 ms counts as 61 whole seconds; the odd 900 ms are not charged, which leaves 1139.
  m_Fakes.Advance(61900);
  m_Session.StopLeadTimer();
  EXPECT_EQ(m_Session.GetTimeLimit(), 1200 - 61);
  EXPECT_EQ(m_Fakes.timers.LiveCount(), 0u);
  m_Fakes.Advance(5000);
  m_Session.StopLeadTimer();
  EXPECT_EQ(m_Session.GetTimeLimit(), 1139) << "a stopped timer charges nothing more";

  m_Session.StartLeadTimer();
  // 2000 seconds pass with only 1139 left, so the rest is held at 0 instead of going negative.
  m_Fakes.Advance(2000000);
  m_Session.StopLeadTimer();
  EXPECT_EQ(m_Session.GetTimeLimit(), 0);
  EXPECT_EQ(m_Session.GetPlayerRecord()->m_strName, "Ann");
}

TEST_F(SessionCoreTest, ZeroSecondsStartsNoTimerAndNeverExpires) {
  m_Session.Setup(0);
  m_Session.StartLeadTimer();
  EXPECT_EQ(m_Fakes.timers.CreatedCount(), 0u);
  EXPECT_EQ(m_Session.GetTimerState(), TIMER_STARTED);
  EXPECT_EQ(m_Fakes.ui.m_arrPaneUpdates, (std::vector<int32_t>{PANE_TIMER}));
  m_Fakes.Advance(100000000);
  EXPECT_FALSE(m_Fakes.Fire());
  m_Fakes.NextFrame();
  EXPECT_TRUE(m_Session.m_arrReasons.empty());
}

TEST_F(SessionCoreTest, ExpiryEndsTheGameOnceOnTheMainThreadAndChargesTheTime) {
  m_Session.Setup(600);
  m_Session.StartLeadTimer();
  m_Fakes.Advance(600000);
  EXPECT_TRUE(m_Fakes.Fire());
  EXPECT_EQ(m_Session.GetTimerState(), TIMER_EXPIRED);
  EXPECT_TRUE(m_Session.m_arrReasons.empty()) << "the callback only decides";
  m_Fakes.NextFrame();
  EXPECT_EQ(m_Session.m_arrReasons, (std::vector<uint32_t>{GAME_OVER_TIMEOUT}));
  EXPECT_EQ(m_Session.GetTimeLimit(), 0);
  m_Session.OnLeadTimerExpired();
  EXPECT_EQ(m_Session.m_arrReasons.size(), 1u) << "an expiry after the game over ends nothing";
}

TEST_F(SessionCoreTest, SoftChecksReportAndGoOn) {
  m_Session.Setup(10);
  EXPECT_TRUE(m_Session.Begin());
  EXPECT_EQ(m_Session.GetStartTime(), m_Fakes.Now());
  m_Fakes.Advance(5);
  EXPECT_FALSE(m_Session.Begin());
  EXPECT_EQ(m_Session.GetStartTime(), m_Fakes.Now() - 5);
  // A refused timer still leaves the state started, so the second start reports the state check as
  // well as another bTimerOk.
  m_Fakes.timers.RefuseCreate(true);
  m_Session.StartLeadTimer();
  m_Session.StartLeadTimer();
  EXPECT_EQ(m_Fakes.ui.m_arrFailedChecks,
            (std::vector<std::string>{"!m_bGameStarted", "bTimerOk", "state_prev != TIMER_STARTED",
                                      "bTimerOk"}));
}

TEST_F(SessionCoreTest, LobbyNoticesOpenTheWindowAtMostTwice) {
  m_Fakes.lobby.m_bNetMode = true;
  // The third notice opens no window but still activates the render window.
  for (int i = 0; i < 3; ++i) m_Session.GameOverFromNet(GAME_OVER_DISCONNECTED, 0, nullptr);
  EXPECT_EQ(m_Fakes.ui.m_arrOpened, (std::vector<int32_t>{WND_GAME_OVER, WND_GAME_OVER}));
  EXPECT_EQ(m_Fakes.ui.m_nActivations, 3);
  EXPECT_TRUE(m_Fakes.ui.m_arrFailedChecks.empty());
}

TEST_F(SessionCoreTest, AddScoreIgnoresZeroAndRefreshesTheScorePane) {
  // Only the two nonzero calls refresh the pane, and 40 - 15 leaves 25.
  m_Session.AddScore(0);
  m_Session.AddScore(40);
  m_Session.AddScore(-15);
  EXPECT_EQ(m_Session.GetPlayerRecord()->m_nScore, 25);
  EXPECT_EQ(m_Fakes.ui.m_arrPaneUpdates, (std::vector<int32_t>{PANE_SCORE, PANE_SCORE}));
}

}  // namespace
