// Index: creation (panels, common options, graphic options, buttons) · filling from the
// settings · the states Apply writes.
#include "interface/panes/gui_window_settings.h"

#include "engine/base/ui_ids.h"
#include "engine/scene/draw_layer.h"
#include "engine/settings/game_property.h"
#include "interface/controls/ui_control_check_box.h"
#include "interface/controls/ui_control_selector.h"
#include "interface/controls/ui_control_slider.h"
#include "interface/panes/window_buttons.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

constexpr uint32_t ANCHOR = UIS_LEFT | UIS_TOP;
constexpr int32_t SLIDER_STEPS = 50;

UIWindowManager* Manager() { return UIWindowManager::Instance(); }

}  // namespace

// Builds the window from the frame inward. The frame has to come first because all panels, labels
// and controls attach to m_pWndMain, and a failure there is the only one that makes Create give
// up.
bool GuiWindowSettings::Create() {
  if (!CreateFrame(WND_SETTINGS, {30, 39}, true)) return false;
  SetText("Settings", true);
  MakePanel("Common game options:", {32, 54, 195, 240});
  MakePanel("Graphic options:", {253, 54, 195, 240});
  MakePanel("Keyboard control scheme:", {32, 314, 416, 220});
  // The camera controls go below whatever the common options took up: with all three boxes the
  // result is 240, which puts the label at 240 and its selector at 257.
  const int32_t nY = MakeCommonOptions();
  MakeLabel("Camera after shot:", {40, nY, 150, 15});
  // The position in this list is the value of PROP_CAM_AFTER_SHOT, so reordering the items would
  // change what a stored setting means.
  m_pCameraSelector =
      MakeSelector({40, nY + 17}, {"Static position", "Tracking balls", "Move to best view"});
  MakeLabel("FullScreen Resolution:", {261, 92, 150, 15});
  // Here too the index is the stored value: 0 is the desktop resolution and 2 is 1024x768.
  m_pResolutionSelector =
      MakeSelector({261, 109}, {"Desktop resolution", "800x600", "1024x768", "1280x1024"});
  m_pAntialias = MakeCheckBox("Use Antialiasing", {261, 143});
  m_pHiQuality = MakeCheckBox("Hi graphics quality", {261, 173});
  MakeMainButton(*this, {"Cancel", -100, 14, CMD_CANCEL, UIKEY_ESCAPE, 0}, 0x23);
  MakeMainButton(*this, {"Apply", 100, 14, CMD_APPLY, UIKEY_RETURN, 0}, 0x23);
  SetCellsState(1, 33);
  // The window starts hidden, and the controls are filled once they all exist, since Update skips
  // the ones still null.
  m_pWndMain->SetVisible(false);
  Update();
  return true;
}

// A box that cannot be made is skipped and the next one takes its place. Gives the y of
// the camera label.
int32_t GuiWindowSettings::MakeCommonOptions() {
  // The caption order must match the property order in Update and the order in which
  // GetCheckBoxStates hands the values out.
  for (const char* szCaption : {"FullScreen mode", "Enable Sound effects", "Show Chat panel"})
    if (UIControlCheckBox* pBox =
            MakeCheckBox(szCaption, {40, 85 + 30 * int32_t(m_arrCheckBoxes.size())}))
      m_arrCheckBoxes.push_back(pBox);
  // Three boxes stand at 85, 115 and 145, so the slider goes to 85 + 90 + 10 = 185.
  const int32_t nY = 85 + 30 * int32_t(m_arrCheckBoxes.size()) + 10;
  m_pSlider = Manager()->CreateSlider(m_pWndMain, true);
  if (m_pSlider) m_pSlider->Create(ANCHOR, {40, nY}, {0, 0}, SLIDER_STEPS, "Cue sensibility");
  // The room for the slider is reserved even when it could not be made.
  return nY + 55;
}

void GuiWindowSettings::MakePanel(const char* szCaption, const ScreenRect& rect) {
  UIElement* pPanel = GetUIElement(m_pWndMain->GetRenderGroup(), "");
  // The colour is black at alpha 20 of 255, and with no texture the panel is just a faint tint
  // behind its controls.
  pPanel->SetLayout(rect, 0x14000000, {}, 1, 0);
  pPanel->SetTexture(nullptr);
  pPanel->AddString(1, GetUIFont("font_arial_16"), 0x7DBDD39A, TEXT_CENTER, SHADOW_NONE);
  pPanel->ArrangeStrings({0, 2, 0, 0}, 0);
  pPanel->SetText(szCaption, 0);
  m_pWndMain->AddElement(pPanel);
}

void GuiWindowSettings::MakeLabel(const char* szCaption, const ScreenRect& rect) {
  UIElement* pLabel = GetUIElement(m_pWndMain->GetRenderGroup(), "");
  // Colour 0 is fully transparent, so only the caption is seen.
  pLabel->SetLayout(rect, 0, {}, 1, 0);
  pLabel->SetTexture(nullptr);
  pLabel->AddString(1, GetUIFont("font_arial_16"), 0x87CDBE82, 0, SHADOW_NONE);
  pLabel->ArrangeStrings({2, 0, 0, 0}, 0);
  pLabel->SetText(szCaption, 0);
  m_pWndMain->AddElement(pLabel);
}

UIControlCheckBox* GuiWindowSettings::MakeCheckBox(const char* szCaption, UIPoint offset) {
  UIControlCheckBox* pBox = Manager()->CreateCheckBox(m_pWndMain, true);
  // Callers keep the null and test for it before each use.
  if (!pBox) return nullptr;
  pBox->Create(ANCHOR, offset, {0, 0, 128, 32});
  pBox->SetItemText(szCaption);
  return pBox;
}

UIControlSelector* GuiWindowSettings::MakeSelector(UIPoint offset,
                                                   std::vector<const char*> arrItems) {
  UIControlSelector* pSelector = Manager()->CreateSelector(m_pWndMain, true);
  if (!pSelector) return nullptr;
  pSelector->Create(ANCHOR, offset, 11);
  // Items are added in the order given, and that order defines the index the selector reports.
  for (const char* szItem : arrItems) pSelector->AddItem(szItem);
  return pSelector;
}

void GuiWindowSettings::Update() {
  const uint32_t arrProps[] = {PROP_FULL_SCREEN, PROP_SOUNDS, PROP_CHAT_PANE};
  // Boxes and properties are paired by position; the second bound keeps k inside arrProps.
  for (size_t k = 0; k < m_arrCheckBoxes.size() && k < 3; ++k)
    m_arrCheckBoxes[k]->SetCheck(m_properties.GetValue(arrProps[k]) != 0);
  if (m_pSlider) m_pSlider->SetPos(int32_t(m_properties.GetValue(PROP_CUE_SPEED)));
  if (m_pResolutionSelector)
    m_pResolutionSelector->SetCurSel(int32_t(m_properties.GetValue(PROP_SCREEN_3D_RES)));
  if (m_pCameraSelector)
    m_pCameraSelector->SetCurSel(int32_t(m_properties.GetValue(PROP_CAM_AFTER_SHOT)));
  // The property has the opposite sense of the box: a stored 0 for low graphics means the box is
  // checked.
  if (m_pHiQuality) m_pHiQuality->SetCheck(m_properties.GetValue(PROP_LOW_GRAPHICS) == 0);
  if (m_pAntialias) m_pAntialias->SetCheck(m_properties.GetValue(PROP_3D_ANTIALIAS) == 1);
}

// The result must be tested before the values are used. With only two boxes made, arrValues holds
// two entries and the answer is false; a complete set has four, the slider last.
bool GuiWindowSettings::GetCheckBoxStates(std::vector<uint32_t>& arrValues) const {
  arrValues.clear();
  arrValues.reserve(4);
  for (UIControlCheckBox* pBox : m_arrCheckBoxes) arrValues.push_back(pBox->IsChecked() ? 1 : 0);
  if (m_arrCheckBoxes.size() < 3 || !m_pSlider) return false;
  // Only the low byte of the position survives: 50 stays 50, but 256 would become 0.
  arrValues.push_back(uint32_t(uint8_t(m_pSlider->GetPos())));
  return true;
}

int32_t GuiWindowSettings::GetResolution() const {
  // A missing selector counts as the first item, the desktop resolution.
  return m_pResolutionSelector ? m_pResolutionSelector->GetCurSel() : 0;
}
int32_t GuiWindowSettings::GetAntialias() const {
  return m_pAntialias && m_pAntialias->IsChecked() ? 1 : 0;
}
int32_t GuiWindowSettings::GetHiQuality() const {
  // A missing box counts as high quality here, whereas a missing antialias box counts as off.
  return !m_pHiQuality || m_pHiQuality->IsChecked() ? 1 : 0;
}
