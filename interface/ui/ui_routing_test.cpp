/*
 * Sends messages through the window manager and checks who hears them, who consumes them and what
 * state is left behind. The first fixture builds a fixed tree of scripted controls that log their
 * names in one shared string, so a single comparison proves both the set and the order of the
 * visits. The second uses a plain control with a hot key and reads the outcome from the event
 * queue and the active bits. Both lean on the base fixture to empty the manager after each test,
 * while the last test works on a queue of its own.
 */
#include <string>
#include <vector>

#include "interface/ui/ui_test_fixture.h"

namespace {

// Has to be cleared before each walk, or the names of an earlier one would stay in front.
std::string s_strCalls;  // the names of the controls that heard a message, in order

// A control that answers every message with a fixed result and notes that it heard it.
class ScriptedControl : public UIControlBase {
 public:
  using UIControlBase::UIControlBase;
  // Logs before it answers, so a control that stops the walk is still in the string.
  int OnMessage(uint32_t, uintptr_t, intptr_t) override {
    s_strCalls += m_strName;
    return m_nAnswer;
  }
  std::string m_strName;
  int m_nAnswer = UI_IGNORED;
};

class RoutingTest : public UITest {
 protected:
  // desktop ─┬─ A (window, active) ─┬─ a1 (active)
  //          │                      └─ a2 (inactive)
  //          ├─ B (window, inactive) ── b1 (active)
  //          └─ P (pane, takes the mouse outside modal windows)
  void SetUp() override {
    UITest::SetUp();
    s_strCalls.clear();
    Manager()->CreateDarkFullScreen();
    // Children are appended in call order, so the pre-order walk is A, a, x, B, b, P. The strings
    // expected in the table depend on this order.
    A = Make(nullptr, "A", UIF_ACTIVE);
    a1 = Make(A, "a", UIF_ACTIVE);
    a2 = Make(A, "x", 0);
    B = Make(nullptr, "B", 0);
    b1 = Make(B, "b", UIF_ACTIVE);
    P = Make(nullptr, "P", UIF_FREE_MOUSE);
  }
  ScriptedControl* Make(UIControlBase* pParent, const char* szName, uint32_t nFlags) {
    auto* p = Manager()->CreateControlOf<ScriptedControl>(pParent, true);
    p->m_strName = szName;
    p->SetFlags(nFlags);
    return p;
  }
  void SetModal(bool bModal) {
    bModal ? Manager()->GetDesktop()->SetFlags(UIF_ACTIVE)
           : Manager()->GetDesktop()->ClearFlags(UIF_ACTIVE);
  }
  ScriptedControl *A, *a1, *a2, *B, *b1, *P;
};

TEST_F(RoutingTest, EachWalkReachesItsControlsAndAnswersByTheirResults) {
  struct Case {
    const char* szWhat;
    bool bModal;
    uint32_t nMsg;
    int nAnswerOfA1;  // the others answer 0
    int nAnswerOfP;
    bool bConsumed;
    const char* szHeard;
  };
  // In the modal rows b is missing although it is active: its parent B is not, and the walk skips
  // B with its whole subtree. P is missing there because it has no active bit.
  const Case cases[] = {
      // Modal: only the active nodes hear, and everything is consumed.
      {"modal click, nobody handles", true, UIMSG_LBUTTONDOWN, 0, 0, true, "Aa"},
      {"modal click, a1 handles", true, UIMSG_LBUTTONDOWN, 1, 0, true, "Aa"},
      {"modal click, a1 consumes", true, UIMSG_LBUTTONDOWN, 2, 0, true, "Aa"},
      {"modal key", true, UIMSG_KEYDOWN, 0, 0, true, "Aa"},
      // Keys without a modal window walk every node; a 1 stops the walk but the key
      // goes on to the game, a 2 keeps it.
      {"key, nobody handles", false, UIMSG_KEYDOWN, 0, 0, false, "AaxBbP"},
      {"key, a1 handles", false, UIMSG_KEYDOWN, 1, 0, false, "Aa"},
      {"key, a1 consumes", false, UIMSG_KEYDOWN, 2, 0, true, "Aa"},
      {"char", false, UIMSG_CHAR, 0, 0, false, "AaxBbP"},
      // Mouse without a modal window: only free-mouse controls, and the walk never stops.
      {"click, pane ignores", false, UIMSG_LBUTTONDOWN, 0, 0, false, "P"},
      {"click, pane handles", false, UIMSG_LBUTTONDOWN, 0, 1, false, "P"},
      {"click, pane consumes", false, UIMSG_LBUTTONDOWN, 0, 2, true, "P"},
      {"kill focus", false, UIMSG_KILLFOCUS, 0, 2, true, "P"},
      {"hit test is no mouse message", false, UIMSG_NCHITTEST, 0, 2, false, ""},
  };
  for (const Case& c : cases) {
    // The cases share one tree, so each sets the modal state, the log and both answers again. A
    // consumed key, for one, leaves the desktop modal for the next case.
    SetModal(c.bModal);
    s_strCalls.clear();
    a1->m_nAnswer = c.nAnswerOfA1;
    P->m_nAnswer = c.nAnswerOfP;
    // In modal and key walks the desktop hears the message first, but it is no ScriptedControl and
    // leaves no letter.
    EXPECT_EQ(Manager()->ProcessMessage(nullptr, c.nMsg, 0, UIMakeLParam(5, 5)), c.bConsumed)
        << c.szWhat;
    EXPECT_EQ(s_strCalls, c.szHeard) << c.szWhat;
  }
}

// The answer 2 ends the key walk with bModal set, and the end of ProcessMessage then puts the
// active bit on the desktop and starts the fade.
TEST_F(RoutingTest, AConsumedKeyTurnsTheDesktopModalAndFadesTheOverlayIn) {
  a1->m_nAnswer = UI_CONSUMED;
  EXPECT_TRUE(Manager()->ProcessMessage(nullptr, UIMSG_KEYDOWN, 'X', 0));
  EXPECT_TRUE(Manager()->IsModalActive());
  UIElementAnimated* pOverlay = Manager()->GetDesktop()->m_pItemDarkFullScreen;
  EXPECT_TRUE(pOverlay->m_bVisible);
  EXPECT_EQ(pOverlay->m_nMotionMode, MOTION_FADE);
  // No frame has run since the key, so the whole fade time is still left.
  EXPECT_FLOAT_EQ(pOverlay->m_fRemaining, UI_OVERLAY_FADE_SECONDS);
  EXPECT_EQ(pOverlay->m_fTo, 1.0f);
}

// Release leaves a null desktop, so ProcessMessage has to return before it reads the desktop's
// flags and IsModalActive has to test the pointer. TearDown then releases the empty manager once
// more.
TEST_F(RoutingTest, AnEmptyTreeTakesNothing) {
  Manager()->Release();
  EXPECT_FALSE(Manager()->ProcessMessage(nullptr, UIMSG_KEYDOWN, 13, 0));
  EXPECT_FALSE(Manager()->IsModalActive());
}

class HotKeyTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Manager()->CreateDarkFullScreen();
    m_pWindow = Manager()->CreateControl(nullptr, true);
    m_pWindow->Create(UIS_HCENTER | UIS_VCENTER, {}, {0, 0, 100, 100});
    // The id comes back as the code of the posted event.
    m_pWindow->SetID(12);
    m_pWindow->SetHotKey(0x70);
    // Hidden from the start, so a test can tell whether the hot key itself shows the window.
    m_pWindow->SetVisible(false);
  }
  UIControlBase* m_pWindow = nullptr;
};

TEST_F(HotKeyTest, AWindowsHotKeyPostsItsOpeningAndTurnsTheDesktopModal) {
  EXPECT_TRUE(Manager()->ProcessMessage(nullptr, UIMSG_KEYDOWN, 0x70, 0));
  EXPECT_TRUE(Manager()->IsModalActive());
  // Read as kind 1, code 12 (the window's id) and parameter 0.
  EXPECT_EQ(DrainEvents(), std::vector<std::string>{"1:12:0"});
  // The window itself is shown by the interface when it drains the queue, not here.
  EXPECT_FALSE(m_pWindow->IsVisible());
}

TEST_F(HotKeyTest, TheHotKeyOpensNothingWhenItShouldNot) {
  struct Case {
    const char* szWhat;
    uint32_t nMsg;
    uintptr_t nKey;
    bool bGameOver, bModal, bWindowActive;
  };
  const Case cases[] = {
      {"another key", UIMSG_KEYDOWN, 0x71, false, false, false},
      {"a character", UIMSG_CHAR, 0x70, false, false, false},
      {"game over", UIMSG_KEYDOWN, 0x70, true, false, false},
      {"a modal window is open", UIMSG_KEYDOWN, 0x70, false, true, false},
      {"the window is open already", UIMSG_KEYDOWN, 0x70, false, false, true},
  };
  for (const Case& c : cases) {
    // The lambda refers to this pass's case; the next pass replaces it, and Release in TearDown
    // drops the last one.
    Manager()->SetGameOverQuery([&] { return c.bGameOver; });
    // Both bits are written in every pass, so nothing carries over and each row has a single
    // reason for the refusal.
    c.bModal ? Manager()->GetDesktop()->SetFlags(UIF_ACTIVE)
             : Manager()->GetDesktop()->ClearFlags(UIF_ACTIVE);
    c.bWindowActive ? m_pWindow->SetFlags(UIF_ACTIVE) : m_pWindow->ClearFlags(UIF_ACTIVE);
    // Asks the window directly. Through ProcessMessage the modal row would skip the inactive
    // window and consume the key, which would say nothing about the window's own answer.
    EXPECT_EQ(m_pWindow->OnMessage(c.nMsg, c.nKey, 0), UI_IGNORED) << c.szWhat;
    EXPECT_TRUE(DrainEvents().empty()) << c.szWhat;
  }
}

TEST_F(HotKeyTest, ShowModalHidesTheOtherOpenWindowAndCloseFadesTheOverlayOut) {
  UIControlBase* pOther = Manager()->CreateControl(nullptr, true);
  Manager()->ShowModal(pOther);
  EXPECT_TRUE(pOther->TestFlags(UIF_ACTIVE) && pOther->IsVisible());
  // The desktop is already modal here; HideModalWindows takes the active bit and the visibility
  // from pOther before m_pWindow gets them.
  Manager()->ShowModal(m_pWindow);
  EXPECT_FALSE(pOther->TestFlags(UIF_ACTIVE) || pOther->IsVisible());
  EXPECT_TRUE(m_pWindow->TestFlags(UIF_ACTIVE) && m_pWindow->IsVisible());
  Manager()->CloseWindow(m_pWindow);
  EXPECT_FALSE(Manager()->IsModalActive());
  EXPECT_FALSE(m_pWindow->IsVisible());
  UIElementAnimated* pOverlay = Manager()->GetDesktop()->m_pItemDarkFullScreen;
  // Closing fades from 1 to 0 and hides only at the end; hiding at once would cut the fade off.
  EXPECT_TRUE(pOverlay->m_bHideAtEnd);
  EXPECT_EQ(pOverlay->m_fTo, 0.0f);
}

TEST_F(HotKeyTest, TreeQuestionsAnswerForTheDesktopWindowsAndStrangers) {
  UIControlBase* pChild = Manager()->CreateControl(m_pWindow, false);
  UIControlBase* pGrandChild = Manager()->CreateControl(pChild, true);
  UIControlBase* pDesktop = Manager()->GetDesktop();
  // Never inserted, so the tree cannot find it and both getters hand back their argument.
  UIControlBase stranger(nullptr);
  EXPECT_EQ(Manager()->GetTopLevelWindow(pGrandChild), m_pWindow);
  EXPECT_EQ(Manager()->GetTopLevelWindow(m_pWindow), m_pWindow);
  EXPECT_EQ(Manager()->GetTopLevelWindow(pDesktop), pDesktop);
  EXPECT_EQ(Manager()->GetTopLevelWindow(&stranger), &stranger);
  EXPECT_EQ(Manager()->GetParentWindow(pGrandChild), pChild);
  EXPECT_EQ(Manager()->GetParentWindow(m_pWindow), pDesktop);
  EXPECT_EQ(Manager()->GetParentWindow(pDesktop), pDesktop);
  EXPECT_EQ(Manager()->GetParentWindow(&stranger), &stranger);
  // The child shares the hidden window's group; the grandchild's own group is visible.
  EXPECT_FALSE(Manager()->IsShown(pGrandChild));
  // Showing the window is enough: nothing else on the way up to the desktop is hidden.
  m_pWindow->SetVisible(true);
  EXPECT_TRUE(Manager()->IsShown(pGrandChild));
}

TEST(UIEventQueue, EventsComeOutInOrderAndAnEmptyQueueLeavesTheRecord) {
  UIEventQueue queue;
  // The nines would reveal a failed Pop that wrote to the record.
  UIEvent event(9, 9, 9);
  EXPECT_FALSE(queue.Pop(event));
  EXPECT_EQ(event.m_nKind, 9);
  UIEvent withText(UIEVENT_EDIT_ENTER, 35);
  withText.m_strText = "hello";
  queue.Post(UIEvent(UIEVENT_WINDOW_BUTTON, 30, 7));
  queue.Post(withText);
  // ASSERT, because the checks below mean nothing if no record was popped.
  ASSERT_TRUE(queue.Pop(event));
  EXPECT_EQ(event.m_nCode, 30);
  EXPECT_EQ(event.m_nParam, 7);
  ASSERT_TRUE(queue.Pop(event));
  EXPECT_EQ(event.m_strText, "hello");
  // Two posts and two pops leave the queue empty again.
  EXPECT_FALSE(queue.Pop(event));
}

}  // namespace
