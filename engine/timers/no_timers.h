#pragma once
#include "engine/timers/tick_clock.h"
#include "engine/timers/timer_queue_port.h"

// For a session that has been given no timer queue (tests that play without clocks): every
// timer is refused, so every clock runs without a limit and nothing is ever charged.
class NoTimerQueue final : public TimerQueuePort {
 public:
  static NoTimerQueue* Instance() {
    static NoTimerQueue s_queue;
    return &s_queue;
  }
  TimerHandle Create(uint32_t, TimerSink*, uint32_t) override { return nullptr; }
  void Delete(TimerHandle) override {}
  void DeleteAndWait(TimerHandle) override {}
  void WaitForDeleted(const TimerSink*) override {}
};

class StillTickClock final : public TickClock {
 public:
  static StillTickClock* Instance() {
    static StillTickClock s_clock;
    return &s_clock;
  }
  uint32_t Now() const override { return 0; }
};
