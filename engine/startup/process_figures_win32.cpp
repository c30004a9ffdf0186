/*
 * Asks Windows for the current process's age and working set and converts them to milliseconds and
 * whole kilobytes.
 */
#include "engine/startup/process_figures_win32.h"

#include <windows.h>

#include <psapi.h>

namespace {

uint64_t Ticks(FILETIME ft) { return (uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime; }

}  // namespace

double MillisecondsSinceProcessStart() {
  FILETIME ftCreation, ftExit, ftKernel, ftUser, ftNow;
  // A failed query yields 0, the same as no time elapsed.
  if (!GetProcessTimes(GetCurrentProcess(), &ftCreation, &ftExit, &ftKernel, &ftUser)) return 0;
  GetSystemTimeAsFileTime(&ftNow);
  return double(Ticks(ftNow) - Ticks(ftCreation)) / 10000.0;  // 100 ns ticks
}

bool ReadMemoryFigures(ProcessMemory& memory) {
  PROCESS_MEMORY_COUNTERS counters = {};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) return false;
  // The counters are in bytes; the division rounds down, so 2047 bytes give 1.
  memory.nPeakKB = counters.PeakWorkingSetSize / 1024;
  memory.nWorkingKB = counters.WorkingSetSize / 1024;
  return true;
}
