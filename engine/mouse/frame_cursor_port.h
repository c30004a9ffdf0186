// The cursor read once a frame. Under Wine an idle cursor's position is a round trip to
// the X server, which the frame's mouse and camera steps each paid, a millisecond or more
// on a busy display; the steps now share the frame's one reading. Putting the cursor
// somewhere forgets the reading, so a step after a warp sees where the cursor went.
// Between frames (the window's messages: a button pressed remembers where) every read
// asks the platform.
#pragma once

#include "engine/mouse/mouse_port.h"

class FrameCursorPort : public MousePort {
 public:
  explicit FrameCursorPort(MousePort& port) : m_Port(port) {}

  // Around each frame's update: readings are shared only in between.
  void BeginFrame() { m_bInFrame = true, m_bRead = false; }
  void EndFrame() { m_bInFrame = false, m_bRead = false; }

  bool GetCursorPos(MousePoint& point) override;
  void SetCursorPos(MousePoint point) override;
  void CaptureMouse() override { m_Port.CaptureMouse(); }
  void ReleaseMouse() override { m_Port.ReleaseMouse(); }
  void ShowCursor(bool bShow) override { m_Port.ShowCursor(bShow); }
  bool GetWindowRect(uintptr_t hWindow, MouseRect& rect) override {
    return m_Port.GetWindowRect(hWindow, rect);
  }

 private:
  MousePort& m_Port;
  bool m_bInFrame = false;
  bool m_bRead = false;
  bool m_bReadable = false;  // a cursor that cannot be read stays unread for the frame
  MousePoint m_Cursor;
};
