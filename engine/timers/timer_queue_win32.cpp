#include "engine/timers/timer_queue_win32.h"

#include <windows.h>

#include <cstddef>

struct TimerQueueWin32::Win32Timer final : QueuedTimer {
  HANDLE hTimer = nullptr;
  HANDLE hDone = nullptr;  // signalled by the system once no callback of hTimer can run
  TimerSink* pSink = nullptr;
  uint32_t nGeneration = 0;
};

TimerQueueWin32* TimerQueueWin32::Instance() {
  static TimerQueueWin32 s_queue;
  return &s_queue;
}

TimerQueueWin32::~TimerQueueWin32() {
  while (!m_arrDeleted.empty()) WaitAndFree(m_arrDeleted.size() - 1);
}

void __stdcall TimerQueueWin32::OnFired(void* pParameter, unsigned char /*bTimerOrWaitFired*/) {
  const auto* pTimer = static_cast<const Win32Timer*>(pParameter);
  pTimer->pSink->OnTimerFired(pTimer->nGeneration);
}

TimerHandle TimerQueueWin32::Create(uint32_t nMilliseconds, TimerSink* pSink,
                                    uint32_t nGeneration) {
  Sweep();
  auto* pTimer = new Win32Timer;
  pTimer->pSink = pSink;
  pTimer->nGeneration = nGeneration;
  if (!CreateTimerQueueTimer(&pTimer->hTimer, nullptr, &TimerQueueWin32::OnFired, pTimer,
                             nMilliseconds, 0, WT_EXECUTEONLYONCE)) {
    delete pTimer;
    return nullptr;
  }
  return pTimer;
}

void TimerQueueWin32::Delete(TimerHandle hTimer) {
  Sweep();
  auto* pTimer = static_cast<Win32Timer*>(hTimer);
  pTimer->hDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (pTimer->hDone == nullptr) {
    DeleteAndWait(hTimer);
    return;
  }
  // ERROR_IO_PENDING only says that a callback is still under way; the event tells when
  // it is over. Any other failure leaves the timer alive: wait for it instead.
  if (!DeleteTimerQueueTimer(nullptr, pTimer->hTimer, pTimer->hDone) &&
      GetLastError() != ERROR_IO_PENDING) {
    CloseHandle(pTimer->hDone);
    pTimer->hDone = nullptr;
    DeleteAndWait(hTimer);
    return;
  }
  m_arrDeleted.push_back(pTimer);
}

void TimerQueueWin32::DeleteAndWait(TimerHandle hTimer) {
  auto* pTimer = static_cast<Win32Timer*>(hTimer);
  // Waiting is safe on the main thread: the callbacks take no lock and never wait for it.
  // The system asks for a retry after a failure; a timer that never lets go keeps its
  // record, since a callback might still read it.
  for (int nTry = 0; nTry < 100; ++nTry) {
    if (DeleteTimerQueueTimer(nullptr, pTimer->hTimer, INVALID_HANDLE_VALUE) ||
        GetLastError() == ERROR_IO_PENDING) {
      delete pTimer;
      return;
    }
    Sleep(1);
  }
}

void TimerQueueWin32::WaitForDeleted(const TimerSink* pSink) {
  for (size_t i = m_arrDeleted.size(); i-- > 0;)
    if (m_arrDeleted[i]->pSink == pSink) WaitAndFree(i);
}

void TimerQueueWin32::Sweep() {
  for (size_t i = m_arrDeleted.size(); i-- > 0;)
    if (WaitForSingleObject(m_arrDeleted[i]->hDone, 0) == WAIT_OBJECT_0) WaitAndFree(i);
}

void TimerQueueWin32::WaitAndFree(size_t nIndex) {
  Win32Timer* pTimer = m_arrDeleted[nIndex];
  WaitForSingleObject(pTimer->hDone, INFINITE);
  CloseHandle(pTimer->hDone);
  delete pTimer;
  m_arrDeleted.erase(m_arrDeleted.begin() + static_cast<std::ptrdiff_t>(nIndex));
}
