// The vertical scroll bar of the chat's text list: a 12 x 22 thumb on a track. Its position
// runs from 1 (thumb at the top) to 100 (at the bottom); a listener follows it, or, without
// one, the position is posted as a UIEvent of kind 6.
#pragma once

#include "interface/ui/ui_control_base.h"
#include "interface/ui/ui_element.h"

class UIScrollListener {
 public:
  virtual ~UIScrollListener() = default;
  virtual void BeginDrag() = 0;
  virtual void EndDrag() = 0;
  virtual void SetPosition(int32_t nPosition) = 0;
};

constexpr int32_t SCROLL_THUMB_WIDTH = 12, SCROLL_THUMB_HEIGHT = 22;

class UIControlScrollBar : public UIControlBase {
 public:
  using UIControlBase::Create;
  using UIControlBase::UIControlBase;

  // Without its thumb texture the bar has no thumb, does nothing, and still counts as made.
  virtual bool Create(uint32_t nStyle, UIPoint offset, int32_t nHeight);
  int OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override;
  void SetListener(UIScrollListener* pListener) { m_pListener = pListener; }
  void Enable(bool bEnabled);
  void SetPos(int32_t nPosition);
  // The position the thumb's top stands for.
  int32_t GetPos() const;

  UIElement* m_pItemThumb = nullptr;
  int32_t m_nDragY = -1;
  UIScrollListener* m_pListener = nullptr;

 private:
  int32_t Track() const { return m_nHeight - SCROLL_THUMB_HEIGHT; }
  int32_t PositionOfOffset(int32_t nOffset) const;
  void MoveThumb(int32_t nTop);
  bool OverThumb(UIPoint point) const;
  void Release();
  void Report(int32_t nPosition);
  int OnDrag(UIPoint point);
  int OnButtonDown(UIPoint point);
};
