#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/timers/tick_clock.h"
#include "engine/timers/timer_queue_port.h"

// A timer queue for tests: nothing fires by itself; the test fires timers by hand, also
// after they were deleted without waiting, as a real queue may do with a callback that was
// already under way.
class FakeTimerQueue final : public TimerQueuePort {
 public:
  struct Entry final : QueuedTimer {
    uint32_t nMilliseconds = 0;
    TimerSink* pSink = nullptr;
    uint32_t nGeneration = 0;
    bool bDeleted = false;
    bool bWaited = false;  // deleted waiting: no callback may come any more
  };

  TimerHandle Create(uint32_t nMilliseconds, TimerSink* pSink, uint32_t nGeneration) override;
  void Delete(TimerHandle hTimer) override;
  void DeleteAndWait(TimerHandle hTimer) override;
  void WaitForDeleted(const TimerSink* pSink) override;

  // Runs the callback of the n-th timer created (0 first); false when a real queue could no
  // longer call it (it was deleted waiting, or its sink waited for it).
  bool Fire(size_t nIndex);
  // Fires the newest timer that is not deleted; false when there is none.
  bool FireLive();
  size_t CreatedCount() const { return m_arrEntries.size(); }
  size_t LiveCount() const;
  const Entry& At(size_t nIndex) const { return *m_arrEntries[nIndex]; }
  void RefuseCreate(bool bRefuse) { m_bRefuse = bRefuse; }

 private:
  std::vector<std::unique_ptr<Entry>> m_arrEntries;
  bool m_bRefuse = false;
};

class FakeTickClock final : public TickClock {
 public:
  uint32_t Now() const override { return m_dwNow; }
  void Set(uint32_t dwNow) { m_dwNow = dwNow; }
  void Advance(uint32_t dwMs) { m_dwNow += dwMs; }

 private:
  uint32_t m_dwNow = 1;
};
