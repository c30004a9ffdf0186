/*
 * Holds the state behind the SDK calls: the loaded manifest, call counts, content buffers and log
 * path. Open loads the manifest for a session, and Enter then counts each call and plays its
 * scripted stall, crash or failure code. m_Mutex guards the state and m_LogMutex the log path;
 * where both are held, m_Mutex is taken first, and that order must stay to avoid a deadlock.
 */
#include "vendalo/sdk/rad_standin_state.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// The cache folder's name as the session gives it; only plain ASCII names are served.
bool NarrowCacheDir(const RADSESSION& session, std::string& strDir) {
  strDir.clear();
  // The bound matters when the caller fills all 260 units and leaves no terminator.
  for (int i = 0; i < RAD_CACHE_DIR_CHARS && session.cache_dir[i] != 0; ++i) {
    if (session.cache_dir[i] >= 0x80) {
      return false;
    }
    strDir.push_back(char(session.cache_dir[i]));
  }
  // An empty name would turn "/manifest.txt" into a path at the root.
  return !strDir.empty();
}

// An access violation the compiler cannot see coming, outside every lock.
void CrashHere() {
  // The pointer itself is volatile, so the compiler must load it and cannot assume that it is
  // null.
  static int* volatile s_pNowhere = nullptr;
  *s_pNowhere = 1;
}

void RealSleep(uint32_t nMilliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
}

}  // namespace

bool ReadWholeFile(const std::string& strPath, std::string& strBytes) {
  FILE* pFile = std::fopen(strPath.c_str(), "rb");
  if (pFile == nullptr) {
    return false;
  }
  strBytes.clear();
  char arrChunk[65536];
  size_t nRead;
  while ((nRead = std::fread(arrChunk, 1, sizeof(arrChunk), pFile)) > 0) {
    strBytes.append(arrChunk, nRead);
  }
  // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
  // before fclose.
  const bool bOk = !std::ferror(pFile);
  std::fclose(pFile);
  return bOk;
}

RadStandin* RadStandin::Instance() {
  static RadStandin instance;
  return &instance;
}

int32_t RadStandin::Open(const RADSESSION& session) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (!NarrowCacheDir(session, m_strDir)) {
    return RAD_E_ARGUMENT;
  }
  const char* szLog = std::getenv("RAD_STANDIN_LOG");
  // Set before the manifest is read, so a start that fails on it is still logged.
  SetLogPath(szLog != nullptr && *szLog != 0 ? szLog : m_strDir + "/rad_calls.log");
  // Drops the statements of an earlier start, which parsing would otherwise add to. The call
  // counts stay.
  m_Manifest = RadManifest();
  std::string strText, strError;
  m_bManifestRead = ReadWholeFile(m_strDir + "/manifest.txt", strText);
  // A missing file is no error here; rad_refresh_cache reports it through m_bManifestRead.
  bool bOk = !m_bManifestRead || ParseRadManifest(strText, '\n', m_Manifest, strError);
  const char* szFaults = std::getenv("RAD_STANDIN_FAULTS");
  if (bOk && szFaults != nullptr) {
    bOk = ParseRadManifest(szFaults, ';', m_Manifest, strError);
  }
  return bOk ? RAD_OK : RAD_E_MANIFEST;
}

int32_t RadStandin::Enter(RadCall eCall) {
  uint32_t nStallMs = 0;
  bool bCrash = false;
  uint32_t nCall = 0;
  RAD_SLEEP_FN pfnSleep = nullptr;
  int32_t nCode = 0;
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Counted before the lookup, because FaultCode numbers the first call 1.
    nCall = ++m_arrCalls[eCall];
    nStallMs = m_Manifest.arrFaults[eCall].nStallMs;
    bCrash = m_Manifest.arrFaults[eCall].bCrash;
    nCode = m_Manifest.FaultCode(eCall, nCall);
    pfnSleep = m_pfnSleep != nullptr ? m_pfnSleep : RealSleep;
  }
  if (nStallMs != 0) {
    Log(RadFunctionName(eCall) + std::string(" stalls ") + std::to_string(nStallMs) + " ms");
    pfnSleep(nStallMs);
  }
  if (bCrash) {
    Log(RadFunctionName(eCall) + std::string(" crashes"));
    CrashHere();
  }
  return nCode;
}

// Each line is appended and closed at once, so a thread that is ended mid-call leaves a
// complete log behind.
void RadStandin::Log(const std::string& strLine) {
  std::lock_guard<std::mutex> lock(m_LogMutex);
  if (m_strLogPath.empty()) {
    return;
  }
  if (FILE* pFile = std::fopen(m_strLogPath.c_str(), "ab")) {
    std::fputs((strLine + "\n").c_str(), pFile);
    std::fclose(pFile);
  }
}

void RadStandin::SetLogPath(const std::string& strPath) {
  std::lock_guard<std::mutex> lock(m_LogMutex);
  m_strLogPath = strPath;
}

void RadStandin::SetSleep(RAD_SLEEP_FN pfnSleep) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_pfnSleep = pfnSleep;
}

void RadStandin::Reset() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  // Content pointers still held in cells are dangling after this.
  for (const void* pBuffer : m_setBuffers) {
    std::free(const_cast<void*>(pBuffer));
  }
  m_setBuffers.clear();
  m_Manifest = RadManifest();
  m_bManifestRead = false;
  m_strDir.clear();
  // An empty path makes Log drop its lines until the next Open.
  SetLogPath("");
  m_bStarted = m_bRefreshed = false;
  m_nTracked = 0;
  m_arrCalls.fill(0);
}
