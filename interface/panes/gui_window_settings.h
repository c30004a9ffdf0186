// The settings window: the user's registry settings in check boxes, a slider and two
// selectors. Changing a control changes nothing until Apply, which the client's interface
// carries out with the states this window hands it.
#pragma once

#include <cstdint>
#include <vector>

#include "interface/frame/ui_pane_framed.h"

class GameProperty;
class UIControlCheckBox;
class UIControlSlider;
class UIControlSelector;

class GuiWindowSettings : public UIPaneFramed {
 public:
  explicit GuiWindowSettings(const GameProperty& properties) : m_properties(properties) {}
  bool Create() override;
  // Fills the controls from the stored settings.
  void Update() override;

  // The three common boxes (1 checked, 0 not), then the slider's position; false, with what
  // was appended so far, as soon as one of them is missing.
  bool GetCheckBoxStates(std::vector<uint32_t>& arrValues) const;
  int32_t GetResolution() const;
  int32_t GetAntialias() const;
  int32_t GetHiQuality() const;

  std::vector<UIControlCheckBox*> m_arrCheckBoxes;
  UIControlSlider* m_pSlider = nullptr;
  UIControlSelector* m_pCameraSelector = nullptr;
  UIControlSelector* m_pResolutionSelector = nullptr;
  UIControlCheckBox* m_pAntialias = nullptr;
  UIControlCheckBox* m_pHiQuality = nullptr;

 private:
  void MakePanel(const char* szCaption, const ScreenRect& rect);
  void MakeLabel(const char* szCaption, const ScreenRect& rect);
  UIControlCheckBox* MakeCheckBox(const char* szCaption, UIPoint offset);
  UIControlSelector* MakeSelector(UIPoint offset, std::vector<const char*> arrItems);
  int32_t MakeCommonOptions();

  const GameProperty& m_properties;
};
