#include "engine/trace/trace_log.h"

#include <chrono>
#include <cstdlib>

namespace {
int64_t NowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

TraceLog* TraceLog::Instance() {
  static TraceLog s_Instance;
  return &s_Instance;
}

bool TraceLog::OpenFromEnvironment() {
  if (IsOn()) return true;
  const char* szPath = std::getenv("LUDO_TRACE");
  return szPath != nullptr && *szPath != 0 && Open(szPath);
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
  std::vsnprintf(szText, sizeof(szText), szFormat, args);
  va_end(args);
  std::fprintf(m_pFile, "%lld %u %s\n", static_cast<long long>(NowUs() - m_nOpenedUs),
               m_nFrame, szText);
  std::fflush(m_pFile);
}
