/*
 * Keeps a yes/no value that the mouse can flip and draws it as a box with a caption. Two
 * independent things decide the picture: the mouse state selects which of three box pictures is
 * visible and the caption's colour, while the value selects the cell inside all three. A press
 * inside captures the control, and a release inside flips the value; moving out or releasing
 * outside drops the press and leaves the value as it was. The value may be set before creation,
 * because the drawing helpers skip missing elements and Create draws whatever is stored.
 */
#include "interface/controls/ui_control_check_box.h"

#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"

namespace {

// Same order as the box pictures. There is no fourth entry, so Show may be given 0 to 2 and
// nothing else.
constexpr uint32_t CAPTION_COLOURS[3] = {0x87CDBE82, 0x69B9AF69, 0x9BF2E099};

}  // namespace

bool UIControlCheckBox::Create(uint32_t nStyle, UIPoint offset, const ScreenRect& rect) {
  const bool bCreated = UIControlBase::Create(nStyle, offset, rect);
  RenderResource* pFont = GetUIFont("font_arial_18");
  m_pItemBox = CreateElementGroup(m_pRenderGroup, "");
  m_pItemBox->CreateStates({0, 0, 32, 32}, 0xB9F0F0F0, STATES_STACKED, {}, 3, 2);
  m_pItemBox->SetTexture(GetUITexture("txtr_gui_cbox_sign"), 0);
  m_pItemText = GetUIElement(m_pRenderGroup, "");
  // The caption begins 7 pixels inside the 32-pixel box area and takes the rest of the width: 175
  // pixels in a control 200 wide.
  m_pItemText->SetLayout({25, 0, rect.nWidth - 25, rect.nHeight}, 0, {}, 1, 0);
  m_pItemText->SetTexture(nullptr);
  m_pItemText->AddString(1, pFont, CAPTION_COLOURS[0], 0x124, SHADOW_NONE);
  UIElement* pPressed = m_pItemBox->GetElement(1);
  pPressed->Inset(2, 2);
  pPressed->Move(-1, -1);
  pPressed->SetColor(0xFFE6E6E6);
  m_pItemBox->SetChildColor(2, 0xFFFFFCF7);
  AddElement(m_pItemBox);
  AddElement(m_pItemText);
  ShowCheck();
  Show(0);
  SetFlags(UIF_ACTIVE);
  return bCreated;
}

void UIControlCheckBox::SetItemText(const std::string& strText) {
  if (m_pItemText) m_pItemText->SetText(strText, 0, true);
}

void UIControlCheckBox::Show(int32_t nState) {
  if (m_pItemBox) m_pItemBox->ShowState(nState);
  if (m_pItemText) m_pItemText->SetTextColor(CAPTION_COLOURS[nState], 0);
}

// The box's state pictures keep their visibility; only their cell changes.
void UIControlCheckBox::ShowCheck() {
  if (!m_pItemBox) return;
  // The hidden pictures get the new cell as well, so the next hover or press already shows the
  // right mark.
  for (UIElement* pState : m_pItemBox->m_arrElements) {
    const bool bVisible = pState->m_bVisible;
    pState->SetState(m_bChecked ? 1 : 0);
    pState->m_bVisible = bVisible;
  }
}

// Goes back to the normal picture even with the cursor over the box; the next mouse move brings
// hover back.
bool UIControlCheckBox::SetCheck(bool bChecked) {
  const bool bOld = m_bChecked;
  m_bChecked = bChecked;
  ShowCheck();
  Show(0);
  return bOld;
}

int UIControlCheckBox::OnRelease(bool bInside) {
  ClearFlags(UIF_CAPTURED);
  if (!bInside) {
    Show(0);
    return UI_IGNORED;
  }
  m_bChecked = !m_bChecked;
  ShowCheck();
  Show(2);
  return UI_HANDLED;
}

int UIControlCheckBox::OnMessage(uint32_t nMsg, uintptr_t, intptr_t lParam) {
  const bool bInside = Contains(UIPointOf(lParam));
  const bool bCaptured = TestFlags(UIF_CAPTURED);
  if (nMsg == UIMSG_MOUSEMOVE) {
    if (!bInside)
      ClearFlags(UIF_CAPTURED), Show(0);
    else if (!bCaptured)
      Show(2);
    return bInside ? UI_HANDLED : UI_IGNORED;
  }
  if (nMsg == UIMSG_LBUTTONDOWN) {
    if (bInside && SetFlags(UIF_CAPTURED)) Show(1);
    return bInside ? UI_HANDLED : UI_IGNORED;
  }
  // Without a capture the press began elsewhere, so letting go over this box must not flip it.
  if (nMsg == UIMSG_LBUTTONUP || nMsg == UIMSG_KILLFOCUS)
    return bCaptured ? OnRelease(bInside) : UI_IGNORED;
  if (nMsg == UIMSG_NCHITTEST && !bInside && !bCaptured) Show(0);
  return UI_IGNORED;
}
