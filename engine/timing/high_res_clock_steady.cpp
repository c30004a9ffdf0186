/*
 * Supplies the native build's time from the steady clock, which never steps back, through one
 * shared object.
 */
#include <chrono>

#include "engine/timing/high_res_clock.h"

namespace {

// Stands in for the Win32 counter in the native build.
class SteadyClock : public HighResClock {
 public:
  bool HasCounter() override { return true; }
  int64_t Frequency() override { return 1'000'000'000; }
  // The unit must match Frequency: 1.5 s reads as 1,500,000,000 counts.
  int64_t Counter() override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Now()).count();
  }
  uint32_t Milliseconds() override {
    // The cast keeps the low 32 bits, so the count wraps to 0 after 4,294,967,295.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Now()).count());
  }

 private:
  static std::chrono::steady_clock::duration Now() {
    return std::chrono::steady_clock::now().time_since_epoch();
  }
};

}  // namespace

HighResClock* SystemClock() {
  static SteadyClock s_Clock;
  return &s_Clock;
}
