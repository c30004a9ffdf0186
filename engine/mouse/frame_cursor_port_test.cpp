#include "engine/mouse/frame_cursor_port.h"

#include <gtest/gtest.h>

#include "engine/mouse/fake_mouse_port.h"

namespace {

// Counts the readings that reach the platform.
class CountingPort : public FakeMousePort {
 public:
  bool GetCursorPos(MousePoint& point) override {
    ++m_nReads;
    return FakeMousePort::GetCursorPos(point);
  }
  int m_nReads = 0;
};

struct FrameCursorFixture : ::testing::Test {
  CountingPort port;
  FrameCursorPort frame{port};
  void SetUp() override { frame.BeginFrame(); }
  MousePoint Read(bool bExpectReadable = true) {
    MousePoint point{-1, -1};
    EXPECT_EQ(frame.GetCursorPos(point), bExpectReadable);
    return point;
  }
};

TEST_F(FrameCursorFixture, StepsOfOneFrameShareOneReadingAndTheNextFrameReadsAgain) {
  EXPECT_EQ(Read(), (MousePoint{500, 400}));
  port.m_Cursor = {510, 405};  // moves while the frame runs
  EXPECT_EQ(Read(), (MousePoint{500, 400}));
  EXPECT_EQ(port.m_nReads, 1);
  frame.EndFrame();
  frame.BeginFrame();
  EXPECT_EQ(Read(), (MousePoint{510, 405}));
  EXPECT_EQ(port.m_nReads, 2);
}

// A button pressed between frames remembers where the drag began: that must be the
// cursor of the moment, not the last frame's.
TEST_F(FrameCursorFixture, BetweenFramesEveryReadAsksThePlatform) {
  Read();
  frame.EndFrame();
  port.m_Cursor = {520, 410};
  EXPECT_EQ(Read(), (MousePoint{520, 410}));
  port.m_Cursor = {530, 415};
  EXPECT_EQ(Read(), (MousePoint{530, 415}));
  EXPECT_EQ(port.m_nReads, 3);
}

// Free look pins the cursor to the window's centre in the mouse step; the camera's step
// after it must pick from where the cursor now is, not from the frame's first reading.
TEST_F(FrameCursorFixture, AWarpForgetsTheReading) {
  Read();
  frame.SetCursorPos({300, 200});
  EXPECT_EQ(port.m_nWarps, 1);
  EXPECT_EQ(Read(), (MousePoint{300, 200}));
  EXPECT_EQ(port.m_nReads, 2);
}

TEST_F(FrameCursorFixture, AnUnreadableCursorIsNotAskedForAgainInTheFrame) {
  port.m_bReadable = false;
  EXPECT_EQ(Read(false), (MousePoint{-1, -1}));
  Read(false);
  EXPECT_EQ(port.m_nReads, 1);
  port.m_bReadable = true;
  frame.EndFrame();
  frame.BeginFrame();
  EXPECT_EQ(Read(), (MousePoint{500, 400}));
}

}  // namespace
