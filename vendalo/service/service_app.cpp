/*
 * Turns the service window's messages into work on the ad session and into answers for clients.
 * Command line, cells and worker come first; the worker's completion message then leads to
 * publication or to a lasting error, which queries report. Reload, tracking and completion are
 * ignored while the worker runs, because it owns the SDK session until then.
 */
#include "vendalo/service/service_app.h"

#include "engine/adblock/ad_link_protocol.h"
#include "vendalo/service/command_line.h"

ServiceApp* ServiceApp::Instance() {
  static ServiceApp instance;
  return &instance;
}

ServiceApp::ServiceApp(std::string strCacheDir) : m_AdSession(std::move(strCacheDir)) {}

ServiceApp::~ServiceApp() {
  ReleaseSharedBlocks();
  m_AdSession.Reset();
  m_arrCellIds.clear();
}

void ServiceApp::SetPorts(ServiceThreadPort* pThreadPort, SharedMemoryPort* pMemoryPort) {
  // Both ports stay the caller's property and must outlive their use here.
  m_pThreadPort = pThreadPort;
  m_pMemoryPort = pMemoryPort;
}

bool ServiceApp::ParseCommandLine(std::string_view strText) {
  return ParseServiceCommandLine(strText, m_nAppId, m_arrCellIds);
}

bool ServiceApp::HandleMessage(uint32_t nMessage, uint64_t wParam, int64_t lParam,
                               int64_t& nAnswer) {
  nAnswer = 0;
  switch (nMessage) {
    case WM_PROVIDER_READY:
      OnProviderReady(wParam);
      return true;
    case WM_PROVIDER_COMMAND:
      nAnswer = HandleCommand(wParam);
      return true;
    case WM_PROVIDER_TRACK: {
      // The low half is the first value and the high half the second, in hundredths: 0x00320019
      // gives 0.25 and 0.50.
      const uint32_t dwValues = uint32_t(lParam);
      m_AdSession.TrackCell(uint32_t(wParam), float(dwValues & 0xFFFF) * 0.01f,
                            float(dwValues >> 16) * 0.01f);
      return true;
    }
    default:
      return false;
  }
}

int64_t ServiceApp::HandleCommand(uint64_t nCommand) {
  switch (nCommand) {
    case PROVIDER_CMD_QUIT:
      if (m_pThreadPort != nullptr) {
        m_pThreadPort->PostQuit();
      }
      return 0;
    case PROVIDER_CMD_QUERY:
      // Tested before m_bReady, so a stored error answers -1 even when blocks are published.
      if (m_nLastError != 0) {
        return -1;
      }
      return m_bReady ? int64_t(m_arrBlocks.size()) : 0;
    case PROVIDER_CMD_RELOAD:
      if (!m_AdSession.IsWorkerRunning()) {
        Reload();
      }
      return 0;
    default:
      return 0;
  }
}

// Any process can post this message: it counts once per worker run, only after the
// worker has ended, and what it reports is what the worker itself marked.
void ServiceApp::OnProviderReady(uint64_t wParam) {
  // wParam only has to be one of the two known values; the branch below goes by the worker's own
  // mark.
  if ((wParam != PROVIDER_READY_FAILED && wParam != PROVIDER_READY_OK) || m_bReadyHandled ||
      m_AdSession.IsWorkerRunning() || m_AdSession.GetWorkerOutcome() == WORKER_NO_RESULT) {
    return;
  }
  // Set on failure as well, so a repeated message can neither publish again nor change the error.
  m_bReadyHandled = true;
  if (m_AdSession.GetWorkerOutcome() == WORKER_FAILED) {
    m_nLastError = m_AdSession.GetWorkerCode();
  } else if (!m_bReady) {  // a reload may have published already
    PublishContent();
  }
}

void ServiceApp::Shutdown(bool bWorkerTerminated) {
  // A worker ended by force may have stopped inside an SDK call, so the session is not touched
  // again.
  if (bWorkerTerminated) {
    return;
  }
  // Impressions are sent and content is freed while the session is still open.
  m_AdSession.Flush();
  m_AdSession.StopSession();
}
