// The selector: one entry of a list shown in a bordered field of 16-pixel cells, with
// previous and next arrows at its right. The arrows stop at the ends; a click on the text
// goes on to the next entry and wraps. It posts nothing; its window reads the index.
#pragma once

#include <string>
#include <vector>

#include "interface/controls/ui_control_button.h"

enum UI_SELECTOR_ARROW : int32_t { SELECTOR_PREVIOUS = 3, SELECTOR_NEXT = 4 };

class UIControlSelector : public UIControlBase {
 public:
  using UIControlBase::Create;
  using UIControlBase::UIControlBase;

  // nCells of 16 pixels wide, 20 high.
  virtual bool Create(uint32_t nStyle, UIPoint offset, int32_t nCells);
  int OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override;
  void OnChildNotify(int32_t nId) override;
  void AddItem(const std::string& strText);
  void SetCurSel(int32_t nIndex);
  int32_t GetCurSel() const { return m_nCurrent; }

  UIElementGroup* m_pItemBorder = nullptr;
  UIElement* m_pItemText = nullptr;
  UIControlButton* m_pButtonPrevious = nullptr;
  UIControlButton* m_pButtonNext = nullptr;
  std::vector<std::string> m_arrEntries;
  int32_t m_nCurrent = -1;

 private:
  UIControlButton* MakeArrow(int32_t nId, int32_t nOffsetX, int32_t nPressedDx,
                             const char* szTexture);
  void Step(bool bForward, bool bWrap);
  void RefreshArrows();
  int OnMove(UIPoint point);
};
