// A desktop with one cursor and one window for mouse-input tests: the cursor moves only
// when the test or the input puts it somewhere, and every capture and show is counted.
#pragma once

#include "engine/mouse/mouse_port.h"

class FakeMousePort : public MousePort {
 public:
  bool GetCursorPos(MousePoint& point) override {
    point = m_Cursor;
    return m_bReadable;
  }
  void SetCursorPos(MousePoint point) override {
    m_Cursor = point;
    ++m_nWarps;
  }
  void CaptureMouse() override { m_bCaptured = true; }
  void ReleaseMouse() override { m_bCaptured = false; }
  void ShowCursor(bool bShow) override { m_bCursorShown = bShow; }
  bool GetWindowRect(uintptr_t hWindow, MouseRect& rect) override {
    rect = hWindow == 0 ? m_Desktop : m_Window;
    return true;
  }

  MousePoint m_Cursor{500, 400};
  bool m_bReadable = true;
  int m_nWarps = 0;
  bool m_bCaptured = false;
  bool m_bCursorShown = true;
  MouseRect m_Desktop{0, 0, 1280, 1024};
  MouseRect m_Window{100, 50, 900, 650};
};
