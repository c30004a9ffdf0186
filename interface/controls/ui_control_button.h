// The push button: four stacked state pictures (normal, pressed, hover, disabled) with a
// caption, optionally an icon at its left. A click or its hot key posts a UIEvent of kind 2;
// an arrow button of a slider or selector notifies its parent control instead.
#pragma once

#include <string>

#include "interface/ui/ui_control_base.h"
#include "interface/ui/ui_element_group.h"

enum UI_BUTTON_STATE : int32_t {
  BUTTON_NORMAL = 0,
  BUTTON_PRESSED = 1,
  BUTTON_HOVER = 2,
  BUTTON_DISABLED = 3,
};

constexpr int32_t NUM_COLOR_SCHEMES = 3;
constexpr int32_t BUTTON_ICON_SIZE = 32;

class UIControlButton : public UIControlBase {
 public:
  using UIControlBase::Create;
  using UIControlBase::UIControlBase;

  // Before creation; values above 2 become 2.
  void SetColorScheme(int32_t nScheme) { m_nColorSheme = nScheme > 2 ? 2 : nScheme; }
  // An icon widens the button by 32 pixels at its left. False when the size is refused.
  virtual bool Create(uint32_t nStyle, bool bHasIcon, UIPoint offset, const ScreenRect& rect,
                      UISize cellSize);
  int OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override;

  void SetText(const std::string& strText);
  bool SetButtonTexture(RenderResource* pTexture);
  bool SetIconTexture(RenderResource* pTexture);
  // Disabled, or active (and nothing else).
  void SetDisabled(bool bDisabled);
  void SetNotifyParent(int32_t nId);
  void SetEventParam(int32_t nValue) { m_nEventParam = nValue; }
  void SetCaptionBelow(bool bBelow) { m_bCaptionBelow = bBelow; }
  void SetPressedInset(int32_t nDx, int32_t nDy);
  void SetPressedOffset(int32_t nDx, int32_t nDy);
  int32_t GetShownState() const { return m_nShownState; }

  UIElementGroup* m_pItemButtonStates = nullptr;
  UIElementGroup* m_pItemIconStates = nullptr;
  bool m_bNotifyParent = false;
  int32_t m_nColorSheme = 0;
  bool m_bCaptionBelow = false;
  int32_t m_nEventParam = 0;

 private:
  void ShowState(int32_t nState);
  void Click();
  void StyleStates(const ScreenRect& rect, bool bHasIcon);
  int32_t m_nShownState = BUTTON_NORMAL;
};
