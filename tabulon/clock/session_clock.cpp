#include "tabulon/clock/session_clock.h"

#include <algorithm>

SessionClock::SessionClock(ClockHost& host, TimerQueuePort& queue, TickClock& ticks,
                           ExpiryRelay& relay)
    : m_Host(host),
      m_Ticks(ticks),
      m_TimerLead(queue, relay, [this] { OnLeadExpired(); }),
      m_TimerDouble(queue, relay, [this] { OnDoubleExpired(); }),
      m_TimerDraw(queue, relay, [this] { OnDrawExpired(); }) {}

int32_t SessionClock::ClampSeconds(int32_t nSeconds) {
  return std::clamp(nSeconds, 0, MAX_CLOCK_SECONDS);
}

void SessionClock::StartLeadTimer() {
  if (m_dwPauseBits != 0) return;
  // Backgammon's no-move path ends two turns in a row: the first clock must not live on
  // and later expire the other side's.
  if (m_TimerLead.HasTimer() || m_bLeadTicking) StopLeadTimer();
  m_TimerLead.SetState(TIMER_IDLE);
  m_Host.RefreshTimerPane();
  const int nSide = m_Host.GetActiveSide();
  if (!m_Host.IsSideLocal(nSide) || !m_Host.IsClockSet()) {
    m_TimerLead.StartWithoutLimit();
    return;
  }
  const int32_t nSeconds = ClampSeconds(m_Host.TimeLeft(nSide));
  // A clock already run down to 0 expires at once rather than play on without a limit.
  m_TimerLead.Start(static_cast<uint32_t>(nSeconds) * 1000u);
  if (m_TimerLead.HasTimer()) {
    m_bLeadTicking = true;
    m_dwLeadStartTicks = m_Ticks.Now();
    m_nLeadSide = nSide;
  }
}

void SessionClock::StopLeadTimer() {
  m_TimerLead.Delete();
  if (!m_bLeadTicking) return;
  m_bLeadTicking = false;
  // The side whose clock was started pays, also when the turn has already passed.
  const int64_t nSpent = TickClock::Elapsed(m_dwLeadStartTicks, m_Ticks.Now()) / 1000;
  int32_t& nLeft = m_Host.TimeLeft(m_nLeadSide);
  nLeft = static_cast<int32_t>(std::max<int64_t>(0, ClampSeconds(nLeft) - nSpent));
}

bool SessionClock::TryStopLeadTimer() {
  const bool bOk = m_TimerLead.Claim();
  StopLeadTimer();
  return bOk;
}

void SessionClock::StopClock() {
  StopLeadTimer();
  m_TimerLead.SetState(TIMER_STOPPED);
}

void SessionClock::StopAll() {
  m_TimerLead.SetState(TIMER_IDLE);
  StopLeadTimer();
  m_TimerDouble.SetState(TIMER_IDLE);
  m_TimerDouble.Delete();
  m_TimerDraw.SetState(TIMER_IDLE);
  m_TimerDraw.Delete();
}

void SessionClock::SetPaused(bool bPaused) {
  if (m_bPaused == bPaused) return;
  m_bPaused = bPaused;
  if (!m_Host.HasGameStarted()) return;
  if (bPaused) {
    m_TimerLead.SetState(TIMER_IDLE);
    StopLeadTimer();
  } else {
    StartLeadTimer();
  }
}

void SessionClock::Pause(uint32_t dwBit) {
  if (m_dwPauseBits == 0) {
    SetPaused(true);
    m_Host.ShowRestoreWindow(true);
  }
  m_dwPauseBits |= dwBit;
}

void SessionClock::Resume() {
  if (m_dwPauseBits == 0) return;
  m_dwPauseBits = 0;
  if (!m_Host.IsDoubleOfferPending()) SetPaused(false);
  m_Host.ShowRestoreWindow(false);
}

void SessionClock::OnLeadExpired() {
  StopLeadTimer();
  // A clock left running after the end (a resume after game over) must not end it twice.
  if (m_Host.IsGameOver()) return;
  const int nSide = m_Host.GetActiveSide();
  if (!m_Host.IsSideLocal(nSide)) return;
  // Ran out: whole-second charging may leave a fraction of a second on the display.
  m_Host.TimeLeft(nSide) = 0;
  m_Host.OnLeadTimeOut();
}

void SessionClock::OnDoubleExpired() {
  StopDoubleTimer();
  m_Host.OnDoubleAnswerLapsed();
}

void SessionClock::OnDrawExpired() {
  StopDrawTimer();
  m_TimerDraw.SetState(TIMER_IDLE);
  m_Host.OnDrawAnswerLapsed();
}
