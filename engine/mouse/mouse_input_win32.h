// Mouse input on Windows: the cursor, the capture and the window rectangles it asks of
// the platform, and the one place where a render-window message becomes a MouseMessage.
#pragma once

#include <windows.h>

#include "engine/mouse/frame_cursor_port.h"
#include "engine/mouse/mouse_input.h"

class MousePortWin32 : public MousePort {
 public:
  static MousePortWin32* Instance() {
    static MousePortWin32 s_Instance;
    return &s_Instance;
  }
  bool GetCursorPos(MousePoint& point) override;
  void SetCursorPos(MousePoint point) override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  void ShowCursor(bool bShow) override;
  bool GetWindowRect(uintptr_t hWindow, MouseRect& rect) override;
};

// The port the client's mouse input and frame steps use: the cursor read once a frame
// (BeginFrame and EndFrame around each frame's update).
FrameCursorPort* FrameMousePortWin32();

// Hands a render-window message to MouseInput; false, as the window's own handling goes on.
bool RouteMouseMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
