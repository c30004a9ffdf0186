/*
 * Keeps several elements together as one item that can be moved, coloured and switched as a unit.
 * CreateStates makes the elements as render children of the group and also lists them in
 * m_arrElements, whose order gives the index the other methods take. Visibility is kept twice, in
 * the group's own flag and in that of each element.
 */
#include "interface/ui/ui_element_group.h"

#include "interface/ui/ui_element_getters.h"

void UIElementGroup::Move(int32_t nDx, int32_t nDy) {
  UIItem::Move(nDx, nDy);
  for (UIElement* pElement : m_arrElements) pElement->Move(nDx, nDy);
}

void UIElementGroup::CreateStates(const ScreenRect& rect, uint32_t nArgb, int32_t nMode,
                                  UISize cellSize, int32_t nCount, int32_t nCellsPerElement) {
  if (nCount <= 0) return;
  UIItem::SetRect(rect.x, rect.y, rect.nWidth, rect.nHeight);
  // The group's rectangle covers the whole run: three elements 16 wide placed across make it 48
  // wide.
  if (nMode == STATES_ACROSS)
    m_nWidth *= nCount;
  else if (nMode == STATES_DOWN)
    m_nHeight *= nCount;
  const int32_t nStepX = nMode == STATES_ACROSS ? rect.nWidth : 0;
  const int32_t nStepY = nMode == STATES_DOWN ? rect.nHeight : 0;
  for (int32_t i = 0; i < nCount; ++i) {
    UIElement* pElement = GetUIElement(this, "");
    ScreenRect at = {rect.x + i * nStepX, rect.y + i * nStepY, rect.nWidth, rect.nHeight};
    pElement->SetLayout(at, nArgb, cellSize, nCellsPerElement, 0);
    m_arrElements.push_back(pElement);
  }
}

void UIElementGroup::ShowState(int32_t i) {
  if (!IsIndex(i)) return;
  m_bVisible = true;
  for (int32_t k = 0; k < GetNumStates(); ++k) m_arrElements[size_t(k)]->m_bVisible = k == i;
}

void UIElementGroup::SetElementState(int32_t i, int32_t nCell) {
  if (!IsIndex(i)) return;
  m_arrElements[size_t(i)]->SetState(nCell);
  m_bVisible = true;
}

void UIElementGroup::SetStateOfChildren(int32_t nCell) {
  for (UIElement* pElement : m_arrElements) pElement->SetState(nCell);
  m_bVisible = true;
}

void UIElementGroup::SetStateOfLastChild(int32_t nCell) {
  // An empty group gives index -1, which SetElementState ignores.
  SetElementState(GetNumStates() - 1, nCell);
}

void UIElementGroup::SetColorOfChildren(uint32_t nArgb) {
  for (UIElement* pElement : m_arrElements) pElement->SetColor(nArgb);
}

void UIElementGroup::SetChildColor(int32_t i, uint32_t nArgb) {
  if (IsIndex(i)) m_arrElements[size_t(i)]->SetColor(nArgb);
}

void UIElementGroup::HideAll() {
  m_bVisible = false;
  // Goes through the render children, not m_arrElements, so children attached to the group by
  // other means are hidden too.
  for (RenderItem* pChild : m_arrChildren) pChild->m_bVisible = false;
}
