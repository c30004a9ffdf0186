#pragma once
#include <cstdint>

// The word that decides, without a lock, which of two racing events wins: a move against
// the expiry of a clock, an answer against the lapse of its answer time.
enum TimerState : uint32_t {
  TIMER_IDLE = 0,
  TIMER_STARTED = 1,
  TIMER_STOPPED = 2,
  TIMER_EXPIRED = 3,
};
