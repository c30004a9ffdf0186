/*
 * Keeps the stopwatch in raw source ticks and converts to seconds only when a value is handed out.
 * Pause freezes what Now returns, and Resume shifts the base by the paused interval, so elapsed
 * time stays a plain difference.
 */
#include "engine/timing/high_res_timer.h"

namespace {
constexpr int64_t MILLISECONDS_PER_SECOND = 1000;
}

HighResTimer::HighResTimer(HighResClock* pClock) : m_pClock(pClock) {
  m_bCounterAvailable = m_pClock->HasCounter() && m_pClock->Frequency() > 0;
  m_nFrequency = m_bCounterAvailable ? m_pClock->Frequency() : MILLISECONDS_PER_SECOND;
}

int64_t HighResTimer::Reading() const {
  return m_bCounterAvailable ? m_pClock->Counter() : static_cast<int64_t>(m_pClock->Milliseconds());
}

int64_t HighResTimer::Now() const {
  if (!m_bPaused) return Reading();
  // Before the first Start the last and base ticks are both 0, so elapsed time reads 0.
  return m_bHasPauseInstant ? m_nPauseTicks : m_nLastTicks;
}

void HighResTimer::Start() {
  const int64_t nStart = m_bPaused && m_bHasPauseInstant ? m_nPauseTicks : Reading();
  m_nBaseTicks = m_nLastTicks = nStart;
  m_bPaused = m_bHasPauseInstant = false;
  m_nPauseTicks = 0;
}

void HighResTimer::Pause() {
  if (m_bPaused) return;
  m_nPauseTicks = m_nLastTicks = Reading();
  m_bPaused = m_bHasPauseInstant = true;
}

void HighResTimer::Resume() {
  if (!m_bPaused) return;
  if (!m_bHasPauseInstant) {  // never started: there is no interval to leave out
    Start();
    return;
  }
  const int64_t nNow = Reading();
  // Base 0, paused at 1000 and resumed at 3000: the base becomes 2000 and elapsed time continues
  // from 1000.
  m_nBaseTicks += nNow - m_nPauseTicks;
  m_nLastTicks = nNow;
  m_nPauseTicks = 0;
  m_bPaused = m_bHasPauseInstant = false;
}

double HighResTimer::GetElapsed() const { return ToSeconds(Now() - m_nBaseTicks); }

double HighResTimer::Sample() {
  const int64_t nNow = Now();
  const double fStep = ToSeconds(nNow - m_nLastTicks);
  m_nLastTicks = nNow;
  return fStep;
}
