#pragma once
// The session's surroundings for tests: one hand-moved time for timeGetTime and the tick
// count, a lobby that records what it was sent, an interface that records its events, a
// timer queue fired by hand and the relay that the "next frame" drains.
#include <string>
#include <vector>

#include "engine/session_core/session_core.h"
#include "engine/timers/expiry_relay.h"
#include "engine/timers/fake_timer_queue.h"
#include "engine/timing/fake_clock.h"

class FakeSessionLobby : public SessionLobby {
 public:
  bool IsNetMode() override { return m_bNetMode; }
  void SendGameResult(const GameResultRecord& record) override { m_arrSent.push_back(record); }
  bool m_bNetMode = false;
  std::vector<GameResultRecord> m_arrSent;
};

class FakeSessionUi : public SessionUi {
 public:
  void PostOpenWindow(int32_t nWindowId) override { m_arrOpened.push_back(nWindowId); }
  void ShowWindow(int32_t nWindowId, bool bShow) override {
    if (bShow) m_arrShown.push_back(nWindowId);
  }
  void UpdatePane(int32_t nPane) override { m_arrPaneUpdates.push_back(nPane); }
  void ActivateRenderWindow() override { ++m_nActivations; }
  void HideModalWindows() override { ++m_nModalsHidden; }
  void ShowError(const char* szText) override { m_arrErrors.push_back(szText); }
  void ReportFailedCheck(const char* szExpression) override {
    m_arrFailedChecks.push_back(szExpression);
  }
  bool IsRoomFlyInPlaying() override { return false; }
  std::vector<int32_t> m_arrOpened;
  std::vector<int32_t> m_arrShown;
  std::vector<int32_t> m_arrPaneUpdates;
  std::vector<std::string> m_arrErrors;
  std::vector<std::string> m_arrFailedChecks;
  int m_nActivations = 0;
  int m_nModalsHidden = 0;
};

struct SessionFakes {
  FakeClock clock;
  FakeTickClock ticks;
  FakeTimerQueue timers;
  ExpiryRelay relay;
  FakeSessionLobby lobby;
  FakeSessionUi ui;

  SessionFakes() { ticks.Set(7000000); }
  SessionServices Services() { return {&clock, &lobby, &ui, &timers, &ticks, &relay}; }
  uint32_t Now() { return clock.Milliseconds(); }
  void Advance(uint32_t dwMs) {
    clock.Advance(dwMs / 1000.0);
    ticks.Advance(dwMs);
  }
  // The timer thread's callback of the live timer; false when none is live.
  bool Fire() { return timers.FireLive(); }
  // The main thread's next frame.
  int NextFrame() { return relay.CarryOut(); }
};
