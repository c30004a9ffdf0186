#pragma once
// What a solo client's session asks of the lobby link and the interface. The programs fill
// these with the real ones; tests with fakes.
#include <cstdint>

#include "engine/base/ui_ids.h"
#include "engine/session_core/game_result_record.h"

class SessionLobby {
 public:
  virtual ~SessionLobby() = default;
  virtual bool IsNetMode() = 0;
  virtual void SendGameResult(const GameResultRecord& record) = 0;
};

class SessionUi {
 public:
  virtual ~SessionUi() = default;
  virtual void PostOpenWindow(int32_t nWindowId) = 0;
  virtual void ShowWindow(int32_t nWindowId, bool bShow) = 0;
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
