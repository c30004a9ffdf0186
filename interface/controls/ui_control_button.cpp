// Index: colour schemes · creation · setters · messages.
#include "interface/controls/ui_control_button.h"

#include <algorithm>

#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

// By scheme, then by state (normal, pressed, hover, disabled).
constexpr uint32_t QUAD_COLOURS[NUM_COLOR_SCHEMES][4] = {
    {0xFFF0F0F0, 0xFFE6E6E6, 0xFFFFFCF7, 0x7DF0F0F0},
    {0xFFC8FAC8, 0xFFC8E6C8, 0xFFD7FFD7, 0x7DDCFFDC},
    {0xFFC8C8C8, 0xFFF5FFF5, 0xFFF5FFF5, 0x7DF0F0F0},
};
// Indexed like QUAD_COLOURS, so one pass over the states in StyleStates can take picture and
// caption colour with the same pair of indices.
constexpr uint32_t TEXT_COLOURS[NUM_COLOR_SCHEMES][4] = {
    {0x73CDBE82, 0x69B9AF69, 0x9BF2E099, 0x2DF2E099},
    {0x91B4FFB4, 0x6991B491, 0xAFC8FFC8, 0x2DB4D2B4},
    {0xB9CDBE82, 0xB9B9AF69, 0xD7F2E099, 0x2DF2E099},
};

// Builds the four pictures in the normal colour of scheme 0. StyleStates recolours them later,
// except the icon's normal picture, which keeps this colour in every scheme.
UIElementGroup* MakeStates(RenderGroup* pGroup, const ScreenRect& rect, UISize cellSize) {
  UIElementGroup* pStates = CreateElementGroup(pGroup, "");
  pStates->CreateStates(rect, QUAD_COLOURS[0][0], STATES_STACKED, cellSize, 4, 1);
  return pStates;
}

}  // namespace

bool UIControlButton::Create(uint32_t nStyle, bool bHasIcon, UIPoint offset, const ScreenRect& rect,
                             UISize cellSize) {
  // The icon widens the control and pushes the caption right by the same amount: a 100-pixel rect
  // with an icon gives a control 132 wide whose caption picture starts at x 32.
  const int32_t nIcon = bHasIcon ? BUTTON_ICON_SIZE : 0;
  const bool bCreated =
      UIControlBase::Create(nStyle, offset, {rect.x, rect.y, rect.nWidth + nIcon, rect.nHeight});
  // The setter limits the scheme at the top but lets a negative one through; the colour tables are
  // indexed with it below, so both ends are bounded here.
  m_nColorSheme = std::clamp(m_nColorSheme, 0, NUM_COLOR_SCHEMES - 1);
  // Elements are placed relative to the control; AddElement moves them onto it.
  const ScreenRect caption = {nIcon, 0, rect.nWidth, rect.nHeight};
  m_pItemButtonStates = MakeStates(m_pRenderGroup, caption, cellSize);
  if (bHasIcon)
    m_pItemIconStates =
        MakeStates(m_pRenderGroup, {0, 0, BUTTON_ICON_SIZE, BUTTON_ICON_SIZE}, {32, 32});
  // Both groups must exist by now, since StyleStates uses the button group unchecked. It also runs
  // before AddElement, while rectangles are still relative to the control.
  StyleStates(caption, bHasIcon);
  AddElement(m_pItemButtonStates);
  AddElement(m_pItemIconStates);
  ShowState(BUTTON_NORMAL);
  return bCreated;
}

// One caption line per state; the pressed picture sinks in, the icon's moves right.
void UIControlButton::StyleStates(const ScreenRect& rect, bool bHasIcon) {
  // The pressed caption takes the next smaller font, so the text shrinks together with its
  // picture. With an icon both sizes are one step lower.
  RenderResource* pFirstFont = GetUIFont(bHasIcon ? "font_arial_18" : "font_arial_20");
  RenderResource* pPressedFont = GetUIFont(bHasIcon ? "font_arial_16" : "font_arial_18");
  const uint32_t nFormat = m_bCaptionBelow ? 0x21 : 0x25;
  for (int32_t s = 0; s < 4; ++s) {
    UIElement* pState = m_pItemButtonStates->GetElement(s);
    pState->SetColor(QUAD_COLOURS[m_nColorSheme][s]);
    const int32_t nShadow = s == BUTTON_DISABLED ? SHADOW_NONE : SHADOW_OUTLINE;
    pState->AddString(1, s == BUTTON_PRESSED ? pPressedFont : pFirstFont,
                      TEXT_COLOURS[m_nColorSheme][s], nFormat, nShadow);
    // The caption line gets a rectangle of the picture's size directly under it: for a 32 x 32
    // picture at y 0 it starts at y 32. The control's own height is not enlarged for it.
    if (m_bCaptionBelow)
      pState->m_arrLines[0].SetRect(rect.x, rect.y + rect.nHeight, rect.nWidth, rect.nHeight);
    if (m_pItemIconStates && s != BUTTON_NORMAL)
      m_pItemIconStates->SetChildColor(s, QUAD_COLOURS[m_nColorSheme][s]);
  }
  const bool bSquare = rect.nWidth == rect.nHeight;
  // A square picture shrinks evenly; a wide one takes 3 across and 1 down, so that a low button
  // does not lose too much of its height.
  m_pItemButtonStates->GetElement(BUTTON_PRESSED)->Inset(bSquare ? 2 : 3, bSquare ? 2 : 1);
  if (m_pItemIconStates) {
    UIElement* pIconPressed = m_pItemIconStates->GetElement(BUTTON_PRESSED);
    pIconPressed->Inset(1, 1);
    pIconPressed->Move(4, 0);
  }
}

// Keeps caption picture and icon in the same state. The state is recorded even when no group
// exists yet.
void UIControlButton::ShowState(int32_t nState) {
  m_nShownState = nState;
  if (m_pItemButtonStates) m_pItemButtonStates->ShowState(nState);
  if (m_pItemIconStates) m_pItemIconStates->ShowState(nState);
}

// Every state picture has its own caption line, so all of them are set; otherwise the old text
// would come back on the next hover or press.
void UIControlButton::SetText(const std::string& strText) {
  if (m_pItemButtonStates)
    for (UIElement* pState : m_pItemButtonStates->m_arrElements) pState->SetText(strText, 0, true);
}

bool UIControlButton::SetButtonTexture(RenderResource* pTexture) {
  return m_pItemButtonStates && pTexture && m_pItemButtonStates->SetTexture(pTexture, 0);
}

// Also false for a button created without an icon, which has no icon group.
bool UIControlButton::SetIconTexture(RenderResource* pTexture) {
  return m_pItemIconStates && pTexture && m_pItemIconStates->SetTexture(pTexture, 0);
}

// The whole flag word is replaced, so a capture in progress is lost too: a mouse button held
// during this call produces no click when it comes up.
void UIControlButton::SetDisabled(bool bDisabled) {
  m_nFlags = bDisabled ? UIF_DISABLED : UIF_ACTIVE;
  ShowState(bDisabled ? BUTTON_DISABLED : BUTTON_NORMAL);
}

// The id then serves as the code handed to the parent's OnChildNotify, in place of an event id.
void UIControlButton::SetNotifyParent(int32_t nId) {
  m_nID = nId;
  m_bNotifyParent = true;
}

// Works on the pressed picture that Create has already inset, so call it after Create; before that
// there is no picture and the call does nothing. Negative values are in use, as with the
// selector's arrows.
void UIControlButton::SetPressedInset(int32_t nDx, int32_t nDy) {
  if (UIElement* pPressed =
          m_pItemButtonStates ? m_pItemButtonStates->GetElement(BUTTON_PRESSED) : nullptr)
    pPressed->Inset(nDx, nDy);
}

void UIControlButton::SetPressedOffset(int32_t nDx, int32_t nDy) {
  if (UIElement* pPressed =
          m_pItemButtonStates ? m_pItemButtonStates->GetElement(BUTTON_PRESSED) : nullptr)
    pPressed->Move(nDx, nDy);
}

// The parent is called directly and may change this button before the call returns, for example
// disable it; the other branch hands an event to the window manager.
void UIControlButton::Click() {
  UIWindowManager* pManager = UIWindowManager::Instance();
  if (m_bNotifyParent)
    pManager->GetParentWindow(this)->OnChildNotify(m_nID);
  else
    pManager->PostEvent(UIEvent(UIEVENT_WINDOW_BUTTON, m_nID, m_nEventParam));
}

// The hot key counts only while the button's own window is the open modal one.
int UIControlButton::OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) {
  if (!TestFlags(UIF_ACTIVE)) return UI_IGNORED;
  UIWindowManager* pManager = UIWindowManager::Instance();
  // For the key messages lParam is not a cursor position; their branch does not read this value.
  const bool bInside = Contains(UIPointOf(lParam));
  const bool bCaptured = TestFlags(UIF_CAPTURED);
  switch (nMsg) {
    case UIMSG_KEYDOWN:
    case UIMSG_SYSKEYDOWN:
      if (m_nHotKey == 0 || wParam != m_nHotKey || !pManager->IsModalActive() ||
          !pManager->GetTopLevelWindow(this)->TestFlags(UIF_ACTIVE))
        return UI_IGNORED;
      // Posted directly and not through Click, so the hot key gives an event whatever
      // m_bNotifyParent says. Dropping the capture afterwards keeps a mouse press still held from
      // counting as a second click.
      pManager->PostEvent(UIEvent(UIEVENT_WINDOW_BUTTON, m_nID, m_nEventParam));
      ClearFlags(UIF_CAPTURED);
      ShowState(BUTTON_NORMAL);
      return UI_HANDLED;
    case UIMSG_MOUSEMOVE:
      if (!bInside) {
        // Leaving the button cancels the press for good: coming back with the mouse button still
        // down shows hover, and letting go there does not click.
        ClearFlags(UIF_CAPTURED);
        ShowState(BUTTON_NORMAL);
        return UI_IGNORED;
      }
      if (!bCaptured) ShowState(BUTTON_HOVER);
      return UI_HANDLED;
    case UIMSG_LBUTTONDOWN:
      if (!bInside) return UI_IGNORED;
      if (SetFlags(UIF_CAPTURED)) ShowState(BUTTON_PRESSED);
      return UI_HANDLED;
    case UIMSG_NCHITTEST:
      // Takes the hover picture away once the cursor is elsewhere, but leaves a press in progress
      // alone.
      if (!bInside && !bCaptured) ShowState(BUTTON_NORMAL);
      return UI_IGNORED;
    case UIMSG_LBUTTONUP:
    case UIMSG_KILLFOCUS:
      if (!bCaptured) return UI_IGNORED;
      ClearFlags(UIF_CAPTURED);
      if (!bInside) {
        ShowState(BUTTON_NORMAL);
        return UI_IGNORED;
      }
      Click();
      // Click may have disabled this very button: when a slider goes from 9 to 10 of 10, its
      // parent disables the increase arrow. Showing hover then would cover the disabled picture.
      if (!TestFlags(UIF_DISABLED)) ShowState(BUTTON_HOVER);
      return UI_HANDLED;
    default:
      return UI_IGNORED;
  }
}
