#pragma once
// The ad session's worker thread: started suspended at the lowest priority, and at the
// shutdown waited for in 5-second slices that sent messages renew.

#include <cstdint>

#include "vendalo/service/ad_session.h"

class WorkerThread {
 public:
  static WorkerThread* Instance();
  ~WorkerThread();

  // 0 when the worker runs, -2 when it cannot be started.
  int Start(AdSession& session, ServiceThreadPort& port);
  // True when the worker had to be ended by force.
  bool WaitForWorker();

 private:
  static unsigned __stdcall WorkerThreadProc(void* pArgument);

  void* m_hWorkerThread = nullptr;
  uint32_t m_dwWorkerThreadId = 0;
  AdSession* m_pSession = nullptr;
  ServiceThreadPort* m_pPort = nullptr;
};
