#include "engine/startup/pin_to_one_cpu_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

TEST(PinToOneCpu, ThreadRunsOnTheLowestProcessorOfTheProcess) {
  DWORD_PTR dwProcessMask = 0, dwSystemMask = 0;
  ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &dwProcessMask, &dwSystemMask));
  // Leave the lowest processor out, so the lowest set bit is not simply bit 0.
  if (dwProcessMask & (dwProcessMask - 1))
    SetProcessAffinityMask(GetCurrentProcess(), dwProcessMask & (dwProcessMask - 1));
  DWORD_PTR dwNarrowed = 0;
  GetProcessAffinityMask(GetCurrentProcess(), &dwNarrowed, &dwSystemMask);
  PinToOneCpu();
  const DWORD_PTR dwPrevious = SetThreadAffinityMask(GetCurrentThread(), dwNarrowed);
  EXPECT_EQ(dwPrevious, dwNarrowed & (~dwNarrowed + 1));
  SetProcessAffinityMask(GetCurrentProcess(), dwProcessMask);
}
