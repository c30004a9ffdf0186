#include "tabulon/clock/session_clock.h"

#include <algorithm>

SessionClock::SessionClock(ClockHost& host, TimerQueuePort& queue, TickClock& ticks,
                           ExpiryRelay& relay)
    : m_host(host),
      m_ticks(ticks),
      m_lead(queue, relay, [this] { OnLeadExpired(); }),
      m_double(queue, relay, [this] { OnDoubleExpired(); }),
      m_draw(queue, relay, [this] { OnDrawExpired(); }) {}

int32_t SessionClock::ClampSeconds(int32_t nSeconds) {
  return std::clamp(nSeconds, 0, MAX_CLOCK_SECONDS);
}

void SessionClock::StartLeadTimer() {
  if (m_dwPauseBits != 0) return;
  // Backgammon's no-move path ends two turns in a row: the first clock must not live on
  // and later expire the other side's.
  if (m_lead.HasTimer() || m_bLeadTicking) StopLeadTimer();
  m_lead.SetState(TIMER_IDLE);
  m_host.RefreshTimerPane();
  const int nSide = m_host.GetActiveSide();
  if (!m_host.IsSideLocal(nSide) || !m_host.IsClockSet()) {
    m_lead.StartWithoutLimit();
    return;
  }
  const int32_t nSeconds = ClampSeconds(m_host.TimeLeft(nSide));
  // A clock already run down to 0 expires at once rather than play on without a limit.
  m_lead.Start(static_cast<uint32_t>(nSeconds) * 1000u);
  if (m_lead.HasTimer()) {
    m_bLeadTicking = true;
    m_dwLeadStartTicks = m_ticks.Now();
    m_nLeadSide = nSide;
  }
}

void SessionClock::StopLeadTimer() {
  m_lead.Delete();
  if (!m_bLeadTicking) return;
  m_bLeadTicking = false;
  // The side whose clock was started pays, also when the turn has already passed.
  const int64_t nSpent = TickClock::Elapsed(m_dwLeadStartTicks, m_ticks.Now()) / 1000;
  int32_t& nLeft = m_host.TimeLeft(m_nLeadSide);
  nLeft = static_cast<int32_t>(std::max<int64_t>(0, ClampSeconds(nLeft) - nSpent));
}

bool SessionClock::TryStopLeadTimer() {
  const bool bOk = m_lead.Claim();
  StopLeadTimer();
  return bOk;
}

void SessionClock::StopClock() {
  StopLeadTimer();
  m_lead.SetState(TIMER_STOPPED);
}

void SessionClock::StopAll() {
  m_lead.SetState(TIMER_IDLE);
  StopLeadTimer();
  m_double.SetState(TIMER_IDLE);
  m_double.Delete();
  m_draw.SetState(TIMER_IDLE);
  m_draw.Delete();
}

void SessionClock::SetPaused(bool bPaused) {
  if (m_bPaused == bPaused) return;
  m_bPaused = bPaused;
  if (!m_host.HasGameStarted()) return;
  if (bPaused) {
    m_lead.SetState(TIMER_IDLE);
    StopLeadTimer();
  } else {
    StartLeadTimer();
  }
}

void SessionClock::Pause(uint32_t dwBit) {
  if (m_dwPauseBits == 0) {
    SetPaused(true);
    m_host.ShowRestoreWindow(true);
  }
  m_dwPauseBits |= dwBit;
}

void SessionClock::Resume() {
  if (m_dwPauseBits == 0) return;
  m_dwPauseBits = 0;
  if (!m_host.IsDoubleOfferPending()) SetPaused(false);
  m_host.ShowRestoreWindow(false);
}

void SessionClock::OnLeadExpired() {
  StopLeadTimer();
  // A clock left running after the end (a resume after game over) must not end it twice.
  if (m_host.IsGameOver()) return;
  const int nSide = m_host.GetActiveSide();
  if (!m_host.IsSideLocal(nSide)) return;
  // Ran out: whole-second charging may leave a fraction of a second on the display.
  m_host.TimeLeft(nSide) = 0;
  m_host.OnLeadTimeOut();
}

void SessionClock::OnDoubleExpired() {
  StopDoubleTimer();
  m_host.OnDoubleAnswerLapsed();
}

void SessionClock::OnDrawExpired() {
  StopDrawTimer();
  m_draw.SetState(TIMER_IDLE);
  m_host.OnDrawAnswerLapsed();
}
