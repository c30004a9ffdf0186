// Figures of the running process for the benchmarks' trace lines: how long ago Windows
// created it and how much memory it holds.
#pragma once

#include <cstdint>

// Milliseconds from the process's creation to now.
double MillisecondsSinceProcessStart();

struct ProcessMemory {
  uint64_t nPeakKB = 0;     // the largest working set so far
  uint64_t nWorkingKB = 0;  // the working set now
};

// False when the system does not answer.
bool ReadMemoryFigures(ProcessMemory& memory);
