// Index: creation · entries and stepping · messages.
#include "interface/controls/ui_control_selector.h"

#include <algorithm>

#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

constexpr uint32_t BORDER_IDLE = 0xFFC2B399, BORDER_LIT = 0xFFE9D7B4;
constexpr uint32_t TEXT_IDLE = 0x87CDCDCD, TEXT_LIT = 0xC3CDCDCD;
constexpr int32_t CELL_WIDTH = 16, HEIGHT = 20;

// The far edges count as inside. The selector's tests use this for both border and text.
bool Inside(const UIItem& item, UIPoint point) {
  return point.x >= item.m_nX && point.x <= item.m_nX + item.m_nWidth && point.y >= item.m_nY &&
         point.y <= item.m_nY + item.m_nHeight;
}

}  // namespace

bool UIControlSelector::Create(uint32_t nStyle, UIPoint offset, int32_t nCells) {
  // At least one cell, so the border always has a child to set. Ten cells make a field 160 pixels
  // wide.
  nCells = std::max(nCells, 1);
  const int32_t nWidth = CELL_WIDTH * nCells;
  const bool bCreated = UIControlBase::Create(nStyle, offset, {0, 0, nWidth, HEIGHT});
  m_pItemBorder = CreateElementGroup(m_pRenderGroup, "");
  m_pItemBorder->SetTexture(GetUITexture("txtr_gui_ctrl_border"), 0);
  m_pItemBorder->CreateStates({0, 0, CELL_WIDTH, HEIGHT}, BORDER_IDLE, STATES_ACROSS, {0, 32},
                              nCells, 4);
  // Middle cells first, then the two ends over them. The order matters for a field of one cell,
  // which is first and last at once and ends up with cell 2.
  m_pItemBorder->SetStateOfChildren(1);
  m_pItemBorder->SetElementState(0, 0);
  m_pItemBorder->SetStateOfLastChild(2);
  m_pButtonNext = MakeArrow(SELECTOR_NEXT, 5, -1, "txtr_gui_ctrl_next");
  m_pButtonPrevious = MakeArrow(SELECTOR_PREVIOUS, 22, 1, "txtr_gui_ctrl_prev");
  m_pItemText = GetUIElement(m_pRenderGroup, "");
  // For a field 160 wide the text runs from 10 to 118, which leaves 42 pixels at the right for the
  // arrows.
  m_pItemText->SetLayout({10, 0, nWidth - 52, HEIGHT}, 0, {}, 1, 0);
  m_pItemText->SetTexture(nullptr);
  m_pItemText->AddString(1, GetUIFont("font_arial_16"), TEXT_IDLE, 0x24, SHADOW_NONE);
  AddElement(m_pItemBorder);
  AddElement(m_pItemText);
  // Shows entries that were added before creation, starting at the first. It also refreshes the
  // arrows, so it has to follow MakeArrow.
  SetCurSel(m_arrEntries.empty() ? -1 : 0);
  SetFlags(UIF_ACTIVE);
  return bCreated;
}

// Gives null when the window manager makes no button; RefreshArrows checks for that. The pressed
// offset and inset need the pictures that the arrow's Create makes, so they come after it.
UIControlButton* UIControlSelector::MakeArrow(int32_t nId, int32_t nOffsetX, int32_t nPressedDx,
                                              const char* szTexture) {
  UIControlButton* pArrow = UIWindowManager::Instance()->CreateButton(this, true);
  if (!pArrow) return nullptr;
  pArrow->Create(UIS_RIGHT | UIS_VCENTER, false, {nOffsetX, 0}, {0, 0, 16, 16}, {});
  pArrow->SetPressedOffset(nPressedDx, 0);
  pArrow->SetPressedInset(-1, -2);
  pArrow->SetButtonTexture(GetUITexture(szTexture));
  pArrow->SetFlags(UIF_ACTIVE);
  pArrow->SetNotifyParent(nId);
  return pArrow;
}

void UIControlSelector::AddItem(const std::string& strText) {
  m_arrEntries.push_back(strText);
  if (m_nCurrent < 0) SetCurSel(0);
  // Needed for later entries too: if the last entry was selected, the next arrow was disabled and
  // now has somewhere to go.
  RefreshArrows();
}

// The index is brought into range, so with 3 entries 7 selects entry 2. The current index is -1
// exactly when the list is empty.
void UIControlSelector::SetCurSel(int32_t nIndex) {
  const int32_t nCount = int32_t(m_arrEntries.size());
  m_nCurrent = nCount ? std::clamp(nIndex, 0, nCount - 1) : -1;
  if (m_pItemText) m_pItemText->SetText(nCount ? m_arrEntries[size_t(m_nCurrent)] : "", 0, true);
  RefreshArrows();
}

// With 3 entries and the last selected, a forward step gives 0 when wrapping and stays at 2
// otherwise. An unchanged index skips the redraw.
void UIControlSelector::Step(bool bForward, bool bWrap) {
  const int32_t nCount = int32_t(m_arrEntries.size());
  if (nCount == 0) return;
  int32_t nNext = m_nCurrent;
  if (bForward)
    nNext = bWrap ? (m_nCurrent + 1) % nCount : std::min(m_nCurrent + 1, nCount - 1);
  else
    nNext = m_nCurrent >= 1 ? m_nCurrent - 1 : (bWrap ? nCount - 1 : 0);
  if (nNext != m_nCurrent) SetCurSel(nNext);
}

void UIControlSelector::RefreshArrows() {
  const bool bNone = TestFlags(UIF_DISABLED) || m_arrEntries.empty();
  if (m_pButtonPrevious) m_pButtonPrevious->SetDisabled(bNone || m_nCurrent == 0);
  if (m_pButtonNext)
    m_pButtonNext->SetDisabled(bNone || m_nCurrent == int32_t(m_arrEntries.size()) - 1);
}

// Called by the arrows' Click with the ids given in MakeArrow; other ids are ignored.
void UIControlSelector::OnChildNotify(int32_t nId) {
  if (nId == SELECTOR_PREVIOUS || nId == SELECTOR_NEXT) Step(nId == SELECTOR_NEXT, false);
}

// Border and text light up separately, but the move counts as handled only over the text, so one
// over the arrows is passed back as ignored.
int UIControlSelector::OnMove(UIPoint point) {
  m_pItemBorder->SetColorOfChildren(Inside(*m_pItemBorder, point) ? BORDER_LIT : BORDER_IDLE);
  const bool bOverText = Inside(*m_pItemText, point);
  m_pItemText->SetTextColor(bOverText ? TEXT_LIT : TEXT_IDLE, 0);
  return bOverText ? UI_HANDLED : UI_IGNORED;
}

// Uses border and text unchecked, so Create must have run. A disabled selector still takes
// messages inside its border, without acting on them.
int UIControlSelector::OnMessage(uint32_t nMsg, uintptr_t, intptr_t lParam) {
  const UIPoint point = UIPointOf(lParam);
  if (TestFlags(UIF_DISABLED)) return Inside(*m_pItemBorder, point) ? UI_HANDLED : UI_IGNORED;
  if (nMsg == UIMSG_MOUSEMOVE) return OnMove(point);
  if (nMsg == UIMSG_LBUTTONDOWN && Inside(*m_pItemText, point)) {
    Step(true, true);
    return UI_HANDLED;
  }
  return UI_IGNORED;
}
