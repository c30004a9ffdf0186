// Routing a render-window message. While a modal window is open the walk visits only
// active nodes (the open window and its active controls) and every message is consumed,
// handled or not, so the game gets no input. Without one, keys walk the whole tree and a
// window's hot key (result 2) turns the desktop modal; mouse messages reach only the
// controls that take the mouse outside modal windows (panes, control buttons).
#include "interface/ui/ui_element_motion.h"
#include "interface/ui/ui_window_manager.h"

namespace {

bool IsKeyMessage(uint32_t nMsg) {
  return nMsg == UIMSG_KEYDOWN || nMsg == UIMSG_CHAR || nMsg == UIMSG_SYSKEYDOWN;
}

}  // namespace

bool UIWindowManager::ProcessMessage(void*, uint32_t nMsg, uintptr_t wParam, intptr_t lParam) {
  if (m_Tree.IsEmpty()) return false;
  bool bModal = m_pDesktop->TestFlags(UIF_ACTIVE);
  if (!bModal && !IsKeyMessage(nMsg)) return RouteMouse(nMsg, wParam, lParam);
  const bool bKeysOnly = !bModal;
  UIWindowTree::Node* pNode = m_Tree.Root();
  while (pNode) {
    UIControlBase* pControl = pNode->pControl;
    if (!bKeysOnly && !pControl->TestFlags(UIF_ACTIVE)) {
      pNode = UIWindowTree::SkipSubtree(pNode);
      continue;
    }
    const int nResult = pControl->OnMessage(nMsg, wParam, lParam);
    if (nResult != UI_IGNORED) {
      if (bKeysOnly && nResult != UI_CONSUMED) return false;
      bModal = true;
      break;
    }
    pNode = UIWindowTree::Next(pNode);
  }
  if (bModal && m_pDesktop->SetFlags(UIF_ACTIVE)) {
    FadeOverlay(true);
    ShowCursor();
  }
  return bModal;
}

// Every free-mouse control hears the message; none can stop the others hearing it.
bool UIWindowManager::RouteMouse(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) {
  if (!IsUIMouseMessage(nMsg) && nMsg != UIMSG_KILLFOCUS) return false;
  bool bConsumed = false;
  for (UIWindowTree::Node* pNode = m_Tree.Root()->pFirstChild; pNode;
       pNode = UIWindowTree::Next(pNode))
    if (pNode->pControl->TestFlags(UIF_FREE_MOUSE))
      bConsumed |= pNode->pControl->OnMessage(nMsg, wParam, lParam) == UI_CONSUMED;
  return bConsumed;
}
