/*
 * Checks how a scroll bar turns pointer positions into thumb offsets and positions from 1 to 100,
 * and whom it tells. With a listener attached, positions go to it; without one they are posted as
 * events ending in the bar's ID and the position. The fixture makes an active bar, opens the
 * window and keeps the bar's top, so the tests can give heights relative to it.
 */
#include "interface/controls/control_test_fixture.h"
#include "interface/controls/ui_control_scroll_bar.h"

namespace {

// Writes the calls into one string, so a comparison checks their order and also that no other call
// came.
class RecordingListener : public UIScrollListener {
 public:
  void BeginDrag() override { m_strLog += "begin "; }
  void EndDrag() override { m_strLog += "end "; }
  void SetPosition(int32_t n) override { m_strLog += std::to_string(n) + " "; }
  std::string m_strLog;
};

// A bar 82 pixels high: its track is 60 pixels.
class ScrollBarTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    m_pBar = Manager()->CreateScrollBar(m_pWindow, true);
    ASSERT_TRUE(m_pBar->Create(UIS_RIGHT | UIS_TOP, {10, 20}, 82));
    m_pBar->SetFlags(UIF_ACTIVE);
    Open();
    m_nX = m_pBar->GetRect().x + 6;
    m_nTop = m_pBar->GetRect().y;
  }
  int32_t ThumbOffset() const { return m_pBar->m_pItemThumb->m_nY - m_nTop; }
  UIControlScrollBar* m_pBar = nullptr;
  RecordingListener m_Listener;
  int32_t m_nX = 0, m_nTop = 0;
};

TEST_F(ScrollBarTest, PositionsPlaceTheThumbAlongTheTrack) {
  // The offset is (position - 1) * 60 / 99, rounded: 50 gives 29.7 and so 30. Positions outside 1
  // to 100 are clamped, as 0 and 250 show.
  const std::pair<int32_t, int32_t> cases[] = {{1, 0}, {100, 60}, {50, 30}, {0, 0}, {250, 60}};
  for (auto [nPos, nOffset] : cases) {
    m_pBar->SetPos(nPos);
    EXPECT_EQ(ThumbOffset(), nOffset) << nPos;
  }
}

TEST_F(ScrollBarTest, ATrackClickJumpsTheThumbAndTellsOnlyTheListener) {
  m_pBar->SetListener(&m_Listener);
  m_pBar->SetID(40);
  EXPECT_TRUE(Send(UIMSG_LBUTTONDOWN, m_nX, m_nTop + 40));
  // The thumb is centred on the pointer: the track leaves 82 - 60 = 22 pixels for it, and 40 - 11
  // = 29.
  EXPECT_EQ(ThumbOffset(), 29);
  // The position comes from the pointer and not from the thumb: 40 * 99 / 60 + 1 = 67. The log has
  // no "begin", so a track click does not announce a drag.
  EXPECT_EQ(m_Listener.m_strLog, "67 ");
  Send(UIMSG_LBUTTONUP, m_nX, m_nTop + 40);
  // A click far below the track still reports the last position.
  m_Listener.m_strLog.clear();
  Send(UIMSG_LBUTTONDOWN, m_nX, m_nTop + 82);
  EXPECT_EQ(m_Listener.m_strLog, "100 ");
  EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(ScrollBarTest, DraggingMovesTheThumbWithinTheTrackAndStopsFarBeside) {
  m_pBar->SetID(40);  // no listener: positions are posted
  m_pBar->SetPos(1);
  // The press is on the thumb, 5 pixels below its top, and the drag keeps that distance: the move
  // to 35 puts the thumb at 30.
  Send(UIMSG_LBUTTONDOWN, m_nX, m_nTop + 5, UIMK_LBUTTON);
  EXPECT_TRUE(m_pBar->TestFlags(UIF_CAPTURED));
  Send(UIMSG_MOUSEMOVE, m_nX, m_nTop + 35, UIMK_LBUTTON);
  EXPECT_EQ(ThumbOffset(), 30);
  Send(UIMSG_MOUSEMOVE, m_nX, m_nTop + 500, UIMK_LBUTTON);  // far below: beside the bar
  EXPECT_EQ(ThumbOffset(), 30);
  Send(UIMSG_MOUSEMOVE, m_nX, m_nTop + 86, UIMK_LBUTTON);  // within 5 pixels: clamped
  EXPECT_EQ(ThumbOffset(), 60);
  Send(UIMSG_MOUSEMOVE, m_nX + 40, m_nTop + 40, UIMK_LBUTTON);
  EXPECT_EQ(ThumbOffset(), 60);
  EXPECT_TRUE(m_pBar->TestFlags(UIF_CAPTURED));
  Send(UIMSG_LBUTTONUP, m_nX, m_nTop + 70);
  EXPECT_FALSE(m_pBar->TestFlags(UIF_CAPTURED));
  // Offset 30 gives 30 * 99 / 60 = 49.5, rounded to 50, plus 1. The two moves beside the bar and
  // the release post nothing.
  EXPECT_EQ(DrainEvents(), (std::vector<std::string>{"6:40:51", "6:40:100"}));
}

TEST_F(ScrollBarTest, ADisabledBarHidesItsThumbAndHearsNothing) {
  m_pBar->Enable(false);
  EXPECT_FALSE(m_pBar->m_pItemThumb->m_bVisible);
  EXPECT_EQ(m_pBar->OnMessage(UIMSG_LBUTTONDOWN, 0, UIMakeLParam(m_nX, m_nTop + 5)), UI_IGNORED);
  m_pBar->Enable(true);
  EXPECT_TRUE(m_pBar->m_pItemThumb->m_bVisible);
}

TEST_F(ScrollBarTest, WithoutItsTextureTheBarHasNoThumbAndIgnoresAll) {
  struct NoThumb : StubUIResources {
    RenderResource* GetTexture(const std::string&) override { return nullptr; }
  } noThumb;
  // Must come before the new bar is created, since the texture is asked for while the bar is
  // built.
  UIResourceSource::Install(&noThumb);
  UIControlScrollBar* p = Manager()->CreateScrollBar(m_pWindow, true);
  EXPECT_TRUE(p->Create(UIS_LEFT | UIS_TOP, {}, 82));
  EXPECT_EQ(p->m_pItemThumb, nullptr);
  p->SetPos(50);
  EXPECT_EQ(
      p->OnMessage(UIMSG_LBUTTONDOWN, 0, UIMakeLParam(p->GetRect().x + 2, p->GetRect().y + 2)),
      UI_IGNORED);
  // noThumb is a local object, so the shared source must stop pointing to it before the test ends.
  UIResourceSource::Install(&m_Resources);
}

}  // namespace
