#pragma once
// The stand-in SDK's process-wide state: one session at a time, as the ad service runs it.

#include <array>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "vendalo/sdk/rad_manifest.h"
#include "vendalo/sdk/rad_sdk.h"

class RadStandin {
 public:
  static RadStandin* Instance();

  // Reads the cache folder of the session and its manifest; RAD_OK or why not.
  int32_t Open(const RADSESSION& session);
  // Counts the call, logs that it starts a stall and pauses, and answers its scripted
  // failure (0 when it should go on). Not under the lock: a stall must not block others.
  int32_t Enter(RadCall eCall);
  void Log(const std::string& strLine);

  void SetSleep(RAD_SLEEP_FN pfnSleep);
  void Reset();

  std::mutex m_Mutex;  // guards everything below
  RadManifest m_Manifest;
  bool m_bManifestRead = false;
  std::string m_strDir;
  bool m_bStarted = false;
  bool m_bRefreshed = false;
  uint32_t m_nTracked = 0;
  std::set<const void*> m_setBuffers;  // content handed out and not yet freed

 private:
  void SetLogPath(const std::string& strPath);

  std::mutex m_LogMutex;  // guards the log path alone, so calls can log under m_Mutex
  std::string m_strLogPath;
  std::array<uint32_t, NUM_RAD_CALLS> m_arrCalls{};
  RAD_SLEEP_FN m_pfnSleep = nullptr;
};

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& strPath, std::string& strBytes);
