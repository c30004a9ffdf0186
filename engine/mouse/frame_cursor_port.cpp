/*
 * Keeps one cursor reading for the length of a frame and drops it when the cursor is moved through
 * this port.
 */
#include "engine/mouse/frame_cursor_port.h"

bool FrameCursorPort::GetCursorPos(MousePoint& point) {
  if (!m_bRead) {
    m_bReadable = m_Port.GetCursorPos(m_Cursor);
    // Outside a frame this stays false, so the next call reads again. Within one, a failed reading
    // is kept too.
    m_bRead = m_bInFrame;
  }
  if (m_bReadable) point = m_Cursor;
  return m_bReadable;
}

void FrameCursorPort::SetCursorPos(MousePoint point) {
  m_Port.SetCursorPos(point);
  m_bRead = false;
}
