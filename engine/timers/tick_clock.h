#pragma once
#include <cstdint>

// A millisecond tick count that wraps after about 49.7 days, as GetTickCount does.
class TickClock {
 public:
  virtual ~TickClock() = default;
  virtual uint32_t Now() const = 0;

  // Unsigned difference, so that a wrap of the count between the two readings is harmless.
  static uint32_t Elapsed(uint32_t dwStart, uint32_t dwNow) { return dwNow - dwStart; }
};
