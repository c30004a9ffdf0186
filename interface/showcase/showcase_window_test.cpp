/*
 * Plays mouse and key messages through the window manager into a showcase window and checks what
 * its controls then hold. The fixture builds, lays out and shows the window before each test.
 * ClickAt turns a point inside a control into three messages for Send, which passes each one on
 * and drains the resulting events into the window, so a check can follow directly.
 */
#include "interface/showcase/showcase_window.h"

#include "interface/ui/ui_test_fixture.h"

namespace {

class ShowcaseTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Manager()->CreateDarkFullScreen();
    ASSERT_TRUE(m_Window.Create());
    // Layout must run before any click, because ClickAt aims by the controls' final rectangles.
    Manager()->UpdateLayout();
    Manager()->ShowModal(m_Window.GetMainWindow());
  }
  void Drain() {
    UIEvent event;
    while (Manager()->PopEvent(event)) m_Window.HandleEvent(event);
  }
  void Send(uint32_t nMsg, uintptr_t wParam, int32_t x = 0, int32_t y = 0) {
    // With the modal window open, each message sent is expected to be kept by the interface.
    EXPECT_TRUE(Manager()->ProcessMessage(nullptr, nMsg, wParam, UIMakeLParam(x, y)));
    Drain();
  }
  void ClickAt(const UIControlBase& control, int32_t dx, int32_t dy) {
    const ScreenRect rect = control.GetRect();
    for (uint32_t nMsg : {UIMSG_MOUSEMOVE, UIMSG_LBUTTONDOWN, UIMSG_LBUTTONUP})
      Send(nMsg, UIMK_LBUTTON, rect.x + dx, rect.y + dy);
  }
  ShowcaseWindow m_Window;
};

// The player's session of the screen test, played as messages.
TEST_F(ShowcaseTest, APlayersClicksAndKeysChangeEveryControl) {
  EXPECT_EQ(m_Window.Describe(), "clicks=0 checked=0 slider=25 selector=0 edit=|");
  ClickAt(*m_Window.m_pButton, 20, 20);
  ClickAt(*m_Window.m_pCheckBox, 10, 10);
  // A click 107 pixels from the slider's left edge is expected to take it from 25 to 40.
  ClickAt(*m_Window.m_pSlider, 28 + 79, 25);
  ClickAt(*m_Window.m_pSelector, 20, 10);
  ClickAt(*m_Window.m_pEdit, 10, 10);
  for (char ch : std::string("hello")) Send(UIMSG_CHAR, uint8_t(ch));
  EXPECT_EQ(m_Window.Describe(), "clicks=1 checked=1 slider=40 selector=1 edit=hello|");
  Send(UIMSG_KEYDOWN, UIKEY_RETURN);
  EXPECT_EQ(m_Window.m_pList->m_arrLines[4].GetText(), "Button pressed 1");
  EXPECT_EQ(m_Window.m_pList->m_arrLines[5].GetText(), "You: hello");
  EXPECT_EQ(m_Window.m_pList->m_arrLines[5].m_nColour, 0xFFFFE070u);
  EXPECT_EQ(m_Window.m_pEdit->GetText(), "");
}

TEST_F(ShowcaseTest, TheWrappedTextFillsTwoLinesOfItsElement) {
  std::string strFirst, strSecond;
  m_Window.m_pItemWrapped->GetLineText(0, strFirst);
  m_Window.m_pItemWrapped->GetLineText(1, strSecond);
  EXPECT_EQ(strFirst.size(), 52u);  // 416 pixels of 8-pixel characters
  EXPECT_EQ(strFirst, "Every click and key reaches the window manager first");
  // The break falls where the width runs out, not at a blank: the 53rd character, the semicolon,
  // opens the second line.
  EXPECT_EQ(strSecond.substr(0, 8), "; while ");
}

}  // namespace
