// The worker thread's part of the ad session: start the SDK session and refresh its cache,
// then tell the window thread once how it went.

#include "vendalo/service/ad_session.h"

bool AdSession::CanStartWorker() const {
  return GetFlags() == ADS_CELLS_BUILT && m_eWorkerOutcome.load() == WORKER_NO_RESULT;
}

// Set before the thread runs its first step, so the window thread never sees it idle.
void AdSession::MarkWorkerRunning() { UpdateFlags(0, ADS_WORKER_RUNNING); }

void AdSession::WorkerFinally() { UpdateFlags(ADS_WORKER_RUNNING, 0); }

void AdSession::PrepareSessionRecord() {
  // The folder name is plain ASCII ("SystemData"): widening each byte is its UTF-16 form.
  size_t i = 0;
  for (; i < m_strCacheDir.size() && i + 1 < RAD_CACHE_DIR_CHARS; ++i) {
    m_Session.cache_dir[i] = uint8_t(m_strCacheDir[i]);
  }
  m_Session.cache_dir[i] = 0;
  m_Session.cache_size = SDK_CACHE_SIZE;
  m_Session.impression_size = SDK_IMPRESSION_SIZE;
}

int32_t AdSession::StartSession(ServiceThreadPort& port) {
  int32_t nCode = rad_start_session(&m_Session);
  if (nCode != 0) {
    port.Sleep(START_RETRY_PAUSE_MS);
    nCode = rad_start_session(&m_Session);
  }
  return nCode;
}

int32_t AdSession::RefreshCache(ServiceThreadPort& port) {
  int32_t nCode = rad_refresh_cache(&m_Session);
  for (int nCalls = 1; nCode != 0 && nCalls < MAX_REFRESH_CALLS; ++nCalls) {
    port.Sleep(REFRESH_RETRY_PAUSE_MS);
    nCode = rad_refresh_cache(&m_Session);
  }
  return nCode;
}

bool AdSession::WorkerMain(ServiceThreadPort& port) {
  PrepareSessionRecord();
  int32_t nCode = StartSession(port);
  if (nCode == 0) {
    UpdateFlags(0, ADS_SESSION_STARTED);
    nCode = RefreshCache(port);
    if (nCode == 0) {
      UpdateFlags(0, ADS_CACHE_REFRESHED);
    }
  }
  const uint32_t dwDone = ADS_SESSION_STARTED | ADS_CACHE_REFRESHED;
  const bool bOk = (GetFlags() & dwDone) == dwDone;
  // The result is marked before the running bit falls, so a window thread that sees the
  // worker ended also sees what it reported, whoever posts WM_PROVIDER_READY.
  m_nWorkerCode.store(nCode);
  m_eWorkerOutcome.store(bOk ? WORKER_SUCCEEDED : WORKER_FAILED);
  WorkerFinally();
  port.PostReady(bOk ? WORKER_SUCCEEDED : WORKER_FAILED, nCode);
  return bOk;
}
