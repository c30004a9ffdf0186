#pragma once
// The ad service's core: its command line, the answers to the clients' messages, and the
// publication of the loaded images as shared blocks. Free of any platform: the Windows
// program feeds it window messages and gives it its ports (service_ports.h).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vendalo/service/ad_session.h"
#include "vendalo/service/service_ports.h"

class ServiceApp {
 public:
  static ServiceApp* Instance();

  explicit ServiceApp(std::string strCacheDir = AD_CACHE_DIR);
  ~ServiceApp();
  ServiceApp(const ServiceApp&) = delete;
  ServiceApp& operator=(const ServiceApp&) = delete;

  void SetPorts(ServiceThreadPort* pThreadPort, SharedMemoryPort* pMemoryPort);
  bool ParseCommandLine(std::string_view strText);
  bool BuildCells() { return m_AdSession.BuildCells(m_nAppId, m_arrCellIds); }

  // One message of the service window; false when the message is not the service's own.
  bool HandleMessage(uint32_t nMessage, uint64_t wParam, int64_t lParam, int64_t& nAnswer);
  int64_t HandleCommand(uint64_t nCommand);

  // Publication (see shared_blocks.cpp).
  void PublishContent();
  bool PublishCell(const RADCELL& cell);
  void ReleaseSharedBlocks();
  void Reload();

  // The SDK's side of the shutdown; skipped when the worker had to be ended by force.
  void Shutdown(bool bWorkerTerminated);

  AdSession& Session() { return m_AdSession; }
  const std::vector<std::unique_ptr<SharedBlock>>& Blocks() const { return m_arrBlocks; }
  int32_t GetLastError() const { return m_nLastError; }
  bool IsReady() const { return m_bReady; }
  int32_t GetAppId() const { return m_nAppId; }
  const std::vector<int32_t>& GetCellIds() const { return m_arrCellIds; }

 private:
  void OnProviderReady(uint64_t wParam);

  std::vector<int32_t> m_arrCellIds;
  int32_t m_nAppId = 0;
  int32_t m_nLastError = 0;  // the last SDK error; nothing clears it
  AdSession m_AdSession;
  std::vector<std::unique_ptr<SharedBlock>> m_arrBlocks;  // block N is "sharedata_N"
  bool m_bReady = false;
  bool m_bReadyHandled = false;
  ServiceThreadPort* m_pThreadPort = nullptr;
  SharedMemoryPort* m_pMemoryPort = nullptr;
};
