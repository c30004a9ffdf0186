// The root of the playing-screen interface: owns the window tree (its root is the desktop),
// makes every control, routes each render-window message before the game sees it, keeps
// the modal state with its dimming overlay, lays the tree out on the back buffer and holds
// the queue of UIEvent records the interface drains once per frame.
//
// A client adds its own controls through CreateControlOf<T> and its own answers through the
// Set... hooks; the library's control factories are defined with the controls
// (interface/controls/control_factories.cpp).
#pragma once

#include <functional>
#include <memory>

#include "engine/base/singleton.h"
#include "interface/ui/ui_control_base.h"
#include "interface/ui/ui_event.h"
#include "interface/ui/ui_window_tree.h"

class RenderGroup;
class UIControlButton;
class UIControlCheckBox;
class UIControlSlider;
class UIControlSelector;
class UIControlEdit;
class UIControlScrollBar;

// Technique and effect flags every interface element draws with.
constexpr const char* UI_TECHNIQUE = "RenderUIElement";
constexpr uint32_t UI_EFFECT_FLAGS = 2;
constexpr uint32_t UI_DARK_OVERLAY_COLOUR = 0x5F000000;
constexpr float UI_OVERLAY_FADE_SECONDS = 0.5f;

class UIWindowManager : public SingletonBase {
 public:
  static UIWindowManager* Instance();
  ~UIWindowManager() override;

  void PostEvent(const UIEvent& event) { m_Queue.Post(event); }
  bool PopEvent(UIEvent& event) { return m_Queue.Pop(event); }
  size_t GetQueuedEvents() const { return m_Queue.Size(); }

  // Factories: the control is built on its parent's render group (the desktop's without a
  // parent), or on a new group below it, and appended to the parent's (desktop's) children.
  // The caller then runs its creation operation, sets id, hot key, texts and the active bit.
  template <class T>
  T* CreateControlOf(UIControlBase* pParent, bool bOwnGroup);
  UIControlBase* CreateControl(UIControlBase* pParent, bool bOwnGroup);
  UIControlButton* CreateButton(UIControlBase* pParent, bool bOwnGroup);
  UIControlCheckBox* CreateCheckBox(UIControlBase* pParent, bool bOwnGroup);
  UIControlSlider* CreateSlider(UIControlBase* pParent, bool bOwnGroup);
  UIControlSelector* CreateSelector(UIControlBase* pParent, bool bOwnGroup);
  UIControlEdit* CreateEditBox(UIControlBase* pParent, bool bOwnGroup);
  UIControlScrollBar* CreateScrollBar(UIControlBase* pParent, bool bOwnGroup);
  UIWDesktop* CreateRootWindow();
  void CreateDarkFullScreen();
  UIWDesktop* GetDesktop() const { return m_pDesktop; }

  // True when the interface keeps the message from the game (ui_routing.cpp).
  bool ProcessMessage(void* hWindow, uint32_t nMsg, uintptr_t wParam, intptr_t lParam);

  void ShowModal(UIControlBase* pWindow);
  void CloseWindow(UIControlBase* pWindow);
  void HideModalWindows(UIControlBase* pExcepted);
  bool IsModalActive() const;

  UIControlBase* GetTopLevelWindow(UIControlBase* pControl) const;
  UIControlBase* GetParentWindow(UIControlBase* pControl) const;
  // The control and every window it lies in are visible.
  bool IsShown(UIControlBase* pControl) const;

  // The back buffer's size, then the layout (after a device creation or reset).
  void OnResize(int32_t nWidth, int32_t nHeight);
  void UpdateLayout();

  // Hooks: the session's game-over state, the render window's cursor switch.
  void SetGameOverQuery(std::function<bool()> fn) { m_fnIsGameOver = std::move(fn); }
  void SetCursorSwitch(std::function<void(bool)> fn) { m_fnShowCursor = std::move(fn); }
  bool IsGameOver() const { return m_fnIsGameOver && m_fnIsGameOver(); }

  // Forgets the tree (its controls die; their drawn items belong to the scene tree), the
  // queue and the hooks.
  void Release();
  const UIWindowTree& GetTree() const { return m_Tree; }

 private:
  UIWindowManager() = default;
  RenderGroup* RenderParentOf(UIControlBase* pParent);
  UIControlBase* Insert(UIControlBase* pParent, std::unique_ptr<UIControlBase> pControl);
  bool RouteMouse(uint32_t nMsg, uintptr_t wParam, intptr_t lParam);
  void FadeOverlay(bool bIn);
  void ShowCursor();

  UIWindowTree m_Tree;
  UIWDesktop* m_pDesktop = nullptr;
  UIEventQueue m_Queue;
  int32_t m_nBufferWidth = 0, m_nBufferHeight = 0;
  std::function<bool()> m_fnIsGameOver;
  std::function<void(bool)> m_fnShowCursor;
};

RenderGroup* MakeControlGroup(RenderGroup* pRenderParent);

template <class T>
T* UIWindowManager::CreateControlOf(UIControlBase* pParent, bool bOwnGroup) {
  if (m_Tree.IsEmpty()) CreateRootWindow();
  RenderGroup* pGroup = RenderParentOf(pParent);
  if (bOwnGroup) pGroup = MakeControlGroup(pGroup);
  return static_cast<T*>(Insert(pParent, std::make_unique<T>(pGroup)));
}
