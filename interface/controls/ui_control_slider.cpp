// Index: creation · showing a position · messages and arrows.
#include "interface/controls/ui_control_slider.h"

#include <algorithm>

#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

constexpr uint32_t STEPS_IDLE = 0xAFFFFFFF, STEPS_LIT = 0xFFFFFFFF, STEP_MARKED = 0xFFFFB428;
constexpr int32_t STEP_WIDTH = 2, STEPS_X = 28, STEPS_Y = 19, STEP_HEIGHT = 23;

}  // namespace

bool UIControlSlider::Create(uint32_t nStyle, UIPoint offset, UIPoint position, int32_t nSteps,
                             const std::string& strCaption) {
  m_strCaption = strCaption;
  m_nSteps = std::max(nSteps, 0);
  // A stored position of 0 counts as not chosen and becomes the middle, 5 of 10 steps; any other
  // is capped at the number of steps.
  m_nPos = m_nPos == 0 ? m_nSteps / 2 : std::min(m_nPos, m_nSteps);
  // The 56 pixels are the two 28-pixel arrows. With 50 steps the control is 156 wide: the steps
  // start at 28 and the increase arrow at 128.
  const int32_t nWidth = STEP_WIDTH * m_nSteps + 56;
  const bool bCreated = UIControlBase::Create(nStyle, offset, {position.x, position.y, nWidth, 44});
  m_pButtonDecrease = MakeArrow(SLIDER_DECREASE, 0, 2, "-");
  m_pItemIndicator = CreateElementGroup(m_pRenderGroup, "");
  m_pItemIndicator->SetTexture(GetUITexture("txtr_gui_slider_indic"), 0);
  m_pItemIndicator->CreateStates({STEPS_X, STEPS_Y, STEP_WIDTH, STEP_HEIGHT}, STEPS_IDLE,
                                 STATES_ACROSS, {0, 32}, m_nSteps, 4);
  m_pButtonIncrease = MakeArrow(SLIDER_INCREASE, STEP_WIDTH * m_nSteps + 28, -2, "+");
  m_pItemCaption = GetUIElement(m_pRenderGroup, "");
  m_pItemCaption->SetLayout({0, 0, nWidth, 16}, 0, {}, 1, 0);
  m_pItemCaption->SetTexture(nullptr);
  m_pItemCaption->AddString(1, GetUIFont("font_arial_16"), 0x87CDBE82, 0x25, SHADOW_NONE);
  AddElement(m_pItemIndicator);
  AddElement(m_pItemCaption);
  Show(m_nPos);
  SetFlags(UIF_ACTIVE);
  return bCreated;
}

// The arrows sit under the 16-pixel caption, and 16 + 28 gives the control's height of 44.
// SetNotifyParent sends their clicks to OnChildNotify.
UIControlButton* UIControlSlider::MakeArrow(int32_t nId, int32_t nOffsetX, int32_t nPressedDx,
                                            const char* szCaption) {
  UIControlButton* pArrow = UIWindowManager::Instance()->CreateButton(this, true);
  if (!pArrow) return nullptr;
  pArrow->Create(UIS_LEFT | UIS_TOP, false, {nOffsetX, 16}, {0, 0, 28, 28}, {32, 32});
  pArrow->SetPressedOffset(nPressedDx, 0);
  pArrow->SetButtonTexture(GetUITexture("txtr_gui_slider_button"));
  pArrow->SetText(szCaption);
  pArrow->SetFlags(UIF_ACTIVE);
  pArrow->SetNotifyParent(nId);
  return pArrow;
}

// Filled steps alternate between cells 0 and 1; empty ones show cell 3.
void UIControlSlider::Show(int32_t nPos) {
  for (int32_t i = 0; i < m_nSteps; ++i) m_pItemIndicator->SetElementState(i, i < nPos ? i % 2 : 3);
  m_pItemCaption->SetText(
      m_strCaption + " (0-" + std::to_string(m_nSteps) + "): " + std::to_string(nPos), 0, true);
}

// Positions count from 1 and children from 0, so position 4 marks child 3.
void UIControlSlider::Mark(int32_t nPos) {
  m_pItemIndicator->SetChildColor(std::min(nPos - 1, m_nSteps - 1), STEP_MARKED);
}

void UIControlSlider::RefreshArrows() {
  if (m_pButtonDecrease) m_pButtonDecrease->SetDisabled(m_nPos == 0);
  if (m_pButtonIncrease) m_pButtonIncrease->SetDisabled(m_nPos == m_nSteps);
}

bool UIControlSlider::OverSteps(UIPoint point) const {
  const UIItem& steps = *m_pItemIndicator;
  return point.x >= steps.m_nX && point.x <= steps.m_nX + steps.m_nWidth && point.y >= steps.m_nY &&
         point.y <= steps.m_nY + steps.m_nHeight;
}

// Two pixels make a step: offsets 0 and 1 give position 1, 2 and 3 give position 2. The right edge
// still counts as over the steps, so with 10 steps offset 20 would give 11 and is cut to 10. Over
// the steps the lowest result is 1; position 0 is reached with the decrease arrow.
int32_t UIControlSlider::PosAt(UIPoint point) const {
  return std::min((point.x - m_pItemIndicator->m_nX) / STEP_WIDTH + 1, m_nSteps);
}

void UIControlSlider::SetPos(int32_t nPos) {
  // The unsigned comparison catches both ends at once: a negative position turns into a huge
  // number and, like one that is too high, becomes m_nSteps.
  m_nPos = uint32_t(nPos) > uint32_t(m_nSteps) ? m_nSteps : nPos;
  Show(m_nPos);
}

void UIControlSlider::OnChildNotify(int32_t nId) {
  const int32_t nOld = m_nPos;
  if (nId == SLIDER_INCREASE && m_nPos < m_nSteps)
    ++m_nPos;
  else if (nId == SLIDER_DECREASE && m_nPos > 0)
    --m_nPos;
  // At an end nothing has changed, so the redraw is skipped.
  if (m_nPos == nOld) return;
  Show(m_nPos);
  RefreshArrows();
}

// While the button is held the steps preview the position under the cursor.
int UIControlSlider::OnMove(UIPoint point, uintptr_t wParam) {
  if (!OverSteps(point)) {
    m_pItemIndicator->SetColorOfChildren(STEPS_IDLE);
    return UI_IGNORED;
  }
  // Recolouring all steps first wipes the previous mark; Mark has to come after it or its colour
  // would be lost.
  m_pItemIndicator->SetColorOfChildren(STEPS_LIT);
  // Only the picture changes here. m_nPos keeps the old value until OnRelease, so the drag can
  // still be given up.
  if (TestFlags(UIF_CAPTURED) && (wParam & UIMK_LBUTTON)) Show(PosAt(point));
  Mark(PosAt(point));
  return UI_HANDLED;
}

int UIControlSlider::OnRelease(UIPoint point) {
  const bool bInside = OverSteps(point);
  if (bInside) {
    m_nPos = PosAt(point);
    RefreshArrows();
  } else {
    m_pItemIndicator->SetColorOfChildren(STEPS_IDLE);
  }
  // Outside the steps m_nPos was not touched, so this puts back the old position over whatever the
  // drag had previewed.
  Show(m_nPos);
  ClearFlags(UIF_CAPTURED);
  return bInside ? UI_HANDLED : UI_IGNORED;
}

int UIControlSlider::OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) {
  const UIPoint point = UIPointOf(lParam);
  switch (nMsg) {
    case UIMSG_MOUSEMOVE:
      return OnMove(point, wParam);
    case UIMSG_LBUTTONDOWN:
      if (!OverSteps(point)) return UI_IGNORED;
      // Passing the button flag makes OnMove treat the press as a held move, so the position under
      // the cursor is previewed at once; the capture must be set first for that.
      if (SetFlags(UIF_CAPTURED)) OnMove(point, UIMK_LBUTTON);
      return UI_HANDLED;
    case UIMSG_LBUTTONUP:
      return TestFlags(UIF_CAPTURED) ? OnRelease(point) : UI_IGNORED;
    case UIMSG_NCHITTEST:
      // Takes the highlight away when the cursor has left, unless a drag is still going on.
      if (!OverSteps(point) && !TestFlags(UIF_CAPTURED))
        m_pItemIndicator->SetColorOfChildren(STEPS_IDLE);
      return UI_IGNORED;
    default:
      return UI_IGNORED;
  }
}
