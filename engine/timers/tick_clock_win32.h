#pragma once
#include "engine/base/singleton.h"
#include "engine/timers/tick_clock.h"

// GetTickCount: milliseconds since the system started, wrapping after about 49.7 days.
class TickClockWin32 final : public TickClock, public SingletonBase {
 public:
  static TickClockWin32* Instance();
  uint32_t Now() const override;
};
