// A run of sub-elements that share the group's render group (and so its texture): one
// per visual state of a control, per step of a slider, per cell of a window frame.
#pragma once

#include <vector>

#include "interface/ui/ui_element.h"

// How CreateStates places its sub-elements.
enum UI_STATES_MODE : int32_t {
  STATES_STACKED = 0,  // all on the same rectangle
  STATES_ACROSS = 1,   // side by side
  STATES_DOWN = 2,     // one under another
};

class UIElementGroup : public UIItem, public RenderGroup {
 public:
  void Move(int32_t nDx, int32_t nDy) override;

  // Replaces nothing: appends count sub-elements laid out on rect, each moved by one step
  // of the mode, with cellsPerElement texture cells showing cell 0.
  void CreateStates(const ScreenRect& rect, uint32_t nArgb, int32_t nMode, UISize cellSize,
                    int32_t nCount, int32_t nCellsPerElement);
  int32_t GetNumStates() const { return int32_t(m_arrElements.size()); }
  UIElement* GetElement(int32_t i) const { return IsIndex(i) ? m_arrElements[size_t(i)] : nullptr; }
  // Shows the group with sub-element i as the only visible one.
  void ShowState(int32_t i);
  void SetElementState(int32_t i, int32_t nCell);
  void SetStateOfChildren(int32_t nCell);
  void SetStateOfLastChild(int32_t nCell);
  void SetColorOfChildren(uint32_t nArgb);
  void SetChildColor(int32_t i, uint32_t nArgb);
  void HideAll();

  std::vector<UIElement*> m_arrElements;  // owned by the scene tree

 private:
  bool IsIndex(int32_t i) const { return i >= 0 && i < GetNumStates(); }
};
