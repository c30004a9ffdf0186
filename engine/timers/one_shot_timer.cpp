/*
 * Keeps generation and state in one atomic word, on which a move and the timer callback compete by
 * compare-exchange, so only one of them can win a start. The callback leaves a pending flag, which
 * the relay later turns into a handler call.
 */
#include "engine/timers/one_shot_timer.h"

#include <cassert>
#include <utility>

#include "engine/timers/expiry_relay.h"

OneShotTimer::OneShotTimer(TimerQueuePort& queue, ExpiryRelay& relay,
                           std::function<void()> onExpired)
    : m_Queue(queue), m_Relay(relay), m_fnOnExpired(std::move(onExpired)) {
  m_Relay.Add(this);
}

OneShotTimer::~OneShotTimer() {
  if (m_hTimer != nullptr) {
    m_Queue.DeleteAndWait(m_hTimer);
    m_hTimer = nullptr;
  }
  // Restarts and Delete drop timers without waiting, so an older callback may still be using this
  // object; it must finish before the members go.
  m_Queue.WaitForDeleted(this);
  m_Relay.Remove(this);
}

uint32_t OneShotTimer::BeginGeneration() {
  Delete();
  const uint32_t nGeneration = static_cast<uint32_t>(m_nWord.load() >> 32) + 1;
  m_nWord.store(Word(nGeneration, TIMER_STARTED));
  return nGeneration;
}

void OneShotTimer::Start(uint32_t nMilliseconds) {
  const uint32_t nGeneration = BeginGeneration();
  if (nMilliseconds == 0) {
    // Takes the callback's own path, so the handler still waits for the relay instead of running
    // inside Start.
    OnTimerFired(nGeneration);
    return;
  }
  m_hTimer = m_Queue.Create(nMilliseconds, this, nGeneration);
}

void OneShotTimer::StartWithoutLimit() { BeginGeneration(); }

void OneShotTimer::Delete() {
  if (m_hTimer != nullptr) {
    m_Queue.Delete(m_hTimer);
    m_hTimer = nullptr;
  }
}

bool OneShotTimer::Claim() {
  // Only the main thread changes the generation, so it can be read first.
  const uint32_t nGeneration = static_cast<uint32_t>(m_nWord.load() >> 32);
  uint64_t nExpected = Word(nGeneration, TIMER_STARTED);
  // If the callback expires the word first, both this exchange and the idle one below fail, and
  // the move is refused.
  if (m_nWord.compare_exchange_strong(nExpected, Word(nGeneration, TIMER_STOPPED))) return true;
  nExpected = Word(nGeneration, TIMER_IDLE);
  return m_nWord.compare_exchange_strong(nExpected, Word(nGeneration, TIMER_STOPPED));
}

void OneShotTimer::SetState(TimerState nState) {
  // Starting here would reuse the generation, and a late callback from it could expire the new
  // start.
  assert(nState != TIMER_STARTED);
  const uint32_t nGeneration = static_cast<uint32_t>(m_nWord.load() >> 32);
  m_nWord.exchange(Word(nGeneration, nState));
}

TimerState OneShotTimer::GetState() const {
  return static_cast<TimerState>(m_nWord.load() & 0xFFFFFFFFu);
}

void OneShotTimer::OnTimerFired(uint32_t nGeneration) {
  uint64_t nExpected = Word(nGeneration, TIMER_STARTED);
  if (m_nWord.compare_exchange_strong(nExpected, Word(nGeneration, TIMER_EXPIRED)))
    m_bExpiryPending.store(true);
}

bool OneShotTimer::CarryOutExpiry() {
  // The flag is cleared before the handler runs, so an expiry that the handler causes by
  // restarting the timer stays pending.
  if (!m_bExpiryPending.exchange(false)) return false;
  // A clock restarted, stopped or ended in between drops the expiry.
  if (GetState() != TIMER_EXPIRED) return false;
  if (m_fnOnExpired) m_fnOnExpired();
  return true;
}
