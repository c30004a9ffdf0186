// What mouse input asks of the platform: the cursor, the mouse capture of the render
// window and window rectangles. The Win32 form is MousePortWin32; tests use a fake.
#pragma once

#include <cstdint>

struct MousePoint {
  int32_t nX = 0, nY = 0;
  bool operator==(const MousePoint&) const = default;
};

struct MouseRect {
  int32_t nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
};

class MousePort {
 public:
  virtual ~MousePort() = default;
  // Screen pixels; false when the cursor cannot be read (a secure desktop, for one).
  virtual bool GetCursorPos(MousePoint& point) = 0;
  virtual void SetCursorPos(MousePoint point) = 0;
  // Mouse capture to the render window, so a drag that leaves it keeps reporting.
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  virtual void ShowCursor(bool bShow) = 0;
  // The window's rectangle in screen pixels; hWindow 0 stands for the desktop.
  virtual bool GetWindowRect(uintptr_t hWindow, MouseRect& rect) = 0;
};
