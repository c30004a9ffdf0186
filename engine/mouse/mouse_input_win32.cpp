/*
 * Carries out the mouse port's requests with Win32 calls and passes render-window messages on to
 * the shared MouseInput. Capture and cursor visibility go through the current RenderDevice, looked
 * up at each call, so one must exist by then.
 */
#include "engine/mouse/mouse_input_win32.h"

#include "engine/render_base/render_device_win32.h"

bool MousePortWin32::GetCursorPos(MousePoint& point) {
  POINT pt;
  if (!::GetCursorPos(&pt)) return false;
  point = {pt.x, pt.y};
  return true;
}

FrameCursorPort* FrameMousePortWin32() {
  // Built on the first call around the single Win32 port; later calls return the same object.
  static FrameCursorPort s_Port(*MousePortWin32::Instance());
  return &s_Port;
}

void MousePortWin32::SetCursorPos(MousePoint point) { ::SetCursorPos(point.nX, point.nY); }

void MousePortWin32::CaptureMouse() {
  // Without a window the capture request does nothing.
  if (HWND hWnd = RenderDevice::Current()->GetWindow()) SetCapture(hWnd);
}

void MousePortWin32::ReleaseMouse() { ReleaseCapture(); }

void MousePortWin32::ShowCursor(bool bShow) { RenderDevice::Current()->ShowMouseCursor(bShow); }

bool MousePortWin32::GetWindowRect(uintptr_t hWindow, MouseRect& rect) {
  RECT rc;
  HWND hWnd = hWindow ? reinterpret_cast<HWND>(hWindow) : GetDesktopWindow();
  if (!::GetWindowRect(hWnd, &rc)) return false;
  rect = {rc.left, rc.top, rc.right, rc.bottom};
  return true;
}

// The window's rectangle stands for WM_WINDOWPOSCHANGED's record: the record's position
// or size is not meant to be read when the change kept it (SWP_NOMOVE, SWP_NOSIZE).
bool RouteMouseMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM) {
  MouseMessage msg;
  msg.nMsg = nMsg;
  msg.wParam = wParam;
  RECT rc;
  // If the rectangle cannot be read, bHasPosition stays false and the message counts as one
  // without a record.
  if (nMsg == WM_WINDOWPOSCHANGED && ::GetWindowRect(hWnd, &rc)) {
    msg.bHasPosition = true;
    msg.nX = rc.left, msg.nY = rc.top;
    msg.nWidth = rc.right - rc.left, msg.nHeight = rc.bottom - rc.top;
  }
  MouseInput::Instance()->OnMouseMessage(msg);
  return false;
}
