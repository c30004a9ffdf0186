#include "tabulon/session/game.h"

// The turn clock's state word. This is the least that moves need: the timers themselves,
// the charging of elapsed time, pausing and expiry join here with the clock.

void Game::StartLeadTimer() {
  if (m_dwPauseBits != 0) return;
  m_nLeadTimerState = TIMER_IDLE;
  m_nLeadTimerState = TIMER_STARTED;
}

void Game::StopLeadTimer() {}

// A move is accepted only while the clock is started or idle, and leaves it stopped: a
// move refused here lost the race against the expiry or against an earlier move.
bool Game::TryStopLeadTimer() {
  int32_t nExpected = TIMER_STARTED;
  bool bOk = m_nLeadTimerState.compare_exchange_strong(nExpected, TIMER_STOPPED);
  if (!bOk) {
    nExpected = TIMER_IDLE;
    bOk = m_nLeadTimerState.compare_exchange_strong(nExpected, TIMER_STOPPED);
  }
  StopLeadTimer();
  return bOk;
}

void Game::StopClock() {
  StopLeadTimer();
  m_nLeadTimerState = TIMER_STOPPED;
}
