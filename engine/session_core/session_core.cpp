#include "engine/session_core/session_core.h"

#include <cassert>

#include "engine/timers/expiry_relay.h"
#include "engine/timers/no_timers.h"

namespace {

SessionServices Complete(SessionServices services) {
  assert(services.pClock && services.pLobby && services.pUi);
  if (!services.pTimerQueue) services.pTimerQueue = NoTimerQueue::Instance();
  if (!services.pTicks) services.pTicks = StillTickClock::Instance();
  if (!services.pRelay) services.pRelay = ExpiryRelay::Instance();
  return services;
}

}  // namespace

// The timer's callback only turns its word to expired; the relay runs this handler on the
// main thread in the next frame, and only while the word still says expired.
SessionCore::SessionCore(const SessionServices& services)
    : m_Services(Complete(services)),
      m_TimerLead(*m_Services.pTimerQueue, *m_Services.pRelay, [this] { OnLeadTimerExpired(); }) {}

void SessionCore::Check(bool bCondition, const char* szExpression) {
  if (!bCondition && m_bReportChecks) m_Services.pUi->ReportFailedCheck(szExpression);
}

void SessionCore::CopySetup(const SessionSetup& setup) {
  m_nGameId = setup.nGameId;
  m_nPlayMode = setup.nPlayMode;
  m_nNextStake = setup.nNextStake;
  m_nStake = setup.nStake;
  m_nSecondsPerGame = setup.nSecondsPerGame;
  m_PlayerRecord.m_nSecondsLeft = static_cast<int32_t>(setup.nSecondsPerGame);
  m_PlayerRecord.m_strName = setup.strSide0Name;
}

bool SessionCore::BeginPlay() {
  Check(!m_bGameStarted, "!m_bGameStarted");
  if (m_bGameStarted) return false;
  m_bGameStarted = true;
  m_dwStartTime = m_Services.pClock->Milliseconds();
  return true;
}

// A limit of 0 seconds leaves the period started without a timer: no time limit.
void SessionCore::StartLeadTimer() {
  const uint32_t nPrevious = m_TimerLead.GetState();
  m_TimerLead.SetState(TIMER_IDLE);
  Check(nPrevious != TIMER_STARTED, "state_prev != TIMER_STARTED");
  m_Services.pUi->UpdatePane(PANE_TIMER);
  Check(!m_TimerLead.HasTimer(), "m_hTimerLead == NULL");
  const uint32_t nSeconds =
      m_PlayerRecord.m_nSecondsLeft > 0 ? static_cast<uint32_t>(m_PlayerRecord.m_nSecondsLeft) : 0;
  const uint32_t nMilliseconds = nSeconds * 1000u;  // at most 65535 s from the 16-bit field
  if (nMilliseconds == 0) {
    m_TimerLead.StartWithoutLimit();
    return;
  }
  m_TimerLead.Start(nMilliseconds);
  Check(m_TimerLead.HasTimer(), "bTimerOk");
  m_dwTimerStartTick = m_Services.pTicks->Now();
}

// Charges the whole seconds run since the start; the rest of a second is the player's.
void SessionCore::StopLeadTimer() {
  m_TimerLead.Delete();
  if (m_dwTimerStartTick == 0) return;
  const uint32_t dwElapsed = TickClock::Elapsed(m_dwTimerStartTick, m_Services.pTicks->Now());
  const int64_t nLeft = int64_t{m_PlayerRecord.m_nSecondsLeft} - dwElapsed / 1000u;
  m_PlayerRecord.m_nSecondsLeft = nLeft < 0 ? 0 : static_cast<int32_t>(nLeft);
  m_dwTimerStartTick = 0;
}

void SessionCore::OnLeadTimerExpired() {
  StopLeadTimer();
  if (!m_bGameOver) GameOver(GAME_OVER_TIMEOUT, 0, false, nullptr);
}

void SessionCore::SendResult(int32_t nValue, uint32_t nReason) {
  GameResultRecord record;
  record.nValue = nValue;
  record.nReason = nReason;
  m_Services.pLobby->SendGameResult(record);
}

// At most two notices open the game-over window: the lobby's answer to the client's own
// result, or a first notice of the lobby's and one more after it.
void SessionCore::GameOverFromNet(uint32_t, int32_t, const uint32_t*) {
  Check(m_Services.pLobby->IsNetMode(), "NetPlay::IsNetMode()");
  m_Services.pUi->ActivateRenderWindow();
  if (m_nCounterGameOver > 1) return;
  ++m_nCounterGameOver;
  m_Services.pUi->PostOpenWindow(WND_GAME_OVER);
}

void SessionCore::AddScore(int32_t nPoints) {
  if (nPoints == 0) return;
  m_PlayerRecord.m_nScore += nPoints;
  m_Services.pUi->UpdatePane(PANE_SCORE);
}
