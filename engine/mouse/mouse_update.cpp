// The frame step of mouse input: which action the held buttons and keys make active,
// then the look step (cursor pinned to the centre while looking, the orbit's flick cap,
// the wheel of the frame and the gain that makes slow moves fine and fast ones quick).
#include <algorithm>
#include <cmath>

#include "engine/mouse/mouse_input.h"

void MouseInput::Update(bool bWindowActive) {
  UpdateActiveAction();
  UpdateLook(bWindowActive);
}

void MouseInput::UpdateActiveAction() {
  m_nActionMask = 0;
  if (IsModalOpen()) {
    m_nGameKeys = 0;
    return;
  }
  if (m_nGameKeys && (m_nRawState & BUTTON_MASK) == 0) m_nGameKeys = 0;
  const bool bLocalTurn = IsLocalTurn();
  int nActive = -1;
  for (uint32_t i = 0; i < NUM_MOUSE_ACTIONS; ++i) {
    const MouseBinding& binding = m_arrBindings[i];
    const bool bHeld = binding.nBit != BIT_NONE && (m_nRawState & (1u << binding.nBit));
    if (bHeld && (bLocalTurn || binding.bAnyTurn)) nActive = int(i);
  }
  // While the opponent moves a drag with either main button still turns the camera.
  if (nActive < 0 && !bLocalTurn && (m_nRawState & ((1u << BIT_LEFT) | (1u << BIT_RIGHT))))
    nActive = ACTION_ORBIT_LOOK;
  if (nActive >= 0) m_nActionMask = 1u << nActive;
}

void MouseInput::UpdateLook(bool bWindowActive) {
  MousePoint cursor;
  const bool bHasCursor = m_pPort->GetCursorPos(cursor);
  if (!bWindowActive) {
    if (bHasCursor) m_LastPosition = cursor;
    return;
  }
  const bool bLook = IsMouseLookActive();
  const MousePoint from = m_bCentred ? m_Centre : m_LastPosition;
  m_fDeltaX = bHasCursor ? float(cursor.nX - from.nX) : 0.0f;
  m_fDeltaY = bHasCursor ? float(cursor.nY - from.nY) : 0.0f;
  PinOrReleaseCursor(bLook && !IsModalOpen(), cursor, bHasCursor);
  if (IsActionActive(ACTION_ORBIT_LOOK)) CapOrbitStep();
  m_nWheel = m_nWheelAccumulated;
  m_nWheelAccumulated = 0;
  ApplyGain();
  ShowCursorForState(bLook);
}

// The last position stays where the look began, so that the cursor returns there.
void MouseInput::PinOrReleaseCursor(bool bPin, const MousePoint& cursor, bool bHasCursor) {
  if (bPin) {
    if (!bHasCursor || !(cursor == m_Centre)) m_pPort->SetCursorPos(m_Centre);
    m_bCentred = true;
    return;
  }
  m_fDeltaX = m_fDeltaY = 0;
  if (m_bCentred) {
    m_pPort->SetCursorPos(m_LastPosition);
    m_bCentred = false;
  } else if (bHasCursor) {
    m_LastPosition = cursor;
  }
}

void MouseInput::CapOrbitStep() {
  const float fLengthSq = m_fDeltaX * m_fDeltaX + m_fDeltaY * m_fDeltaY;
  if (fLengthSq <= ORBIT_MAX_STEP * ORBIT_MAX_STEP) return;
  const float fScale = ORBIT_MAX_STEP / std::sqrt(fLengthSq);
  m_fDeltaX *= fScale;
  m_fDeltaY *= fScale;
}

// The gain rises with the step's length and with the previous frame's gain, so a steady
// fast move speeds up while a single small step stays fine.
void MouseInput::ApplyGain() {
  const float fLength = std::sqrt(m_fDeltaX * m_fDeltaX + m_fDeltaY * m_fDeltaY);
  if (fLength <= 0.0f) {
    m_fGain *= 0.9f;
    return;
  }
  const float t = std::pow(1.15f - 1.0f / std::pow(fLength, 0.2f), 1.4f);
  float g = 0.4f * m_fGain + 0.6f * t;
  if (g > 0.3f && m_fGain > 0.3f) g = std::pow(g, 0.3f);
  g = std::clamp(g, 0.025f, 1.0f);
  m_fGain = g;
  m_fDeltaX *= g;
  m_fDeltaY *= g;
}

void MouseInput::ShowCursorForState(bool bLook) {
  if (IsModalOpen()) {
    m_pPort->ShowCursor(true);
    m_nRawState = 0;
    m_nActionMask = 0;
    m_nGameKeys = 0;
    return;
  }
  m_pPort->ShowCursor(!bLook);
}
