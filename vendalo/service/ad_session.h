#pragma once
// The ad service's hold on the advertising SDK: the session record, the flags word that
// tells how far the session has come, the ad cells and the worker's part of the work.
//
// Threads: the worker owns the session record from its start until it clears
// ADS_WORKER_RUNNING, just before it posts its one completion message; from then on only
// the window thread uses it. Both threads change the flags word, always atomically.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vendalo/sdk/rad_sdk.h"
#include "vendalo/service/service_ports.h"

enum AD_SESSION_FLAGS : uint32_t {
  ADS_CELLS_BUILT = 0x1,
  ADS_WORKER_RUNNING = 0x2,
  ADS_SESSION_STARTED = 0x10,
  ADS_CACHE_REFRESHED = 0x20,
  ADS_CONTENT_LOADED = 0x40,
  ADS_IMPRESSIONS_PENDING = 0x100,
};

// What the worker has reported, as WM_PROVIDER_READY's wParam carries it.
enum WorkerOutcome : uint32_t { WORKER_NO_RESULT = 0, WORKER_FAILED = 1, WORKER_SUCCEEDED = 2 };

constexpr const char* AD_CACHE_DIR = "SystemData";
constexpr uint32_t START_RETRY_PAUSE_MS = 2000;
constexpr uint32_t REFRESH_RETRY_PAUSE_MS = 10000;
constexpr int MAX_REFRESH_CALLS = 12;
constexpr uint32_t SDK_CACHE_SIZE = 10000000;
constexpr uint32_t SDK_IMPRESSION_SIZE = 100;

class AdSession {
 public:
  // Creates the cache folder when it is missing.
  explicit AdSession(std::string strCacheDir = AD_CACHE_DIR);
  ~AdSession();
  AdSession(const AdSession&) = delete;
  AdSession& operator=(const AdSession&) = delete;

  bool BuildCells(int32_t nAppId, const std::vector<int32_t>& arrIds);
  void FreeCells();
  void Reset();

  // The worker (see ad_session_worker.cpp).
  bool CanStartWorker() const;
  void MarkWorkerRunning();
  bool WorkerMain(ServiceThreadPort& port);
  void WorkerFinally();
  bool IsWorkerRunning() const { return (GetFlags() & ADS_WORKER_RUNNING) != 0; }
  WorkerOutcome GetWorkerOutcome() const { return m_eWorkerOutcome.load(); }
  int32_t GetWorkerCode() const { return m_nWorkerCode.load(); }

  // Content, tracking and flush (see ad_content.cpp); window thread only.
  bool SelectAndLoadContent(std::vector<const RADCELL*>& arrLoaded, int32_t& nLastError);
  void DropFailedCells();
  void TrackCell(uint32_t nCellId, float fFirst, float fSecond);
  void Flush();
  void StopSession();

  uint32_t GetFlags() const { return m_dwFlags.load(); }
  int32_t GetAppId() const { return m_Session.app_id; }
  int32_t GetCellCount() const { return m_nCellCount; }
  const RADCELL* GetCells() const { return m_pCells.get(); }

 private:
  void UpdateFlags(uint32_t dwClear, uint32_t dwSet);
  void PrepareSessionRecord();
  int32_t StartSession(ServiceThreadPort& port);
  int32_t RefreshCache(ServiceThreadPort& port);

  std::atomic<uint32_t> m_dwFlags{0};
  RADSESSION m_Session;
  int32_t m_nCellCount = 0;
  std::unique_ptr<RADCELL[]> m_pCells;
  std::string m_strCacheDir;
  std::atomic<WorkerOutcome> m_eWorkerOutcome{WORKER_NO_RESULT};
  std::atomic<int32_t> m_nWorkerCode{0};
};
