/*
 * Runs an AdSession on one background thread and waits for it at shutdown. The session and port
 * are stored before the thread is created, because the thread procedure reaches them through the
 * object it is given. The wait runs on the window's thread, so it has to dispatch messages itself.
 */
#include "vendalo/app/worker_thread_win32.h"

#include <windows.h>
#include <process.h>

#include "engine/base/structured_exception_win32.h"

namespace {

constexpr DWORD WAIT_SLICE_MS = 5000;
constexpr unsigned WORKER_EXIT_OK = 0;
constexpr unsigned WORKER_EXIT_FAILED = unsigned(-2);
constexpr unsigned WORKER_EXIT_NO_ARGUMENT = unsigned(-1);

}  // namespace

WorkerThread* WorkerThread::Instance() {
  static WorkerThread instance;
  return &instance;
}

WorkerThread::~WorkerThread() {
  if (m_hWorkerThread != nullptr) {
    CloseHandle(m_hWorkerThread);
  }
}

unsigned __stdcall WorkerThread::WorkerThreadProc(void* pArgument) {
  auto* pThread = static_cast<WorkerThread*>(pArgument);
  if (pThread == nullptr) {
    return WORKER_EXIT_NO_ARGUMENT;
  }
  bool bOk = false;
  if (!RunGuarded([&] { bOk = pThread->m_pSession->WorkerMain(*pThread->m_pPort); })) {
    // Reached only when an exception cut WorkerMain short; bOk is then still false and the thread
    // reports failure.
    pThread->m_pSession->WorkerFinally();
  }
  return bOk ? WORKER_EXIT_OK : WORKER_EXIT_FAILED;
}

int WorkerThread::Start(AdSession& session, ServiceThreadPort& port) {
  // The handle is kept until destruction, even after the thread ends, so one object starts at most
  // one worker.
  if (m_hWorkerThread != nullptr || !session.CanStartWorker()) {
    return -2;
  }
  m_pSession = &session;
  m_pPort = &port;
  unsigned nThreadId = 0;
  uintptr_t hThread =
      _beginthreadex(nullptr, 0, WorkerThreadProc, this, CREATE_SUSPENDED, &nThreadId);
  if (hThread == 0) {
    return -2;
  }
  m_hWorkerThread = reinterpret_cast<HANDLE>(hThread);
  m_dwWorkerThreadId = nThreadId;
  SetThreadPriority(m_hWorkerThread, THREAD_PRIORITY_LOWEST);
  // Marked before the resume: a quick worker could otherwise finish before it was marked as
  // running.
  session.MarkWorkerRunning();
  ResumeThread(m_hWorkerThread);
  return 0;
}

// Clients keep being answered while the window thread waits: every sent message wakes the
// wait, is dispatched, and starts a fresh slice.
bool WorkerThread::WaitForWorker() {
  if (m_hWorkerThread == nullptr || GetCurrentThreadId() == m_dwWorkerThreadId) {
    return false;
  }
  HANDLE hThread = m_hWorkerThread;
  for (;;) {
    const DWORD dwWait = MsgWaitForMultipleObjectsEx(1, &hThread, WAIT_SLICE_MS, QS_SENDMESSAGE,
                                                     MWMO_INPUTAVAILABLE);
    // With one handle in the wait, index 1 stands for message input and index 0 for the thread's
    // end.
    if (dwWait == WAIT_OBJECT_0 + 1) {
      MSG msg;
      // PeekMessageA delivers pending sent messages to the window procedure itself, even when it
      // finds nothing posted and returns false.
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      continue;
    }
    if (dwWait == WAIT_TIMEOUT) {
      TerminateThread(hThread, DWORD(-1));
      return true;
    }
    return false;
  }
}
