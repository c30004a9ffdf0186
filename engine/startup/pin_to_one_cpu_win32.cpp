/*
 * Narrows the calling thread to one processor, or widens it for one call, always within the
 * process's current mask.
 */
#include "engine/startup/pin_to_one_cpu_win32.h"

#include <windows.h>

namespace {

DWORD_PTR ProcessMask() {
  DWORD_PTR dwProcessMask = 0, dwSystemMask = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &dwProcessMask, &dwSystemMask)) return 0;
  return dwProcessMask;
}

}  // namespace

void PinToOneCpu() {
  const DWORD_PTR dwProcessMask = ProcessMask();
  if (dwProcessMask == 0) return;
  // Keeps the lowest set bit: for 0b1100 the negated value ends in 0100, leaving 0b0100.
  SetThreadAffinityMask(GetCurrentThread(), dwProcessMask & (~dwProcessMask + 1));
}

// The thread's own affinity comes back however fnCall ends.
void RunOnEveryCpu(const std::function<void()>& fnCall) {
  struct Restore {
    DWORD_PTR dwOwn;
    ~Restore() {
      if (dwOwn) SetThreadAffinityMask(GetCurrentThread(), dwOwn);
    }
  };
  const DWORD_PTR dwProcessMask = ProcessMask();
  // The call returns the previous mask, or 0 on failure, which leaves the destructor nothing to
  // restore.
  Restore restore{dwProcessMask ? SetThreadAffinityMask(GetCurrentThread(), dwProcessMask) : 0};
  fnCall();
}
