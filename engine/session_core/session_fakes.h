#pragma once
// Fakes of the session's ports: a settable clock, a lobby that records what it was sent,
// an interface that records its events, and a timer fired by hand.
#include <string>
#include <vector>

#include "engine/session_core/session_core.h"

class FakeSessionClock : public SessionClock {
 public:
  uint32_t GetTime() override { return m_dwTime; }
  uint32_t GetTickCount() override { return m_dwTick; }
  void Advance(uint32_t dwMs) { m_dwTime += dwMs, m_dwTick += dwMs; }
  uint32_t m_dwTime = 2000000;
  uint32_t m_dwTick = 7000000;
};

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
  void UpdatePane(int32_t nPane) override { m_arrPaneUpdates.push_back(nPane); }
  void ActivateRenderWindow() override { ++m_nActivations; }
  void HideModalWindows() override { ++m_nModalsHidden; }
  void ShowError(const char* szText) override { m_arrErrors.push_back(szText); }
  void ReportFailedCheck(const char* szExpression) override { m_arrFailedChecks.push_back(szExpression); }
  bool IsRoomFlyInPlaying() override { return false; }
  std::vector<int32_t> m_arrOpened;
  std::vector<int32_t> m_arrPaneUpdates;
  std::vector<std::string> m_arrErrors;
  std::vector<std::string> m_arrFailedChecks;
  int m_nActivations = 0;
  int m_nModalsHidden = 0;
};

// Fire() is the timer thread's compare-exchange; the session's handler runs only when the
// test carries the expiry out, as the main thread's next frame would.
class FakeLeadTimer : public LeadTimerPort {
 public:
  bool Start(uint32_t nMilliseconds) override {
    m_nState = TIMER_STARTED;
    m_bHasTimer = !m_bRefuse;
    m_arrStarted.push_back(nMilliseconds);
    return m_bHasTimer;
  }
  void StartWithoutLimit() override { m_nState = TIMER_STARTED; }
  void Delete() override { m_bHasTimer = false; }
  bool HasTimer() const override { return m_bHasTimer; }
  void SetIdle() override { m_nState = TIMER_IDLE; }
  uint32_t GetState() const override { return m_nState; }

  // A live timer's callback.
  void Fire() {
    if (m_bHasTimer) FireLate();
  }
  // A callback that was already under way when its timer was deleted.
  void FireLate() {
    if (m_nState == TIMER_STARTED) m_nState = TIMER_EXPIRED;
  }
  void CarryOut(SessionCore& session) {
    if (m_nState == TIMER_EXPIRED) session.OnLeadTimerExpired();
  }

  uint32_t m_nState = TIMER_IDLE;
  bool m_bHasTimer = false;
  bool m_bRefuse = false;
  std::vector<uint32_t> m_arrStarted;
};

struct SessionFakes {
  FakeSessionClock clock;
  FakeSessionLobby lobby;
  FakeSessionUi ui;
  FakeLeadTimer timer;
  SessionServices Services() { return {&clock, &lobby, &ui, &timer}; }
};
