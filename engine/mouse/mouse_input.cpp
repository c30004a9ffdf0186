// Index: set-up and bindings · window messages · centre point · actions and key bits.
// The frame step lives in mouse_update.cpp.
#include "engine/mouse/mouse_input.h"

namespace {

// Stands in until Setup connects the platform: no cursor, nothing to capture.
class NoMousePort : public MousePort {
 public:
  // Returning false makes RememberCursor keep the position it has.
  bool GetCursorPos(MousePoint&) override { return false; }
  void SetCursorPos(MousePoint) override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  void ShowCursor(bool) override {}
  bool GetWindowRect(uintptr_t, MouseRect&) override { return false; }
};

NoMousePort s_NoPort;

// Indexed by mouse action, so the rows must stay in the order of the action constants.
constexpr MouseBinding BOARD_BINDINGS[NUM_MOUSE_ACTIONS] = {
    {true, BIT_RIGHT}, {true, BIT_MIDDLE}, {false, BIT_LEFT}, {false, BIT_NONE}};
// Backgammon needs the right button for the game itself, so Ctrl orbits there.
constexpr MouseBinding BACKGAMMON_BINDINGS[NUM_MOUSE_ACTIONS] = {
    {true, BIT_CONTROL}, {true, BIT_MIDDLE}, {false, BIT_LEFT}, {false, BIT_RIGHT}};

// BIT_NONE gives an empty mask, so setting or clearing it changes nothing.
constexpr uint32_t Bit(uint32_t nBit) { return nBit == BIT_NONE ? 0 : 1u << nBit; }

}  // namespace

MouseInput::MouseInput() : m_pPort(&s_NoPort) {
  for (uint32_t i = 0; i < NUM_MOUSE_ACTIONS; ++i) m_arrBindings[i] = BOARD_BINDINGS[i];
}

// Only the port's address is kept, so the port must outlive its use here. It is stored first
// because the centring and the cursor reading below already go through it.
void MouseInput::Setup(MousePort& port, MouseBindingSet eBindings) {
  m_pPort = &port;
  const MouseBinding* pBindings =
      eBindings == BINDINGS_BACKGAMMON ? BACKGAMMON_BINDINGS : BOARD_BINDINGS;
  for (uint32_t i = 0; i < NUM_MOUSE_ACTIONS; ++i) m_arrBindings[i] = pBindings[i];
  CenterOnWindow(0);
  RememberCursor();
}

// The centre is not recomputed here; the new size takes effect at the next centring or window
// position message.
void MouseInput::SetBackBufferSize(uint32_t nWidth, uint32_t nHeight) {
  m_nBufferWidth = nWidth;
  m_nBufferHeight = nHeight;
}

void MouseInput::RememberCursor() {
  MousePoint cursor;
  if (m_pPort->GetCursorPos(cursor)) m_LastPosition = cursor;
}

void MouseInput::OnMouseMessage(const MouseMessage& msg) {
  // The value is both the test and the button's bit number, with 0 meaning that this is no button
  // message.
  if (uint32_t nButton = ButtonOfMessage(msg.nMsg)) {
    OnButton(msg.nMsg, nButton);
    return;
  }
  switch (msg.nMsg) {
    // The cast to int16_t keeps the direction: a high word of 0xFF88 is -120 and takes one notch
    // off the sum.
    case WMSG_MOUSEWHEEL:
      // The high word of wParam is the signed turn, 120 to a notch.
      m_nWheelAccumulated += static_cast<int16_t>((msg.wParam >> 16) & 0xFFFF) / 120;
      break;
    case WMSG_SHOWWINDOW:
    case WMSG_ACTIVATEAPP:
      // Zero means hidden or deactivated and is passed over. On the way back the state is cleared,
      // because keys and buttons let go while another window had the input sent no release here
      // and would seem held.
      if (msg.wParam == 0) break;
      ClearState();
      RememberCursor();
      break;
    case WMSG_WINDOWPOSCHANGED:
      OnWindowPos(msg);
      break;
    case WMSG_KEYDOWN:
    case WMSG_SYSKEYDOWN:
      OnKey(static_cast<uint32_t>(msg.wParam), true);
      break;
    case WMSG_KEYUP:
    case WMSG_SYSKEYUP:
      OnKey(static_cast<uint32_t>(msg.wParam), false);
      break;
    default:
      break;
  }
}

// Down and double-click are the first two of each button's three messages.
void MouseInput::OnButton(uint32_t nMsg, uint32_t nBit) {
  const bool bUp = nMsg == WMSG_LBUTTONUP || nMsg == WMSG_RBUTTONUP || nMsg == WMSG_MBUTTONUP;
  if (!bUp) {
    m_nRawState |= Bit(nBit);
    // Capture keeps mouse messages coming when the cursor leaves the window, so the button's
    // release still arrives.
    m_pPort->CaptureMouse();
    RememberCursor();
    return;
  }
  m_nRawState &= ~Bit(nBit);
  // With two buttons held, letting go of one keeps the capture until the other is up too. The mask
  // leaves control keys out of that decision.
  if ((m_nRawState & BUTTON_MASK) == 0) m_pPort->ReleaseMouse();
}

void MouseInput::OnKey(uint32_t nKey, bool bDown) {
  // A key that maps to BIT_NONE yields an empty mask and leaves the state alone.
  const uint32_t nBit = Bit(ControlKeyBit(nKey));
  m_nRawState = bDown ? m_nRawState | nBit : m_nRawState & ~nBit;
}

void MouseInput::OnWindowPos(const MouseMessage& msg) {
  if (!msg.bHasPosition) {
    CenterOnWindow(0);
  } else {
    // A known back buffer size takes precedence over the window's own. A window at 100, 50 with an
    // 800 by 600 buffer gets its centre at 500, 350.
    const bool bBuffer = m_nBufferWidth && m_nBufferHeight;
    m_Centre.nX = msg.nX + (bBuffer ? int32_t(m_nBufferWidth) : msg.nWidth) / 2;
    m_Centre.nY = msg.nY + (bBuffer ? int32_t(m_nBufferHeight) : msg.nHeight) / 2;
  }
  RememberCursor();
}

// Held input, actions, game keys and wheel turns go together; the centre and the remembered cursor
// stay.
void MouseInput::ClearState() {
  m_nRawState = 0;
  m_nActionMask = 0;
  m_nGameKeys = 0;
  m_nWheelAccumulated = 0;
}

void MouseInput::CenterOnWindow(uintptr_t hWindow) {
  MouseRect rc;
  // If the rectangle cannot be read, the previous centre stays in use.
  if (!m_pPort->GetWindowRect(hWindow, rc)) return;
  if (m_nBufferWidth && m_nBufferHeight) {
    m_Centre = {rc.nLeft + int32_t(m_nBufferWidth) / 2, rc.nTop + int32_t(m_nBufferHeight) / 2};
  } else {
    // The rectangle holds edges, not a size, so the centre is their mean: 100 and 900 give 500.
    m_Centre = {(rc.nLeft + rc.nRight) / 2, (rc.nTop + rc.nBottom) / 2};
  }
}

bool MouseInput::IsActionActive(uint32_t nAction) const {
  // The range test must come first, since shifting by 32 or more is undefined.
  return nAction < NUM_MOUSE_ACTIONS && (m_nActionMask & (1u << nAction)) != 0;
}

bool MouseInput::IsAnyActionActive(int nA, int nB, int nC) const {
  // A negative number marks an unused place, so a caller can ask about fewer than three actions; 0
  // would not do, as it is an action itself.
  for (int n : {nA, nB, nC})
    if (n >= 0 && IsActionActive(static_cast<uint32_t>(n))) return true;
  return false;
}

// A game may always let go of a key, but not press one behind a modal window.
void MouseInput::SetKeyState(uint32_t nBit, bool bDown) {
  if (nBit >= 32) return;
  if (!bDown) {
    m_nGameKeys &= ~(1u << nBit);
  } else if (!IsModalOpen()) {
    m_nGameKeys |= 1u << nBit;
  }
}

bool MouseInput::IsKeyDown(uint32_t nBit) const {
  return nBit < 32 && (m_nGameKeys & (1u << nBit));
}

// Bit 0 of the game's keys counts as well, so a game can switch mouse look on through SetKeyState
// without either action being active.
bool MouseInput::IsMouseLookActive() const {
  return IsActionActive(ACTION_ORBIT_LOOK) || IsActionActive(ACTION_FREE_LOOK) || IsKeyDown(0);
}
