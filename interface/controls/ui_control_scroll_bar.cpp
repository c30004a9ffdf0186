// Index: creation, enabling and positions · dragging and clicks.
#include "interface/controls/ui_control_scroll_bar.h"

#include <algorithm>

#include "interface/controls/ui_mul_div.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

constexpr uint32_t THUMB_IDLE = 0xB9FFFFFF, THUMB_LIT = 0xFFC8FFC8;
constexpr int32_t DRAG_SLACK_X = 15, DRAG_SLACK_Y = 5;  // how far beside the bar a drag still moves

}  // namespace

bool UIControlScrollBar::Create(uint32_t nStyle, UIPoint offset, int32_t nHeight) {
  const bool bCreated = UIControlBase::Create(nStyle, offset, {0, 0, SCROLL_THUMB_WIDTH, nHeight});
  RenderResource* pTexture = GetUITexture("txtr_gui_slider_thumb");
  if (!pTexture) return bCreated;
  m_pItemThumb = GetUIElement(m_pRenderGroup, "");
  m_pItemThumb->SetLayout({0, 0, SCROLL_THUMB_WIDTH, SCROLL_THUMB_HEIGHT}, THUMB_IDLE, {16, 32}, 1,
                          0);
  m_pItemThumb->SetTexture(pTexture);
  AddElement(m_pItemThumb);
  return bCreated;
}

// The thumb is hidden while the bar is disabled. It is touched only when the flag really changed,
// so repeated calls do nothing.
void UIControlScrollBar::Enable(bool bEnabled) {
  const bool bChanged = bEnabled ? ClearFlags(UIF_DISABLED) : SetFlags(UIF_DISABLED);
  if (bChanged && m_pItemThumb) m_pItemThumb->m_bVisible = bEnabled;
}

// Rounded to the nearest pixel and position; a track click far down is still position 100.
int32_t UIControlScrollBar::PositionOfOffset(int32_t nOffset) const {
  // Example for a bar 122 high, whose track is 100: offset 40 gives 39.6, rounded to 40, plus 1 is
  // position 41. A bar no taller than its thumb has no track to divide by and stays at 1.
  return Track() > 0 ? std::clamp(UIMulDiv(nOffset, 99, Track()) + 1, 1, 100) : 1;
}

int32_t UIControlScrollBar::GetPos() const {
  return m_pItemThumb ? PositionOfOffset(m_pItemThumb->m_nY - m_nY) : 1;
}

void UIControlScrollBar::MoveThumb(int32_t nTop) {
  // A bar shorter than its thumb has a negative track; without the max the upper bound would fall
  // below the lower one, which std::clamp does not allow.
  m_pItemThumb->MoveTo(m_pItemThumb->m_nX, std::clamp(nTop, m_nY, m_nY + std::max(Track(), 0)));
}

void UIControlScrollBar::SetPos(int32_t nPosition) {
  if (!m_pItemThumb || (TestFlags(UIF_CAPTURED) && TestFlags(UIF_DISABLED))) return;
  // The inverse of PositionOfOffset: on a track of 100, position 41 puts the thumb 40 pixels down,
  // and GetPos gives 41 again.
  MoveThumb(m_nY + UIMulDiv(std::clamp(nPosition, 1, 100) - 1, Track(), 99));
}

bool UIControlScrollBar::OverThumb(UIPoint point) const {
  const UIElement& thumb = *m_pItemThumb;
  return point.x >= thumb.m_nX && point.x <= thumb.m_nX + thumb.m_nWidth && point.y >= thumb.m_nY &&
         point.y <= thumb.m_nY + thumb.m_nHeight;
}

// A drag y of -1 means there is no starting point. This also runs on plain mouse moves with no
// drag, so a listener must accept EndDrag without a BeginDrag before it.
void UIControlScrollBar::Release() {
  ClearFlags(UIF_CAPTURED);
  m_nDragY = -1;
  if (m_pListener) m_pListener->EndDrag();
}

// A listener takes the place of the event. With neither a listener nor an id above 0, the position
// is told to nobody.
void UIControlScrollBar::Report(int32_t nPosition) {
  if (m_pListener)
    m_pListener->SetPosition(nPosition);
  else if (m_nID > 0)
    UIWindowManager::Instance()->PostEvent(UIEvent(UIEVENT_SCROLL, m_nID, nPosition));
}

// The thumb follows the cursor within the track; drag y follows the thumb, so a cursor
// that went past an end must come back before the thumb moves again.
int UIControlScrollBar::OnDrag(UIPoint point) {
  const bool bNear = point.x >= m_nX - DRAG_SLACK_X && point.x <= m_nX + m_nWidth + DRAG_SLACK_X &&
                     point.y >= m_nY - DRAG_SLACK_Y && point.y <= m_nY + m_nHeight + DRAG_SLACK_Y;
  // Too far from the bar the thumb stands still but the capture stays, so the drag goes on once
  // the cursor is near again.
  if (!bNear) return UI_CONSUMED;
  if (m_nDragY < 0) {
    m_nDragY = point.y;
    return UI_CONSUMED;
  }
  const int32_t nOldTop = m_pItemThumb->m_nY;
  if (point.y != m_nDragY) MoveThumb(nOldTop + point.y - m_nDragY);
  const int32_t nMoved = m_pItemThumb->m_nY - nOldTop;
  if (nMoved != 0) {
    // Advances by what the thumb really moved. With 3 pixels left and a drag from y 100 to 110,
    // the thumb moves 3 and the drag y becomes 103; the cursor must go above 103 before the thumb
    // goes up.
    m_nDragY += nMoved;
    Report(GetPos());
  }
  return UI_CONSUMED;
}

// A click in the track jumps the thumb's middle to the cursor; only a listener hears it.
int UIControlScrollBar::OnButtonDown(UIPoint point) {
  // Tested before the track, because the thumb lies on it: pressing the thumb starts a drag
  // without moving it or reporting a position.
  if (OverThumb(point)) {
    if (SetFlags(UIF_CAPTURED)) {
      m_pItemThumb->SetColor(THUMB_LIT);
      m_nDragY = point.y;
      if (m_pListener) m_pListener->BeginDrag();
    }
    return UI_CONSUMED;
  }
  if (!Contains(point)) return UI_IGNORED;
  if (SetFlags(UIF_CAPTURED)) {
    m_nDragY = point.y;
    MoveThumb(point.y - SCROLL_THUMB_HEIGHT / 2);
    m_pItemThumb->SetColor(THUMB_LIT);
    // The position comes from the cursor and not from the thumb's top: on a track of 100, a click
    // 60 pixels down reports 60, while the thumb's top goes to 49 and GetPos then gives 50.
    if (m_pListener) m_pListener->SetPosition(PositionOfOffset(point.y - m_nY));
  }
  return UI_CONSUMED;
}

int UIControlScrollBar::OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) {
  if (!m_pItemThumb || TestFlags(UIF_DISABLED)) return UI_IGNORED;
  const UIPoint point = UIPointOf(lParam);
  switch (nMsg) {
    case UIMSG_KILLFOCUS:
      Release();
      return UI_IGNORED;
    case UIMSG_MOUSEMOVE:
      // A captured bar that sees a move without the left button has missed the release, so it
      // falls through and ends the drag.
      if (TestFlags(UIF_CAPTURED) && (wParam & UIMK_LBUTTON)) return OnDrag(point);
      Release();
      m_pItemThumb->SetColor(OverThumb(point) ? THUMB_LIT : THUMB_IDLE);
      return UI_IGNORED;
    case UIMSG_LBUTTONDOWN:
      return OnButtonDown(point);
    case UIMSG_LBUTTONUP:
      if (!TestFlags(UIF_CAPTURED)) return UI_IGNORED;
      Release();
      m_pItemThumb->SetColor(OverThumb(point) ? THUMB_LIT : THUMB_IDLE);
      return OverThumb(point) ? UI_CONSUMED : UI_IGNORED;
    default:
      return UI_IGNORED;
  }
}
