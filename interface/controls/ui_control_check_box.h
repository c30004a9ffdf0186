// The check box: a 32-pixel box (normal, pressed and hover pictures, each with an unchecked
// and a checked cell) and a caption at its right. It posts nothing; its window reads it.
#pragma once

#include <string>

#include "interface/ui/ui_control_base.h"
#include "interface/ui/ui_element_group.h"

class UIControlCheckBox : public UIControlBase {
 public:
  using UIControlBase::UIControlBase;

  bool Create(uint32_t nStyle, UIPoint offset, const ScreenRect& rect) override;
  int OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override;
  void SetItemText(const std::string& strText) override;
  // Gives the previous value.
  bool SetCheck(bool bChecked);
  bool IsChecked() const { return m_bChecked; }

  UIElementGroup* m_pItemBox = nullptr;
  UIElement* m_pItemText = nullptr;
  bool m_bChecked = true;

 private:
  // Box picture and caption colour of a state (0 normal, 1 pressed, 2 hover).
  void Show(int32_t nState);
  void ShowCheck();
  int OnRelease(bool bInside);
};
