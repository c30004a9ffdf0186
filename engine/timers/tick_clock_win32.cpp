/*
 * Reads the Windows tick count through one instance shared process-wide.
 */
#include "engine/timers/tick_clock_win32.h"

#include <windows.h>

TickClockWin32* TickClockWin32::Instance() {
  static TickClockWin32 s_clock;
  return &s_clock;
}

uint32_t TickClockWin32::Now() const { return GetTickCount(); }
