// The base of every window and control of the interface's window tree: state flags, a
// layout style that anchors it in its owner, its drawn elements and its message handler.
// Controls hear window messages only through the window manager's routing, as plain
// numbers (ui_messages.h), and report what happened as UIEvent records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interface/ui/ui_item.h"
#include "interface/ui/ui_messages.h"

class RenderGroup;

enum UI_FLAG : uint32_t {
  UIF_ACTIVE = 0x1,  // window: open as the modal one; desktop: a modal window is open;
                     // control: takes messages
  UIF_DISABLED = 0x2,
  UIF_CAPTURED = 0x10,  // the left button went down on it and has not come up
  UIF_MOUSE_OVER = 0x40,
  UIF_FREE_MOUSE = 0x1000000,  // gets mouse messages while no modal window is open
};

enum UI_STYLE : uint32_t {
  UIS_LEFT = 0x1,
  UIS_RIGHT = 0x2,
  UIS_HCENTER = 0x3,
  UIS_TOP = 0x10,
  UIS_BOTTOM = 0x20,
  UIS_VCENTER = 0x30,
  UIS_GROW_WIDTH = 0x100,
  UIS_OWNER_WIDTH = 0x200,
  UIS_GROW_HEIGHT = 0x1000,
  UIS_OWNER_HEIGHT = 0x2000,
};

// What a handler answers.
enum UI_RESULT : int {
  UI_IGNORED = 0,
  UI_HANDLED = 1,   // taken, but the key still reaches the game while no window is modal
  UI_CONSUMED = 2,  // taken; the interface keeps the message, or turns modal
};

class UIControlBase {
 public:
  explicit UIControlBase(RenderGroup* pGroup) : m_pRenderGroup(pGroup) {}
  UIControlBase(const UIControlBase&) = delete;
  UIControlBase& operator=(const UIControlBase&) = delete;
  virtual ~UIControlBase() = default;

  // Stores style, offset and rectangle; false when the style neither grows nor takes the
  // owner's width (height) and none is given.
  virtual bool Create(uint32_t nStyle, UIPoint offset, const ScreenRect& rect);
  virtual int OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam);
  virtual void OnChildNotify(int32_t nId) { (void)nId; }
  // The caption of controls that have one.
  virtual void SetItemText(const std::string& strText) { (void)strText; }

  void SetID(int32_t nId) { m_nID = nId; }
  int32_t GetID() const { return m_nID; }
  void SetHotKey(uint32_t nVirtualKey) { m_nHotKey = nVirtualKey; }
  bool TestFlags(uint32_t nMask) const { return (m_nFlags & nMask) == nMask; }
  bool SetFlags(uint32_t nMask);
  bool ClearFlags(uint32_t nMask);
  void SetVisible(bool bVisible);
  bool IsVisible() const;
  ScreenRect GetRect() const { return {m_nX, m_nY, m_nWidth, m_nHeight}; }
  RenderGroup* GetRenderGroup() const { return m_pRenderGroup; }
  bool Contains(UIPoint point) const;

  // Appends an element placed relative to the control; a growing style widens (heightens)
  // the control to cover it.
  void AddElement(UIItem* pElement);
  void LayoutInOwner(const UIControlBase& owner);

  uint32_t m_nFlags = 0;
  uint32_t m_nStyle = 0;
  int32_t m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
  int32_t m_nOffsetX = 0, m_nOffsetY = 0;
  RenderGroup* m_pRenderGroup;
  std::vector<UIItem*> m_arrElements;  // not owned
  uint32_t m_nHotKey = 0;
  int32_t m_nID = 0;
};

// The root window: hears nothing itself; its overlay dims the screen behind a modal window.
class UIElementAnimated;
class UIWDesktop : public UIControlBase {
 public:
  using UIControlBase::UIControlBase;
  int OnMessage(uint32_t, uintptr_t, intptr_t) override { return UI_IGNORED; }
  UIElementAnimated* m_pItemDarkFullScreen = nullptr;
};
