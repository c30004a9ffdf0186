#pragma once

#include <cmath>

#include "engine/timing/high_res_clock.h"

// A clock moved by hand; both sources show the same time.
class FakeClock : public HighResClock {
 public:
  explicit FakeClock(bool bHasCounter = true) : m_bHasCounter(bHasCounter) {}

  bool HasCounter() override { return m_bHasCounter; }
  int64_t Frequency() override { return m_bHasCounter ? FREQUENCY : 0; }
  int64_t Counter() override { return std::llround(m_fSeconds * FREQUENCY); }
  uint32_t Milliseconds() override {
    return static_cast<uint32_t>(std::llround(m_fSeconds * 1000.0));
  }

  void Advance(double fSeconds) { m_fSeconds += fSeconds; }

  static constexpr int64_t FREQUENCY = 3'579'545;  // a common counter rate, not a round number
  double m_fSeconds = 250'000.0;  // far from zero, as on a machine that has run a while
  bool m_bHasCounter;
};
