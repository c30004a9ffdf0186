#include "engine/startup/pin_to_one_cpu_win32.h"

#include <windows.h>

void PinToOneCpu() {
  DWORD_PTR dwProcessMask = 0, dwSystemMask = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &dwProcessMask, &dwSystemMask) ||
      dwProcessMask == 0)
    return;
  SetThreadAffinityMask(GetCurrentThread(), dwProcessMask & (~dwProcessMask + 1));
}
