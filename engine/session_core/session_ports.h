#pragma once
// What a solo client's session asks of the program around it. The programs fill these with
// the real clock, lobby link, interface and timer queue; tests with fakes.
#include <cstdint>

#include "engine/session_core/game_result_record.h"

class SessionClock {
 public:
  virtual ~SessionClock() = default;
  virtual uint32_t GetTime() = 0;       // timeGetTime: play time and rates
  virtual uint32_t GetTickCount() = 0;  // the time limit's charging
};

class SessionLobby {
 public:
  virtual ~SessionLobby() = default;
  virtual bool IsNetMode() = 0;
  virtual void SendGameResult(const GameResultRecord& record) = 0;
};

constexpr int32_t WND_GAME_OVER = 2;

class SessionUi {
 public:
  virtual ~SessionUi() = default;
  virtual void PostOpenWindow(int32_t nWindowId) = 0;
  virtual void UpdatePane(int32_t nPane) = 0;
  virtual void ActivateRenderWindow() = 0;
  virtual void HideModalWindows() = 0;
  virtual void ShowError(const char* szText) = 0;
  // A failed soft check: the action client shows its assertion box and goes on.
  virtual void ReportFailedCheck(const char* szExpression) = 0;
  virtual bool IsRoomFlyInPlaying() = 0;
};

// The one-shot time-limit timer. Its callback only turns the state word from started to
// expired; the session's expiry handler then runs on the main thread, and only while the
// word still says expired.
enum TimerState : uint32_t {
  TIMER_IDLE = 0,
  TIMER_STARTED = 1,
  TIMER_STOPPED = 2,
  TIMER_EXPIRED = 3,
};

class LeadTimerPort {
 public:
  virtual ~LeadTimerPort() = default;
  // Begins a started period with a timer of nMilliseconds; false when the system refused
  // the timer (the period stays started and never expires).
  virtual bool Start(uint32_t nMilliseconds) = 0;
  virtual void StartWithoutLimit() = 0;
  virtual void Delete() = 0;
  virtual bool HasTimer() const = 0;
  virtual void SetIdle() = 0;
  virtual uint32_t GetState() const = 0;
};
