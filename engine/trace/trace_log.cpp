/*
 * Writes trace lines to one append-mode file held by a shared instance. Opening notes the start
 * time, and Line stamps each text with the microseconds since then and the current frame. An open
 * file is what "on" means, so closing it turns tracing off.
 */
#include "engine/trace/trace_log.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace {
constexpr const char* PID_PLACEHOLDER = "{pid}";

long ProcessId() {
#ifdef _WIN32
  return _getpid();
#else
  return getpid();
#endif
}

// The steady clock keeps the stamps from jumping when the system time is changed.
int64_t NowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

TraceLog* TraceLog::Instance() {
  static TraceLog s_Instance;
  return &s_Instance;
}

// "{pid}" in the name becomes the process id, so that two clients of one session started
// with the same environment keep traces of their own.
bool TraceLog::OpenFromEnvironment() {
  // An open trace is kept, since Open would close it and restart the time stamps.
  if (IsOn()) return true;
  const char* szPath = std::getenv("LUDO_TRACE");
  if (szPath == nullptr || *szPath == 0) return false;
  std::string strPath = szPath;
  const size_t nAt = strPath.find(PID_PLACEHOLDER);
  // Only the first placeholder is replaced.
  if (nAt != std::string::npos)
    strPath.replace(nAt, std::strlen(PID_PLACEHOLDER), std::to_string(ProcessId()));
  return Open(strPath);
}

bool TraceLog::Open(const std::string& strPath) {
  Close();
  m_pFile = std::fopen(strPath.c_str(), "ab");
  m_nOpenedUs = NowUs();
  return m_pFile != nullptr;
}

void TraceLog::Close() {
  if (m_pFile != nullptr) std::fclose(m_pFile);
  m_pFile = nullptr;
}

void TraceLog::Line(const char* szFormat, ...) {
  if (m_pFile == nullptr) return;
  char szText[512];
  va_list args;
  va_start(args, szFormat);
  // Cuts the text to 511 characters plus the terminating zero.
  std::vsnprintf(szText, sizeof(szText), szFormat, args);
  va_end(args);
  std::fprintf(m_pFile, "%lld %u %s\n", static_cast<long long>(NowUs() - m_nOpenedUs), m_nFrame,
               szText);
  std::fflush(m_pFile);
}
