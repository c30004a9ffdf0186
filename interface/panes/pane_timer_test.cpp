/*
 * Checks the clock first through MakeTimerFace alone, then as a pane driven by a fake host's
 * seconds, state word and list of sounds. The fixture gives the host 30 s and runs one idle
 * Update, where the pane takes its total; a test that needs another total must set it and update
 * again before starting the clock. Sounds are compared as text holding the event number and the
 * volume in hundredths.
 */
#include <gtest/gtest.h>

#include "engine/timers/timer_state.h"
#include "interface/panes/fake_pane_host.h"
#include "interface/panes/pane_timer.h"
#include "interface/ui/ui_test_fixture.h"

namespace {

// The same values as the warning colours in MakeTimerFace, named by the parity of the seconds.
constexpr uint32_t RED_EVEN = 0xB9EB1919, RED_ODD = 0xB9F57D7D;

struct FaceCase {
  int32_t nLeft;
  const char* szTime;
  uint32_t nWord, nTime;
  bool bLastTen;
};

TEST(TimerFace, WarnsFromTwentySecondsAndBlinksBothLinesInTheLastTen) {
  const FaceCase CASES[] = {
      {25, " 0:25", TIMER_WORD_COLOUR, TIMER_TIME_COLOUR, false},
      {80, " 1:20", TIMER_WORD_COLOUR, TIMER_TIME_COLOUR, false},
      {15, " 0:15", RED_ODD, TIMER_TIME_COLOUR, false},
      {14, " 0:14", RED_EVEN, TIMER_TIME_COLOUR, false},
      {9, " 0:09", RED_ODD, RED_ODD, true},
      {0, " 0:00", RED_EVEN, RED_EVEN, true},
      {-3, " 0:00", RED_ODD, RED_ODD, true},
      {-75, " 0:00", RED_ODD, RED_ODD, true},  // negative minutes
  };
  for (const FaceCase& c : CASES) {
    const TimerFace face = MakeTimerFace(c.nLeft);
    EXPECT_EQ(face.strTime, c.szTime) << c.nLeft;
    EXPECT_EQ(face.nWordColour, c.nWord) << c.nLeft;
    EXPECT_EQ(face.nTimeColour, c.nTime) << c.nLeft;
    EXPECT_EQ(face.bLastTen, c.bLastTen) << c.nLeft;
  }
}

class TimerPaneTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    m_host.nTimeLeft = 30;
    m_pane.Create();
    m_pane.Update();  // idle: the clock's seconds are taken
  }
  std::string Line(int32_t n) {
    std::string str;
    m_pane.m_pItemText->GetLineText(n, str);
    return str;
  }
  // Runs the clock to a number of seconds left, frame by frame.
  void RunTo(double fLeft) {
    // The extra millisecond puts the clock just past the boundary: for 25 left, 24.999 remains and
    // rounds up to 25, where a sum slightly short would show 26. The target assumes a 30 s total
    // counted from host second 0.
    const double fTarget = 30 - fLeft + 0.001;
    // Small steps matter because Tick plays at most one sound per Update; a single jump would lose
    // the ticks between.
    while (m_host.fSeconds + 0.05 < fTarget) {
      m_host.fSeconds += 0.05;
      m_pane.Update();
    }
    m_host.fSeconds = fTarget;
    m_pane.Update();
  }
  FakePaneHost m_host;
  PaneTimer m_pane{m_host};
};

// The timeline of a 30-second turn: quiet at 25, "Remains" blinks at 15, both blink and
// the ticking starts at 9, the final sound plays once at 0.
TEST_F(TimerPaneTest, TimelineOfATurn) {
  EXPECT_EQ(Line(0), "");
  EXPECT_EQ(Line(1), "");
  m_host.nTimerState = TIMER_STARTED;
  // This first frame after the start fixes the stopwatch's zero, so it must come before time
  // moves.
  m_pane.Update();
  RunTo(25);
  EXPECT_EQ(Line(0), "Remains");
  EXPECT_EQ(Line(1), " 0:25");
  EXPECT_EQ(m_pane.m_pItemText->m_arrLines[0].m_nColour, TIMER_WORD_COLOUR);
  EXPECT_TRUE(m_host.arrSounds.empty());
  RunTo(15);
  EXPECT_EQ(Line(1), " 0:15");
  EXPECT_EQ(m_pane.m_pItemText->m_arrLines[0].m_nColour, RED_ODD);
  EXPECT_EQ(m_pane.m_pItemText->m_arrLines[1].m_nColour, TIMER_TIME_COLOUR);
  EXPECT_TRUE(m_host.arrSounds.empty());
  RunTo(9);
  EXPECT_EQ(m_pane.m_pItemText->m_arrLines[1].m_nColour, RED_ODD);
  ASSERT_FALSE(m_host.arrSounds.empty());
  // The first tick plays at the starting volume of 0.2, before any increase.
  EXPECT_EQ(m_host.arrSounds.front(), "play 8 20");
  // Running half a second past zero gives frames in which a repeated final sound would be counted.
  RunTo(-0.5);
  EXPECT_EQ(Line(1), " 0:00");
  const auto nFinal = std::count(m_host.arrSounds.begin(), m_host.arrSounds.end(), "play 9 100");
  EXPECT_EQ(nFinal, 1);
  EXPECT_FALSE(m_pane.m_bTicking);
}

TEST_F(TimerPaneTest, ExpiredShowsZeroWithoutTickStoppedAndIdleShowNothing) {
  m_host.nTimerState = TIMER_EXPIRED;
  // No start came before, so the zero comes from the expired state itself and not from the
  // stopwatch.
  m_pane.Update();
  EXPECT_EQ(Line(1), " 0:00");
  EXPECT_TRUE(m_host.arrSounds.empty());
  m_host.nTimerState = TIMER_STOPPED;
  m_pane.Update();
  EXPECT_EQ(Line(0), "");
  EXPECT_EQ(Line(1), "");
  m_host.nTimerState = TIMER_IDLE;
  m_pane.Update();
  EXPECT_EQ(Line(1), "");
  // The idle frame also turns the hands back up.
  EXPECT_FLOAT_EQ(m_pane.m_pItemHand1->m_fAngle, 3.14159265f / 2);
}

TEST_F(TimerPaneTest, NoClockMovesTheHandsButShowsNoText) {
  m_host.nTimeLeft = 0;
  // An idle update, so the pane replaces its total of 30 with 0.
  m_pane.Update();
  m_host.nTimerState = TIMER_STARTED;
  m_pane.Update();
  m_host.fSeconds = 15;
  m_pane.Update();
  EXPECT_EQ(Line(1), "");
  EXPECT_NEAR(m_pane.m_pItemHand1->m_fAngle, 0.0f, 1e-5);  // a quarter turn clockwise
}

TEST_F(TimerPaneTest, HiddenDuringTheFlyIn) {
  m_host.bFlyIn = true;
  m_pane.Update();
  EXPECT_FALSE(m_pane.IsVisible());
  m_host.bFlyIn = false;
  m_pane.Update();
  EXPECT_TRUE(m_pane.IsVisible());
}

}  // namespace
