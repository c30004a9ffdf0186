// Index: creation and flags · elements and anchoring · the window hot key.
#include "interface/ui/ui_control_base.h"

#include "engine/scene/render_item.h"
#include "interface/ui/ui_event.h"
#include "interface/ui/ui_window_manager.h"

// The values are stored even when the answer is false. The masks cover the grow and owner bits:
// UIS_LEFT | UIS_TOP with a width of 0 fails, while adding UIS_OWNER_WIDTH lets the width pass.
bool UIControlBase::Create(uint32_t nStyle, UIPoint offset, const ScreenRect& rect) {
  m_nOffsetX = offset.x;
  m_nOffsetY = offset.y;
  m_nStyle = nStyle;
  m_nX = rect.x, m_nY = rect.y, m_nWidth = rect.nWidth, m_nHeight = rect.nHeight;
  const bool bWidthGiven = (nStyle & 0xF00) || m_nWidth != 0;
  const bool bHeightGiven = (nStyle & 0xF000) || m_nHeight != 0;
  return bWidthGiven && bHeightGiven;
}

// Returns whether any bit changed, so setting a flag that is already set gives false.
bool UIControlBase::SetFlags(uint32_t nMask) {
  const uint32_t nOld = m_nFlags;
  m_nFlags |= nMask;
  return m_nFlags != nOld;
}

bool UIControlBase::ClearFlags(uint32_t nMask) {
  const uint32_t nOld = m_nFlags;
  m_nFlags &= ~nMask;
  return m_nFlags != nOld;
}

// Visibility is kept in the render group; a control without one ignores this call and counts as
// hidden.
void UIControlBase::SetVisible(bool bVisible) {
  if (m_pRenderGroup) m_pRenderGroup->m_bVisible = bVisible;
}

bool UIControlBase::IsVisible() const { return m_pRenderGroup && m_pRenderGroup->m_bVisible; }

// Both edges count as inside: at x 32 with width 128, the point 160 still hits.
bool UIControlBase::Contains(UIPoint point) const {
  return point.x >= m_nX && point.x <= m_nX + m_nWidth && point.y >= m_nY &&
         point.y <= m_nY + m_nHeight;
}

void UIControlBase::AddElement(UIItem* pElement) {
  if (!pElement) return;
  m_arrElements.push_back(pElement);
  // Growth is measured while the element's position is still relative to the control; after the
  // Move below, m_nX would be counted into the width. An element at 20 that is 100 wide widens a
  // control of 90 to 120.
  if ((m_nStyle & UIS_GROW_WIDTH) && pElement->m_nX + pElement->m_nWidth > m_nWidth)
    m_nWidth = pElement->m_nX + pElement->m_nWidth;
  if ((m_nStyle & UIS_GROW_HEIGHT) && pElement->m_nY + pElement->m_nHeight > m_nHeight)
    m_nHeight = pElement->m_nY + pElement->m_nHeight;
  pElement->Move(m_nX, m_nY);
}

namespace {

// Centring divides with truncation toward zero: an odd difference loses the half pixel.
int32_t Anchor(uint32_t nAnchor, int32_t nOwnerPos, int32_t nOwnerSize, int32_t nSize,
               int32_t nOffset, int32_t nPos) {
  // The cases are the style's anchor digits. For 2, an owner at 0 of width 1024, a size of 64 and
  // an offset of 10 give 950.
  switch (nAnchor) {
    case 1:
      return nOwnerPos + nOffset;
    case 2:
      return nOwnerPos + nOwnerSize - nOffset - nSize;
    case 3:
      return nOwnerPos + (nOwnerSize - nSize) / 2 + nOffset;
    default:
      return nPos;
  }
}

}  // namespace

// The owner must be laid out first. Sizes are taken over before anchoring, because right and
// centre anchors depend on them.
void UIControlBase::LayoutInOwner(const UIControlBase& owner) {
  if (m_nStyle & UIS_OWNER_WIDTH) m_nWidth = owner.m_nWidth;
  if (m_nStyle & UIS_OWNER_HEIGHT) m_nHeight = owner.m_nHeight;
  const int32_t nX = Anchor(m_nStyle & 0xF, owner.m_nX, owner.m_nWidth, m_nWidth, m_nOffsetX, m_nX);
  const int32_t nY =
      Anchor((m_nStyle >> 4) & 0xF, owner.m_nY, owner.m_nHeight, m_nHeight, m_nOffsetY, m_nY);
  // Elements shift by the difference from the old position, so this must precede the assignments
  // below; repeating the layout with an unchanged owner moves nothing.
  for (UIItem* pElement : m_arrElements) pElement->Move(nX - m_nX, nY - m_nY);
  m_nX = nX;
  m_nY = nY;
}

// A window's hot key opens it: the desktop turns modal at once (the routing sees the 2),
// and the interface shows the window when it drains the queue.
int UIControlBase::OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t) {
  UIWindowManager* pManager = UIWindowManager::Instance();
  if (pManager->IsGameOver() || (nMsg != UIMSG_KEYDOWN && nMsg != UIMSG_SYSKEYDOWN))
    return UI_IGNORED;
  // Zero means no hot key and is tested first, or a wParam of 0 would match it.
  if (m_nHotKey == 0 || wParam != m_nHotKey || TestFlags(UIF_ACTIVE) || pManager->IsModalActive())
    return UI_IGNORED;
  pManager->PostEvent(UIEvent(UIEVENT_OPEN_WINDOW, m_nID));
  return UI_CONSUMED;
}
