/*
 * Turns window messages into plain mouse calls on a pane, and makes the windows that panes live
 * in. OnMessage drops what the pane should not see and derives enter and leave from a flag kept on
 * the window; Inside then passes on moves, drags and clicks. A window ignores everything until its
 * pane is linked, which CreatePaneWindow does.
 */
#include "interface/panes/indicator_pane.h"

#include "interface/ui/ui_window_manager.h"

int UIPaneWindow::OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) {
  if (!m_pPane || !IsVisible() || TestFlags(UIF_DISABLED) || nMsg < UIMSG_MOUSEMOVE ||
      nMsg > UIMSG_MOUSELAST)
    return UI_IGNORED;
  const UIPoint point = UIPointOf(lParam);
  // Both edges count as inside.
  if (!Contains(point)) {
    if (ClearFlags(UIF_MOUSE_OVER)) m_pPane->OnMouseLeave();
    // Leaving ends a drag, so coming back with the button still held gives plain moves until the
    // next press.
    ClearFlags(UIF_CAPTURED);
    return UI_IGNORED;
  }
  if (SetFlags(UIF_MOUSE_OVER)) m_pPane->OnMouseEnter(point);
  return Inside(nMsg, wParam, point);
}

int UIPaneWindow::Inside(uint32_t nMsg, uintptr_t wParam, UIPoint point) {
  bool bTaken = false;
  if (nMsg == UIMSG_MOUSEMOVE) {
    bTaken = (wParam & UIMK_LBUTTON) && TestFlags(UIF_CAPTURED) ? m_pPane->OnMouseDrag(point)
                                                                : m_pPane->OnMouseMove(point);
  } else if (nMsg == UIMSG_LBUTTONDOWN) {
    bTaken = m_pPane->OnMouseDown(point);
    // The capture is set even if the pane declined the press, so later moves with the button held
    // arrive as drags.
    SetFlags(UIF_CAPTURED);
  } else if (nMsg == UIMSG_LBUTTONUP) {
    bTaken = m_pPane->OnMouseUp(point);
    ClearFlags(UIF_CAPTURED);
  }
  return bTaken ? UI_CONSUMED : UI_HANDLED;
}

UIPaneWindow* CreatePaneWindow(IndicatorPane* pPane) {
  UIPaneWindow* pWindow = UIWindowManager::Instance()->CreateControlOf<UIPaneWindow>(nullptr, true);
  if (pWindow) {
    pWindow->m_pPane = pPane;
    pWindow->SetFlags(UIF_FREE_MOUSE);
  }
  return pWindow;
}

UIControlBase* CreatePaneControl(uint32_t nStyle, UIPoint offset) {
  UIControlBase* pControl = UIWindowManager::Instance()->CreateControl(nullptr, true);
  if (pControl) {
    pControl->Create(nStyle, offset, {});
    pControl->ClearFlags(UIF_ACTIVE);
  }
  return pControl;
}
