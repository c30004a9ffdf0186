/*
 * Checks the settings window over properties kept in a memory store: its state on opening, the
 * places of its controls and how Update refills them. Control positions are read only after the
 * window is shown and laid out.
 */
#include <gtest/gtest.h>

#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"
#include "interface/controls/ui_control_check_box.h"
#include "interface/controls/ui_control_selector.h"
#include "interface/controls/ui_control_slider.h"
#include "interface/panes/gui_window_settings.h"
#include "interface/ui/ui_test_fixture.h"

namespace {

class SettingsWindowTest : public UITest {
 protected:
  // The order of these members matters: the properties take the store's address and the window
  // takes the properties, so each is built after what it uses and destroyed before it.
  MemoryStore m_store;
  GameProperty m_properties{&m_store};
  GuiWindowSettings m_window{m_properties};
};

TEST_F(SettingsWindowTest, OpensWithTheDefaults) {
  ASSERT_TRUE(m_window.Create());
  EXPECT_FALSE(m_window.m_pWndMain->IsVisible());
  ASSERT_EQ(m_window.m_arrCheckBoxes.size(), 3u);
  for (UIControlCheckBox* pBox : m_window.m_arrCheckBoxes) EXPECT_TRUE(pBox->IsChecked());
  EXPECT_EQ(m_window.m_pSlider->GetPos(), 15);
  EXPECT_EQ(m_window.m_pResolutionSelector->GetCurSel(), 0);
  EXPECT_EQ(m_window.m_pCameraSelector->GetCurSel(), 2);
  EXPECT_FALSE(m_window.m_pAntialias->IsChecked());
  EXPECT_TRUE(m_window.m_pHiQuality->IsChecked());
  std::vector<uint32_t> arrValues;
  EXPECT_TRUE(m_window.GetCheckBoxStates(arrValues));
  // The three check boxes come first and the slider's position last.
  EXPECT_EQ(arrValues, (std::vector<uint32_t>{1, 1, 1, 15}));
  EXPECT_EQ(m_window.GetHiQuality(), 1);
  EXPECT_EQ(m_window.GetAntialias(), 0);
}

TEST_F(SettingsWindowTest, ControlsAreLaidOutDownTheLeftPanel) {
  ASSERT_TRUE(m_window.Create());
  Manager()->ShowModal(m_window.m_pWndMain);
  Manager()->UpdateLayout();
  // Offsets from the window's own corner, so the expected numbers do not depend on where it is
  // placed on the screen.
  const int32_t x0 = m_window.m_pWndMain->m_nX, y0 = m_window.m_pWndMain->m_nY;
  EXPECT_EQ(m_window.m_pWndMain->m_nWidth, 480);
  EXPECT_EQ(m_window.m_pWndMain->m_nHeight, 624);
  EXPECT_EQ(m_window.m_arrCheckBoxes[2]->m_nY - y0, 145);
  EXPECT_EQ(m_window.m_pSlider->m_nY - y0, 185);
  EXPECT_EQ(m_window.m_pCameraSelector->m_nY - y0, 257);
  EXPECT_EQ(m_window.m_pHiQuality->m_nX - x0, 261);
}

TEST_F(SettingsWindowTest, ReflectsStoredSettingsEachTimeItIsFilled) {
  ASSERT_TRUE(m_window.Create());
  // Changed on the control alone, so Update puts the 2 from the properties back.
  m_window.m_pCameraSelector->SetCurSel(1);
  m_properties.SetValue(1, PROP_LOW_GRAPHICS, false);
  m_properties.SetValue(2, PROP_SCREEN_3D_RES, false);
  m_window.Update();
  EXPECT_EQ(m_window.m_pCameraSelector->GetCurSel(), 2);
  // The property has the opposite sense to the box: low graphics set to 1 clears high quality.
  EXPECT_FALSE(m_window.m_pHiQuality->IsChecked());
  EXPECT_EQ(m_window.GetResolution(), 2);
}

}  // namespace
