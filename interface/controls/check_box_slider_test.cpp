/*
 * Drives a check box and a slider with mouse messages sent through the window manager, then
 * compares their state, caption and drawn cells. Both controls settle a click on release: the box
 * flips only if the release is inside it, and the slider previews a drag but keeps the new
 * position only if the release is on its steps. Neither is expected to post events, as the tests
 * that drain the queue show. The slider's fixture opens the window itself, while the check box
 * test does so after making its box.
 */
#include "interface/controls/control_test_fixture.h"
#include "interface/controls/ui_control_check_box.h"
#include "interface/controls/ui_control_slider.h"

namespace {

class CheckBoxTest : public ControlTest {};

TEST_F(CheckBoxTest, ANewBoxIsCheckedAndAClickInsideFlipsIt) {
  UIControlCheckBox* p = Manager()->CreateCheckBox(m_pWindow, true);
  ASSERT_TRUE(p->Create(UIS_LEFT | UIS_TOP, {20, 40}, {0, 0, 200, 32}));
  p->SetItemText("Antialiasing");
  Open();
  EXPECT_TRUE(p->IsChecked());
  const int32_t x = p->GetRect().x + 10, y = p->GetRect().y + 10;
  Send(UIMSG_MOUSEMOVE, x, y);
  EXPECT_EQ(p->m_pItemText->m_arrLines[0].m_nColour, 0x9BF2E099u);
  Send(UIMSG_LBUTTONDOWN, x, y);
  // The box is drawn by three elements, one visible at a time: 0 at rest, 1 while pressed, 2 under
  // the cursor. In each, cell 0 is the unchecked picture and cell 1 the checked one.
  EXPECT_TRUE(p->m_pItemBox->GetElement(1)->m_bVisible);
  Send(UIMSG_LBUTTONUP, x, y);
  EXPECT_FALSE(p->IsChecked());
  EXPECT_EQ(p->m_pItemBox->GetElement(2)->m_nCurrentCell, 0);
  EXPECT_TRUE(p->m_pItemBox->GetElement(2)->m_bVisible);
  // Released outside: no change.
  Send(UIMSG_LBUTTONDOWN, x, y);
  Send(UIMSG_LBUTTONUP, 5, 5);
  EXPECT_FALSE(p->IsChecked());
  EXPECT_TRUE(p->m_pItemBox->GetElement(0)->m_bVisible);
  // The box was unchecked before this call, and the result is false although the new state is
  // checked, so it must not be read as the new state.
  EXPECT_FALSE(p->SetCheck(true));
  // The cell changes even on an element that is hidden now, so the right picture is there when a
  // later press shows it.
  EXPECT_EQ(p->m_pItemBox->GetElement(1)->m_nCurrentCell, 1);
  EXPECT_FALSE(p->m_pItemBox->GetElement(1)->m_bVisible);
  EXPECT_TRUE(DrainEvents().empty());
}

class SliderTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    m_pSlider = Manager()->CreateSlider(m_pWindow, true);
    ASSERT_TRUE(m_pSlider->Create(UIS_LEFT | UIS_TOP, {20, 100}, {0, 0}, 50, "Volume"));
    Open();
  }
  std::string Caption() {
    std::string str;
    m_pSlider->m_pItemCaption->GetLineText(0, str);
    return str;
  }
  int32_t StepsX() const { return m_pSlider->m_pItemIndicator->m_nX; }
  // Five pixels below the indicator's top, so that clicks land on the steps and not on their edge.
  int32_t StepsY() const { return m_pSlider->m_pItemIndicator->m_nY + 5; }
  UIControlSlider* m_pSlider = nullptr;
};

TEST_F(SliderTest, FiftyStepsMakeA156PixelSliderStartingAt25) {
  // Fifty steps of 2 pixels make 100, and 28 pixels at each side hold the arrows: 100 + 2 * 28 =
  // 156. The right arrow therefore starts at 28 + 100 = 128.
  EXPECT_EQ(m_pSlider->GetRect().nWidth, 156);
  EXPECT_EQ(m_pSlider->GetPos(), 25);
  EXPECT_EQ(Caption(), "Volume (0-50): 25");
  EXPECT_EQ(m_pSlider->m_pItemIndicator->GetElement(0)->m_nCurrentCell, 0);
  EXPECT_EQ(m_pSlider->m_pItemIndicator->GetElement(1)->m_nCurrentCell, 1);
  // Elements count from 0, so element 25 stands for position 26, the first one above the current
  // 25, and shows a different cell from element 1.
  EXPECT_EQ(m_pSlider->m_pItemIndicator->GetElement(25)->m_nCurrentCell, 3);
  EXPECT_EQ(m_pSlider->m_pButtonIncrease->GetRect().x, m_pSlider->GetRect().x + 128);
}

TEST_F(SliderTest, ClicksAndDragsOnTheStepsSetThePosition) {
  Click(StepsX() + 1, StepsY());  // the first 2 pixels are position 1
  EXPECT_EQ(m_pSlider->GetPos(), 1);
  // A drag previews; a release outside the steps keeps the old position.
  Send(UIMSG_LBUTTONDOWN, StepsX() + 20, StepsY(), UIMK_LBUTTON);
  // An offset of 40 pixels is position 40 / 2 + 1 = 21, whose element is number 20.
  Send(UIMSG_MOUSEMOVE, StepsX() + 40, StepsY(), UIMK_LBUTTON);
  EXPECT_EQ(Caption(), "Volume (0-50): 21");
  EXPECT_EQ(m_pSlider->m_pItemIndicator->GetElement(20)->m_arrCorners[0].nColour, 0xFFFFB428u);
  Send(UIMSG_LBUTTONUP, StepsX() + 40, StepsY() + 200);
  EXPECT_EQ(m_pSlider->GetPos(), 1);
  EXPECT_EQ(Caption(), "Volume (0-50): 1");
  Send(UIMSG_LBUTTONDOWN, StepsX() + 20, StepsY(), UIMK_LBUTTON);
  // No move comes before this release, so its own point decides: 99 / 2 + 1 = 50 in whole numbers,
  // the last step.
  Send(UIMSG_LBUTTONUP, StepsX() + 99, StepsY());
  EXPECT_EQ(m_pSlider->GetPos(), 50);
  EXPECT_TRUE(m_pSlider->m_pButtonIncrease->TestFlags(UIF_DISABLED));
}

TEST_F(SliderTest, TheArrowsStepAndStopAtTheEnds) {
  UIControlButton* pMinus = m_pSlider->m_pButtonDecrease;
  m_pSlider->SetPos(1);
  Click(pMinus->GetRect().x + 5, pMinus->GetRect().y + 5);
  EXPECT_EQ(m_pSlider->GetPos(), 0);
  EXPECT_TRUE(pMinus->TestFlags(UIF_DISABLED));
  EXPECT_EQ(pMinus->GetShownState(), BUTTON_DISABLED);
  // The arrow is disabled at 0, so a second click must not carry the position below it.
  Click(pMinus->GetRect().x + 5, pMinus->GetRect().y + 5);
  EXPECT_EQ(m_pSlider->GetPos(), 0);
  UIControlButton* pPlus = m_pSlider->m_pButtonIncrease;
  Click(pPlus->GetRect().x + 5, pPlus->GetRect().y + 5);
  EXPECT_EQ(m_pSlider->GetPos(), 1);
  EXPECT_FALSE(pMinus->TestFlags(UIF_DISABLED));
  m_pSlider->SetPos(-1);  // compared unsigned: far above the steps
  EXPECT_EQ(m_pSlider->GetPos(), 50);
  EXPECT_TRUE(DrainEvents().empty());
}

}  // namespace
