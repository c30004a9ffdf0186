/*
 * Runs the pane on "NEXT ROUND" with a fake host and a view whose busy flag the tests switch.
 */
#include <gtest/gtest.h>

#include "interface/panes/fake_pane_host.h"
#include "interface/panes/pane_text.h"
#include "interface/ui/ui_element_motion.h"
#include "interface/ui/ui_test_fixture.h"

namespace {

class FakeView : public PaneTextHost {
 public:
  bool IsViewBusy() const override { return bBusy; }
  bool bBusy = false;
};

class PaneTextTest : public UITest {
 protected:
  FakePaneHost m_host;
  FakeView m_view;
  PaneText m_pane{m_host, m_view, "NEXT ROUND"};
};

TEST_F(PaneTextTest, BlankKeepsItsPlaceAndMakesNoLetter) {
  m_pane.Create();
  ASSERT_EQ(m_pane.m_arrLetters.size(), 9u);
  std::vector<int32_t> arrX;
  for (UIElementAnimated* pLetter : m_pane.m_arrLetters) arrX.push_back(pLetter->m_nX);
  // The blank has index 4, so 80 is missing and the next letter stands at 100.
  EXPECT_EQ(arrX, (std::vector<int32_t>{0, 20, 40, 60, 100, 120, 140, 160, 180}));
  EXPECT_FLOAT_EQ(m_pane.m_arrLetters.front()->m_fDuration, 0.5f);
  EXPECT_FALSE(m_pane.IsVisible());
}

TEST_F(PaneTextTest, ShowsForTwentySecondsOrUntilTheBoardMoves) {
  m_pane.Create();
  m_pane.Popup(0);
  EXPECT_TRUE(m_pane.IsVisible());
  EXPECT_TRUE(m_pane.m_bActive);
  m_pane.Update();
  EXPECT_TRUE(m_pane.IsVisible());
  m_view.bBusy = true;
  m_pane.Update();
  EXPECT_FALSE(m_pane.IsVisible());
  EXPECT_FALSE(m_pane.m_bActive);
  // Still busy, the view would hide the pane again on the first Update after Popup.
  m_view.bBusy = false;
  m_pane.Popup(0);
  // The counts fit a frame step of about 0.1 s: 199 steps use 19.9 s. The second of the two later
  // updates allows for rounding in the repeated subtraction.
  for (int i = 0; i < 199; ++i) m_pane.Update();
  EXPECT_TRUE(m_pane.IsVisible());
  m_pane.Update();
  m_pane.Update();
  EXPECT_FALSE(m_pane.IsVisible());
}

}  // namespace
