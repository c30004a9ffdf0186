#pragma once

#include <cstdint>

// The time sources a stopwatch reads: the performance counter when the machine has
// one, else the millisecond clock. A port, so that tests can drive time by hand.
class HighResClock {
 public:
  virtual ~HighResClock() = default;
  virtual bool HasCounter() = 0;        // QueryPerformanceFrequency succeeded
  virtual int64_t Frequency() = 0;      // counts per second
  virtual int64_t Counter() = 0;        // QueryPerformanceCounter
  virtual uint32_t Milliseconds() = 0;  // timeGetTime
};

// The machine's clock: the Win32 counter on Windows, the steady clock elsewhere.
HighResClock* SystemClock();
