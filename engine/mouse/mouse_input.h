// Mouse input: turns the render window's mouse and key messages into what the camera
// and the board views read each frame: which mouse action is active, how far the mouse
// moved (the cursor pinned to a centre point while the mouse looks around) and how
// many wheel notches turned. Messages arrive at any time; Update derives the frame's
// values once per frame while the window is active.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/base/singleton.h"
#include "engine/game_kind/game_kind.h"
#include "engine/mouse/mouse_messages.h"
#include "engine/mouse/mouse_port.h"

enum MOUSE_ACTION : uint32_t {
  ACTION_ORBIT_LOOK,  // turn round the board
  ACTION_FREE_LOOK,   // turn the view from where the eye stands
  ACTION_GAME,        // pick and move
  ACTION_GAME_2,      // backgammon's right button
  NUM_MOUSE_ACTIONS
};

// A flick longer than this (pixels) during orbit look counts as this long.
constexpr float ORBIT_MAX_STEP = 30.0f;

struct MouseBinding {
  bool bAnyTurn = false;     // allowed while a remote player is to move
  uint32_t nBit = BIT_NONE;  // raw-state bit that holds the action
};

class MouseInput : public SingletonBase {
 public:
  static MouseInput* Instance() {
    static MouseInput s_Instance;
    return &s_Instance;
  }
  MouseInput();

  // Connects the platform (the port must outlive the input) and binds the actions the
  // client's table gives the game kind. The centre point starts on the desktop's middle.
  void Setup(MousePort& port, MouseBindingSet eBindings);
  // Until the interface and the session answer, no modal window is open and the local
  // side is to move.
  void SetModalQuery(std::function<bool()> fnIsModalOpen) {
    m_fnIsModalOpen = std::move(fnIsModalOpen);
  }
  void SetLocalTurnQuery(std::function<bool()> fnIsLocalTurn) {
    m_fnIsLocalTurn = std::move(fnIsLocalTurn);
  }
  // Pixels of the back buffer once a device exists; the next centring uses them.
  void SetBackBufferSize(uint32_t nWidth, uint32_t nHeight);

  void OnMouseMessage(const MouseMessage& msg);
  void CenterOnWindow(uintptr_t hWindow);
  // The frame step: active action, then the look step.
  void Update(bool bWindowActive = true);

  bool IsActionActive(uint32_t nAction) const;
  // Numbers outside 0 to 3 never count, so a caller can pass -1 for "none".
  bool IsAnyActionActive(int nA, int nB, int nC) const;
  void SetKeyState(uint32_t nBit, bool bDown);
  bool IsKeyDown(uint32_t nBit) const;
  bool IsMouseLookActive() const;
  // The interface's and the session's answers, for the camera's frame too.
  bool IsModalOpen() const { return m_fnIsModalOpen && m_fnIsModalOpen(); }
  bool IsLocalTurn() const { return !m_fnIsLocalTurn || m_fnIsLocalTurn(); }

  float GetDeltaX() const { return m_fDeltaX; }
  float GetDeltaY() const { return m_fDeltaY; }
  int32_t GetWheelNotches() const { return m_nWheel; }
  uint32_t GetRawState() const { return m_nRawState; }
  uint32_t GetActionMask() const { return m_nActionMask; }
  bool IsCentred() const { return m_bCentred; }
  MousePoint GetCentre() const { return m_Centre; }
  MousePoint GetLastPosition() const { return m_LastPosition; }
  const MouseBinding& GetBinding(uint32_t nAction) const { return m_arrBindings[nAction]; }

 private:
  void RememberCursor();
  void OnButton(uint32_t nMsg, uint32_t nBit);
  void OnKey(uint32_t nKey, bool bDown);
  void OnWindowPos(const MouseMessage& msg);
  void ClearState();
  void UpdateActiveAction();
  void UpdateLook(bool bWindowActive);
  void PinOrReleaseCursor(bool bLook, const MousePoint& cursor, bool bHasCursor);
  void CapOrbitStep();
  void ApplyGain();
  void ShowCursorForState(bool bLook);

  MousePort* m_pPort;
  std::function<bool()> m_fnIsModalOpen, m_fnIsLocalTurn;
  uint32_t m_nRawState = 0;
  MousePoint m_LastPosition;
  bool m_bCentred = false;
  MousePoint m_Centre;
  float m_fDeltaX = 0, m_fDeltaY = 0;
  int32_t m_nWheelAccumulated = 0, m_nWheel = 0;
  uint32_t m_nActionMask = 0;
  uint32_t m_nGameKeys = 0;
  MouseBinding m_arrBindings[NUM_MOUSE_ACTIONS];
  uint32_t m_nBufferWidth = 0, m_nBufferHeight = 0;
  float m_fGain = 0;  // smoothed over the whole run
};
