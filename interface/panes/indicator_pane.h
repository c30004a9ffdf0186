// The base of everything that stays on the playing screen outside the modal windows:
// indicator panes, info items and control buttons. Each has one window in the interface's
// tree; the panes that take the mouse get a UIPaneWindow, which hands them its mouse
// messages as plain points.
#pragma once

#include <cstdint>

#include "interface/ui/ui_control_base.h"

class IndicatorPane {
 public:
  IndicatorPane() = default;
  IndicatorPane(const IndicatorPane&) = delete;
  IndicatorPane& operator=(const IndicatorPane&) = delete;
  virtual ~IndicatorPane() = default;

  virtual void OnMouseEnter(UIPoint point) { (void)point; }
  virtual bool OnMouseMove(UIPoint point) { return (void)point, false; }
  virtual bool OnMouseDrag(UIPoint point) { return (void)point, false; }
  virtual bool OnMouseDown(UIPoint point) { return (void)point, false; }
  virtual bool OnMouseUp(UIPoint point) { return (void)point, false; }
  virtual void OnMouseLeave() {}
  virtual void Show(bool bShow) {
    if (m_pWnd) m_pWnd->SetVisible(bShow);
  }
  virtual void Popup(int32_t nParam) { (void)nParam; }
  virtual bool IsVisible() const { return m_pWnd && m_pWnd->IsVisible(); }
  virtual void Create() = 0;
  virtual void Update() = 0;

  // While set, the interface updates the pane every frame.
  bool m_bActive = true;
  UIControlBase* m_pWnd = nullptr;
};

// The window of a pane that takes the mouse while no modal window is open.
class UIPaneWindow : public UIControlBase {
 public:
  using UIControlBase::UIControlBase;
  int OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override;

  IndicatorPane* m_pPane = nullptr;

 private:
  int Inside(uint32_t nMsg, uintptr_t wParam, UIPoint point);
};

// A pane window with no parent and its own render group, serving pPane; null on failure.
UIPaneWindow* CreatePaneWindow(IndicatorPane* pPane);
// A plain top-level control with its own render group, for panes that take no mouse.
UIControlBase* CreatePaneControl(uint32_t nStyle, UIPoint offset);
