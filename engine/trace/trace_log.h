#pragma once

// A session's diagnostic trace: one timestamped line per event, for the tests and
// benchmarks that watch a running client from outside (which frame ran a lobby command,
// what the ad link reported, how long frames take). It is off, and costs one branch per
// event, unless the environment variable LUDO_TRACE names a file when the client starts.
// Lines are written through at once so that a reader sees them while the client runs.

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/base/singleton.h"

// MinGW's C++ library formats the GNU way (%zu, %lld), not the way plain "printf" means there.
#ifdef __MINGW32__
#define LUDO_TRACE_PRINTF gnu_printf
#else
#define LUDO_TRACE_PRINTF printf
#endif

class TraceLog : public SingletonBase {
 public:
  static TraceLog* Instance();

  // Opens the file LUDO_TRACE names, once; false when tracing stays off.
  bool OpenFromEnvironment();
  // Appends to the file; false when it cannot be opened.
  bool Open(const std::string& strPath);
  void Close();
  bool IsOn() const { return m_pFile != nullptr; }

  // The frame the following lines belong to; every line carries it.
  void SetFrame(uint32_t nFrame) { m_nFrame = nFrame; }
  uint32_t GetFrame() const { return m_nFrame; }

  // "<microseconds since open> <frame> <text>"
  void Line(const char* szFormat, ...) __attribute__((format(LUDO_TRACE_PRINTF, 2, 3)));

 private:
  TraceLog() = default;
  ~TraceLog() override { Close(); }

  std::FILE* m_pFile = nullptr;
  uint32_t m_nFrame = 0;
  int64_t m_nOpenedUs = 0;
};

// The cheap form for call sites: the arguments are not even evaluated while tracing is off.
#define LUDO_TRACE(...)                                                        \
  do {                                                                         \
    if (TraceLog::Instance()->IsOn()) TraceLog::Instance()->Line(__VA_ARGS__); \
  } while (0)
