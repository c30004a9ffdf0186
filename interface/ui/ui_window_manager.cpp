// Index: factories and the desktop · modal state and the overlay · tree questions ·
// layout · release.
#include "interface/ui/ui_window_manager.h"

#include "engine/scene/item_getters.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_element_motion.h"

// Built on the first call and kept until the process ends, so state lasts from one use to the next
// unless Release clears it.
UIWindowManager* UIWindowManager::Instance() {
  static UIWindowManager s_Instance;
  return &s_Instance;
}

UIWindowManager::~UIWindowManager() = default;

RenderGroup* MakeControlGroup(RenderGroup* pRenderParent) {
  return GetRenderItem(pRenderParent, "");
}

RenderGroup* UIWindowManager::RenderParentOf(UIControlBase* pParent) {
  // Without a parent the desktop must exist already; CreateControlOf makes it first.
  return pParent ? pParent->GetRenderGroup() : m_pDesktop->GetRenderGroup();
}

// A parent that is not in the tree gets nothing: its control would hang nowhere.
UIControlBase* UIWindowManager::Insert(UIControlBase* pParent,
                                       std::unique_ptr<UIControlBase> pControl) {
  UIWindowTree::Node* pNode = m_Tree.Find(pParent ? pParent : m_pDesktop);
  // If the parent is not found, pControl still owns the control and destroys it on return, and the
  // caller gets null.
  return pNode ? m_Tree.InsertUnder(pNode, std::move(pControl))->pControl : nullptr;
}

UIControlBase* UIWindowManager::CreateControl(UIControlBase* pParent, bool bOwnGroup) {
  return CreateControlOf<UIControlBase>(pParent, bOwnGroup);
}

// Every control's group hangs below the desktop's, so everything draws with its technique.
UIWDesktop* UIWindowManager::CreateRootWindow() {
  // A second call gives the same desktop, so callers need not check first.
  if (m_pDesktop) return m_pDesktop;
  RenderGroup* pGroup = GetRenderItem(nullptr, "");
  pGroup->SetTechnique(UI_TECHNIQUE, UI_EFFECT_FLAGS);
  auto pDesktop = std::make_unique<UIWDesktop>(pGroup);
  // Taken before the move below, which empties pDesktop; the tree owns the desktop from then on.
  m_pDesktop = pDesktop.get();
  m_Tree.InsertAtHead(std::move(pDesktop));
  // On the desktop this bit means that a modal window is open, so it has to start clear.
  m_pDesktop->ClearFlags(UIF_ACTIVE);
  m_pDesktop->m_nWidth = m_nBufferWidth;
  m_pDesktop->m_nHeight = m_nBufferHeight;
  return m_pDesktop;
}

void UIWindowManager::CreateDarkFullScreen() {
  if (!m_pDesktop) CreateRootWindow();
  // Repeated calls keep the one overlay.
  if (m_pDesktop->m_pItemDarkFullScreen) return;
  UIElementAnimated* pOverlay = CreateCachedElement(m_pDesktop->GetRenderGroup(), "");
  pOverlay->SetTexture(nullptr);
  pOverlay->SetLayout(m_pDesktop->GetRect(), UI_DARK_OVERLAY_COLOUR, {}, 1, 0);
  // Stays hidden until the first fade in.
  pOverlay->m_bVisible = false;
  m_pDesktop->m_pItemDarkFullScreen = pOverlay;
  m_pDesktop->m_arrElements.push_back(pOverlay);
}

void UIWindowManager::FadeOverlay(bool bIn) {
  UIElementAnimated* pOverlay = m_pDesktop ? m_pDesktop->m_pItemDarkFullScreen : nullptr;
  // Without an overlay the modal state works all the same, only undimmed.
  if (!pOverlay) return;
  // Needed before a fade in, since the overlay starts hidden and a fade out asks for it to be
  // hidden at its end.
  if (bIn) pOverlay->m_bVisible = true;
  pOverlay->SetMotion(MOTION_FADE, bIn ? 0.0f : 1.0f, bIn ? 1.0f : 0.0f, UI_OVERLAY_FADE_SECONDS,
                      !bIn);
  pOverlay->StartMotion();
}

void UIWindowManager::ShowCursor() {
  if (m_fnShowCursor) m_fnShowCursor(true);
}

bool UIWindowManager::IsModalActive() const {
  return m_pDesktop && m_pDesktop->TestFlags(UIF_ACTIVE);
}

void UIWindowManager::ShowModal(UIControlBase* pWindow) {
  if (!m_pDesktop) return;
  if (m_pDesktop->SetFlags(UIF_ACTIVE)) FadeOverlay(true);
  // With a null pWindow every active window is hidden and the desktop stays modal.
  HideModalWindows(pWindow);
  if (pWindow && pWindow->SetFlags(UIF_ACTIVE)) pWindow->SetVisible(true);
  ShowCursor();
}

void UIWindowManager::HideModalWindows(UIControlBase* pExcepted) {
  if (!m_pDesktop) return;
  // Follows pNext only, so just the top-level windows are touched and the controls inside keep
  // their own active bits for the next opening.
  for (UIWindowTree::Node* pNode = m_Tree.Root()->pFirstChild; pNode; pNode = pNode->pNext) {
    UIControlBase* pWindow = pNode->pControl;
    // Inactive windows are passed over, so a visible pane stays visible.
    if (pWindow != pExcepted && pWindow->TestFlags(UIF_ACTIVE)) {
      pWindow->ClearFlags(UIF_ACTIVE);
      pWindow->SetVisible(false);
    }
  }
}

void UIWindowManager::CloseWindow(UIControlBase* pWindow) {
  // Ends the modal state whichever window is given, null included. IsModalActive also guards
  // against a missing desktop.
  if (IsModalActive() && m_pDesktop->ClearFlags(UIF_ACTIVE)) FadeOverlay(false);
  if (pWindow) {
    pWindow->ClearFlags(UIF_ACTIVE);
    pWindow->SetVisible(false);
  }
}

UIControlBase* UIWindowManager::GetTopLevelWindow(UIControlBase* pControl) const {
  UIWindowTree::Node* pNode = m_Tree.Find(pControl);
  // The desktop and controls outside the tree come back unchanged. Otherwise the climb stops at
  // the node whose parent is the root: from a grandchild through its parent to the window.
  if (!pNode || !pNode->pParent) return pControl;
  while (pNode->pParent->pParent) pNode = pNode->pParent;
  return pNode->pControl;
}

UIControlBase* UIWindowManager::GetParentWindow(UIControlBase* pControl) const {
  UIWindowTree::Node* pNode = m_Tree.Find(pControl);
  // The desktop and strangers count as their own parent, so a loop that climbs with this must stop
  // when the result equals the argument.
  return pNode && pNode->pParent ? pNode->pParent->pControl : pControl;
}

bool UIWindowManager::IsShown(UIControlBase* pControl) const {
  UIWindowTree::Node* pNode = m_Tree.Find(pControl);
  if (!pNode) return false;
  // Every level is tested, because a control with its own group can be visible itself while the
  // window around it is hidden.
  for (; pNode; pNode = pNode->pParent)
    if (!pNode->pControl->IsVisible()) return false;
  return true;
}

void UIWindowManager::OnResize(int32_t nWidth, int32_t nHeight) {
  // Stored even while there is no tree; CreateRootWindow gives the size to the desktop later.
  m_nBufferWidth = nWidth;
  m_nBufferHeight = nHeight;
  UpdateLayout();
}

// Pre-order places every owner before its children.
void UIWindowManager::UpdateLayout() {
  if (m_Tree.IsEmpty()) return;
  // The desktop gets its size first, since the top-level windows are laid out in it.
  m_pDesktop->m_nWidth = m_nBufferWidth;
  m_pDesktop->m_nHeight = m_nBufferHeight;
  if (UIElementAnimated* pOverlay = m_pDesktop->m_pItemDarkFullScreen)
    pOverlay->SetRect(0, 0, m_nBufferWidth, m_nBufferHeight);
  for (UIWindowTree::Node* pNode = m_Tree.Root()->pFirstChild; pNode;
       pNode = UIWindowTree::Next(pNode))
    pNode->pControl->LayoutInOwner(*pNode->pParent->pControl);
}

void UIWindowManager::Release() {
  m_Tree.Clear();
  // The desktop died with the tree; a pointer left here would make CreateRootWindow return the
  // dead one. The buffer size is kept for the next desktop.
  m_pDesktop = nullptr;
  m_Queue = UIEventQueue();
  // Both hooks must be set again after a release; until then the game never counts as over and the
  // cursor is not switched.
  m_fnIsGameOver = nullptr;
  m_fnShowCursor = nullptr;
}
