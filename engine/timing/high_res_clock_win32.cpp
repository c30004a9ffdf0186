/*
 * Serves the performance counter and timeGetTime through one shared object, with a failed counter
 * query reported as 0.
 */
#include "engine/timing/high_res_clock.h"

#include <windows.h>
#include <mmsystem.h>

namespace {

class Win32Clock : public HighResClock {
 public:
  // A failed frequency query gives 0, which sends HighResTimer to the millisecond clock.
  bool HasCounter() override { return Frequency() > 0; }
  int64_t Frequency() override {
    LARGE_INTEGER nFrequency;
    return QueryPerformanceFrequency(&nFrequency) ? nFrequency.QuadPart : 0;
  }
  int64_t Counter() override {
    LARGE_INTEGER nCount;
    return QueryPerformanceCounter(&nCount) ? nCount.QuadPart : 0;
  }
  uint32_t Milliseconds() override { return timeGetTime(); }
};

}  // namespace

HighResClock* SystemClock() {
  static Win32Clock s_Clock;
  return &s_Clock;
}
