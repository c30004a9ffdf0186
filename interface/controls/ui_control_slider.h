// The slider: a caption "<text> (0-N): p" over a row of N two-pixel steps between a "-" and
// a "+" arrow button. Clicking or dragging on the steps sets the position 0..N; the arrows
// step it. It posts nothing; its window reads the position.
#pragma once

#include <string>

#include "interface/controls/ui_control_button.h"

enum UI_SLIDER_ARROW : int32_t { SLIDER_INCREASE = 1, SLIDER_DECREASE = 2 };

class UIControlSlider : public UIControlBase {
 public:
  using UIControlBase::Create;
  using UIControlBase::UIControlBase;

  // At (x, y), 2N + 56 by 44 pixels; the position starts in the middle.
  virtual bool Create(uint32_t nStyle, UIPoint offset, UIPoint position, int32_t nSteps,
                      const std::string& strCaption);
  int OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override;
  void OnChildNotify(int32_t nId) override;
  void SetPos(int32_t nPos);
  int32_t GetPos() const { return m_nPos; }
  int32_t GetSteps() const { return m_nSteps; }

  UIElementGroup* m_pItemIndicator = nullptr;
  UIControlButton* m_pButtonDecrease = nullptr;
  UIControlButton* m_pButtonIncrease = nullptr;
  UIElement* m_pItemCaption = nullptr;
  std::string m_strCaption;
  int32_t m_nPos = 0;

 private:
  UIControlButton* MakeArrow(int32_t nId, int32_t nOffsetX, int32_t nPressedDx,
                             const char* szCaption);
  void Show(int32_t nPos);
  void Mark(int32_t nPos);
  void RefreshArrows();
  bool OverSteps(UIPoint point) const;
  int32_t PosAt(UIPoint point) const;
  int OnMove(UIPoint point, uintptr_t wParam);
  int OnRelease(UIPoint point);
  int32_t m_nSteps = 0;
};
