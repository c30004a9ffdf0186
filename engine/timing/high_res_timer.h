#pragma once

#include <cstdint>

#include "engine/timing/high_res_clock.h"

// A pausable stopwatch on the performance counter, or on the millisecond clock when
// the machine has no counter (the mode is chosen once, at construction). Both modes
// count in ticks of the source: counts, or milliseconds as an unsigned 32-bit number.
//
// While paused, "now" is the pause instant; so a stopwatch started while paused
// counts from the pause instant, and a resumed one leaves the paused interval out.
// It is paused after construction, with no pause instant yet: reading it gives 0
// until Start, and Start counts from that moment.
class HighResTimer {
 public:
  explicit HighResTimer(HighResClock* pClock = SystemClock());

  void Start();
  void Pause();
  void Resume();

  bool IsPaused() const { return m_bPaused; }
  bool HasCounter() const { return m_bCounterAvailable; }
  // Seconds from the start to now.
  double GetElapsed() const;
  // Seconds from the last sample to now; now becomes the last sample.
  double Sample();
  // Now in seconds of the source, for measuring intervals between readings.
  double GetAbsolute() const { return ToSeconds(Now()); }

 private:
  int64_t Reading() const;
  int64_t Now() const;
  double ToSeconds(int64_t nTicks) const {
    return static_cast<double>(nTicks) / static_cast<double>(m_nFrequency);
  }

  HighResClock* m_pClock;
  bool m_bCounterAvailable;
  bool m_bPaused = true;
  bool m_bHasPauseInstant = false;
  int64_t m_nFrequency;
  int64_t m_nPauseTicks = 0;
  int64_t m_nLastTicks = 0;
  int64_t m_nBaseTicks = 0;
};
