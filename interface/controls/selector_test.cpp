/*
 * Checks the selector, which shows one entry of a list between two arrow buttons. The arrows stop
 * at the first and last entry and are disabled there, while a press on the text steps on and wraps
 * around. Make adds the entries before the test opens the window, and Shown reads the drawn text,
 * so a selection that changed without being redrawn would be noticed.
 */
#include "interface/controls/control_test_fixture.h"
#include "interface/controls/ui_control_selector.h"

namespace {

class SelectorTest : public ControlTest {
 protected:
  UIControlSelector* Make(std::initializer_list<const char*> entries) {
    UIControlSelector* p = Manager()->CreateSelector(m_pWindow, true);
    EXPECT_TRUE(p->Create(UIS_LEFT | UIS_TOP, {20, 60}, 12));
    for (const char* sz : entries) p->AddItem(sz);
    return p;
  }
  static std::string Shown(const UIControlSelector& p) {
    std::string str;
    p.m_pItemText->GetLineText(0, str);
    return str;
  }
  void ClickArrow(UIControlButton* pArrow) {
    // The arrows are 16 pixels wide, so 8 pixels in is their middle.
    Click(pArrow->GetRect().x + 8, pArrow->GetRect().y + 8);
  }
};

TEST_F(SelectorTest, ArrowsStopAtTheEndsAndTheTextWraps) {
  UIControlSelector* p = Make({"800x600", "1024x768", "1280x1024"});
  Open();
  EXPECT_EQ(p->GetCurSel(), 0);
  EXPECT_EQ(Shown(*p), "800x600");
  EXPECT_TRUE(p->m_pButtonPrevious->TestFlags(UIF_DISABLED));
  // Twelve cells of 16 pixels make the width of 192; the arrow is 16 wide and ends 5 pixels before
  // the right edge.
  EXPECT_EQ(p->m_pButtonNext->GetRect().x, p->GetRect().x + 192 - 5 - 16);
  ClickArrow(p->m_pButtonNext);
  ClickArrow(p->m_pButtonNext);
  EXPECT_EQ(p->GetCurSel(), 2);
  EXPECT_TRUE(p->m_pButtonNext->TestFlags(UIF_DISABLED));
  ClickArrow(p->m_pButtonNext);  // disabled: nothing
  EXPECT_EQ(p->GetCurSel(), 2);
  const int32_t x = p->m_pItemText->m_nX + 10, y = p->m_pItemText->m_nY + 5;
  // The press alone moves the selection, with no release needed: from the last entry, 2, it wraps
  // to 0.
  Send(UIMSG_LBUTTONDOWN, x, y);
  EXPECT_EQ(p->GetCurSel(), 0);
  EXPECT_EQ(Shown(*p), "800x600");
  Send(UIMSG_MOUSEMOVE, x, y);
  EXPECT_EQ(p->m_pItemText->m_arrLines[0].m_nColour, 0xC3CDCDCDu);
  EXPECT_EQ(p->m_pItemBorder->GetElement(3)->m_arrCorners[0].nColour, 0xFFE9D7B4u);
  // An index past the end is clamped to the last entry.
  p->SetCurSel(7);
  EXPECT_EQ(p->GetCurSel(), 2);
  EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(SelectorTest, AnEmptySelectorShowsNothingWithBothArrowsDisabled) {
  UIControlSelector* p = Make({});
  Open();
  EXPECT_EQ(p->GetCurSel(), -1);
  EXPECT_EQ(Shown(*p), "");
  EXPECT_TRUE(p->m_pButtonPrevious->TestFlags(UIF_DISABLED));
  EXPECT_TRUE(p->m_pButtonNext->TestFlags(UIF_DISABLED));
  // With no entries there is nothing to wrap to, so the selection must stay at -1.
  Send(UIMSG_LBUTTONDOWN, p->m_pItemText->m_nX + 10, p->m_pItemText->m_nY + 5);
  EXPECT_EQ(p->GetCurSel(), -1);
  EXPECT_EQ(p->m_pItemBorder->GetElement(0)->m_nCurrentCell, 0);
  EXPECT_EQ(p->m_pItemBorder->GetElement(5)->m_nCurrentCell, 1);
  // The border's twelve elements use three cells: 0 at the left end, 1 between and 2 at the right
  // end.
  EXPECT_EQ(p->m_pItemBorder->GetElement(11)->m_nCurrentCell, 2);
}

}  // namespace
