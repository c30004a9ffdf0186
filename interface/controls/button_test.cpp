/*
 * Drives buttons with mouse and key messages and compares their shown state, their geometry and
 * the events they post. Most messages go through the window manager; a few go straight to the
 * button to test its own checks. A test makes its buttons first and then calls Open, which shows
 * the window and lays it out, so screen positions are read after that. Posted events come back as
 * text, in which "2:30:113" ends with the button's ID 30 and its parameter 'q', which is 113.
 */
#include "interface/controls/control_test_fixture.h"
#include "interface/controls/ui_control_button.h"

namespace {

class ButtonTest : public ControlTest {
 protected:
  // The defaults give a centred button 100 pixels below the window's top. The active bit is set
  // last, because a button without it ignores the messages these tests send.
  UIControlButton* Make(bool bIcon = false, ScreenRect rect = {0, 0, 128, 45},
                        int32_t nScheme = 0) {
    UIControlButton* p = Manager()->CreateButton(m_pWindow, true);
    p->SetColorScheme(nScheme);
    EXPECT_TRUE(p->Create(UIS_HCENTER | UIS_TOP, bIcon, {0, 100}, rect, {128, 64}));
    p->SetID(30);
    p->SetEventParam('q');
    p->SetText("Exit");
    p->SetFlags(UIF_ACTIVE);
    return p;
  }
};

// The window is at (312, 234); the button at (448, 334), 128 x 45.
TEST_F(ButtonTest, AClickInsidePostsOnceAndShowsEachStateOnTheWay) {
  UIControlButton* p = Make();
  Open();
  // Centred in the window: 312 + (400 - 128) / 2 = 448.
  ASSERT_EQ(p->GetRect().x, 448);
  struct Step {
    uint32_t nMsg;
    int32_t x, y;
    int32_t nState;
  };
  // The states depend on the steps before them: the same kind of move gives hover before the press
  // and pressed after it. The release at (501, 351) is still inside, so it returns to hover, and
  // only the move to x = 900 gives normal.
  const Step steps[] = {
      {UIMSG_MOUSEMOVE, 500, 350, BUTTON_HOVER},   {UIMSG_LBUTTONDOWN, 500, 350, BUTTON_PRESSED},
      {UIMSG_MOUSEMOVE, 501, 351, BUTTON_PRESSED}, {UIMSG_LBUTTONUP, 501, 351, BUTTON_HOVER},
      {UIMSG_MOUSEMOVE, 900, 351, BUTTON_NORMAL},
  };
  for (const Step& s : steps) {
    EXPECT_TRUE(Send(s.nMsg, s.x, s.y, UIMK_LBUTTON));
    EXPECT_EQ(p->GetShownState(), s.nState) << s.nMsg;
    EXPECT_TRUE(p->m_pItemButtonStates->GetElement(s.nState)->m_bVisible);
  }
  // One event for the whole sequence: the press and the moves post nothing.
  EXPECT_EQ(DrainEvents(), std::vector<std::string>{"2:30:113"});
}

TEST_F(ButtonTest, PressedInsideAndReleasedOutsidePostsNothing) {
  UIControlButton* p = Make();
  Open();
  Send(UIMSG_LBUTTONDOWN, 500, 350);
  // The point is outside the button and even outside the window, yet the button has to learn of
  // the release, or it would stay pressed and keep the mouse captured.
  Send(UIMSG_LBUTTONUP, 10, 10);
  EXPECT_TRUE(DrainEvents().empty());
  EXPECT_EQ(p->GetShownState(), BUTTON_NORMAL);
  EXPECT_FALSE(p->TestFlags(UIF_CAPTURED));
}

TEST_F(ButtonTest, TheHotKeyPostsOnlyWhileItsWindowIsTheOpenModalOne) {
  UIControlButton* p = Make();
  p->SetHotKey(UIKEY_RETURN);
  Manager()->UpdateLayout();
  // Not open: the key walk reaches the button, which leaves the key alone.
  EXPECT_FALSE(Key(UIKEY_RETURN));
  EXPECT_TRUE(DrainEvents().empty());
  Open();
  EXPECT_TRUE(Key(UIKEY_RETURN));
  EXPECT_EQ(DrainEvents(), std::vector<std::string>{"2:30:113"});
  // Another window is open: this one lost its active bit and the walk skips it.
  Manager()->ShowModal(Manager()->CreateControl(nullptr, true));
  // The key counts as handled although the button did not take it, so the result alone proves
  // nothing; the empty event list does.
  EXPECT_TRUE(Key(UIKEY_RETURN));
  EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(ButtonTest, AButtonWithoutTheActiveBitIgnoresEverything) {
  UIControlButton* p = Make();
  Open();
  p->SetDisabled(true);
  // Sent straight to the button, past the manager's routing, so that the button's own test of its
  // flags is what refuses the message.
  EXPECT_EQ(p->OnMessage(UIMSG_LBUTTONDOWN, 0, UIMakeLParam(500, 350)), UI_IGNORED);
  EXPECT_EQ(p->GetShownState(), BUTTON_DISABLED);
  p->SetDisabled(false);
  // Compares the whole flag word: enabling must bring back the active bit and leave no disabled or
  // other bit behind.
  EXPECT_EQ(p->m_nFlags, uint32_t(UIF_ACTIVE));
  EXPECT_EQ(p->OnMessage(UIMSG_LBUTTONDOWN, 0, UIMakeLParam(500, 350)), UI_HANDLED);
}

TEST_F(ButtonTest, IconsWidenTheButtonAndSquaresSinkEvenly) {
  UIControlButton* pIcon = Make(true, {0, 0, 128, 32}, 5);
  UIControlButton* pSquare = Make(false, {0, 0, 64, 64}, -1);
  UIControlButton* pWide = Make(false, {0, 0, 128, 45}, 1);
  Open();
  // The icon adds 32 pixels to the width asked for, 128 + 32 = 160, and the caption below starts
  // after those 32 pixels.
  EXPECT_EQ(pIcon->GetRect().nWidth, 160);
  // Schemes out of range are clamped: 5 becomes 2 here, and -1 becomes 0 for the square button.
  EXPECT_EQ(pIcon->m_nColorSheme, 2);
  EXPECT_EQ(pSquare->m_nColorSheme, 0);
  const UIElement* pCaption = pIcon->m_pItemButtonStates->GetElement(BUTTON_NORMAL);
  EXPECT_EQ(pCaption->m_nX, pIcon->GetRect().x + 32);
  EXPECT_EQ(pCaption->m_arrCorners[0].nColour, 0xFFC8C8C8u);
  // Pressed: inset by (2, 2) when square, by (3, 1) otherwise; the text moves up with it.
  const UIElement* pSquarePressed = pSquare->m_pItemButtonStates->GetElement(BUTTON_PRESSED);
  EXPECT_EQ(pSquarePressed->m_arrCorners[0].x - float(pSquare->GetRect().x), 2.0f);
  EXPECT_EQ(pSquarePressed->m_arrCorners[0].y - float(pSquare->GetRect().y), 2.0f);
  const UIElement* pWidePressed = pWide->m_pItemButtonStates->GetElement(BUTTON_PRESSED);
  // Corner 1 is on the right side, so the inset of 3 counts back from the width: 128 - 3 = 125.
  EXPECT_EQ(pWidePressed->m_arrCorners[1].x - float(pWide->GetRect().x), 125.0f);
  EXPECT_EQ(pWidePressed->m_arrLines[0].m_nY, pWide->GetRect().y - 1);
  EXPECT_EQ(pWidePressed->m_arrLines[0].m_nColour, 0x6991B491u);
  EXPECT_EQ(pIcon->m_pItemIconStates->GetElement(BUTTON_PRESSED)->m_arrCorners[0].x,
            float(pIcon->GetRect().x + 1 + 4));
}

TEST_F(ButtonTest, ANotifyingArrowTellsItsParentInsteadOfPosting) {
  // Keeps the number that reaches OnChildNotify so the test can read it. The inherited
  // constructors let CreateControlOf build it like any other control.
  struct Parent : UIControlBase {
    using UIControlBase::UIControlBase;
    void OnChildNotify(int32_t nId) override { m_nNotified = nId; }
    int32_t m_nNotified = 0;
  };
  auto* pParent = Manager()->CreateControlOf<Parent>(m_pWindow, true);
  pParent->Create(UIS_LEFT | UIS_TOP, {}, {0, 0, 100, 30});
  pParent->SetFlags(UIF_ACTIVE);
  UIControlButton* pArrow = Manager()->CreateButton(pParent, true);
  pArrow->Create(UIS_LEFT | UIS_TOP, false, {}, {0, 0, 28, 28}, {32, 32});
  pArrow->SetFlags(UIF_ACTIVE);
  // From here a click hands the number 2 to the parent control, so the arrow must be a child of
  // pParent and not of the window.
  pArrow->SetNotifyParent(2);
  Open();
  Click(pArrow->GetRect().x + 5, pArrow->GetRect().y + 5);
  EXPECT_EQ(pParent->m_nNotified, 2);
  EXPECT_TRUE(DrainEvents().empty());
}

}  // namespace
