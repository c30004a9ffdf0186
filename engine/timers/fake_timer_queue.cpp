/*
 * Records timers instead of running them, so a test chooses when each callback comes. Deleting
 * only sets flags and keeps the entry, which lets Fire imitate a callback that outlived its
 * deletion until a wait rules it out.
 */
#include "engine/timers/fake_timer_queue.h"

#include <utility>

TimerHandle FakeTimerQueue::Create(uint32_t nMilliseconds, TimerSink* pSink, uint32_t nGeneration) {
  if (m_bRefuse) return nullptr;
  auto pEntry = std::make_unique<Entry>();
  pEntry->nMilliseconds = nMilliseconds;
  pEntry->pSink = pSink;
  pEntry->nGeneration = nGeneration;
  m_arrEntries.push_back(std::move(pEntry));
  // The handle points at the heap entry, not into the vector, so it stays valid as more timers are
  // added.
  return m_arrEntries.back().get();
}

void FakeTimerQueue::Delete(TimerHandle hTimer) { static_cast<Entry*>(hTimer)->bDeleted = true; }

void FakeTimerQueue::DeleteAndWait(TimerHandle hTimer) {
  Entry* pEntry = static_cast<Entry*>(hTimer);
  pEntry->bDeleted = true;
  pEntry->bWaited = true;
}

void FakeTimerQueue::WaitForDeleted(const TimerSink* pSink) {
  for (auto& pEntry : m_arrEntries)
    if (pEntry->pSink == pSink && pEntry->bDeleted) pEntry->bWaited = true;
}

bool FakeTimerQueue::Fire(size_t nIndex) {
  // Only a wait blocks the callback; a timer with bDeleted alone still fires.
  if (nIndex >= m_arrEntries.size() || m_arrEntries[nIndex]->bWaited) return false;
  Entry* pEntry = m_arrEntries[nIndex].get();
  pEntry->pSink->OnTimerFired(pEntry->nGeneration);
  return true;
}

bool FakeTimerQueue::FireLive() {
  for (size_t i = m_arrEntries.size(); i-- > 0;)
    if (!m_arrEntries[i]->bDeleted) return Fire(i);
  return false;
}

size_t FakeTimerQueue::LiveCount() const {
  size_t nCount = 0;
  for (const auto& pEntry : m_arrEntries)
    if (!pEntry->bDeleted) ++nCount;
  return nCount;
}
