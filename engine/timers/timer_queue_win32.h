#pragma once
#include <vector>

#include "engine/base/singleton.h"
#include "engine/timers/timer_queue_port.h"

// The system's default timer queue (CreateTimerQueueTimer, execute once). A timer deleted
// without waiting keeps its callback record until the system signals that no callback of
// it can run any more; finished records are swept on the next call. Main thread only.
class TimerQueueWin32 final : public TimerQueuePort, public SingletonBase {
 public:
  static TimerQueueWin32* Instance();
  ~TimerQueueWin32() override;

  TimerHandle Create(uint32_t nMilliseconds, TimerSink* pSink, uint32_t nGeneration) override;
  void Delete(TimerHandle hTimer) override;
  void DeleteAndWait(TimerHandle hTimer) override;
  void WaitForDeleted(const TimerSink* pSink) override;

 private:
  struct Win32Timer;
  static void __stdcall OnFired(void* pParameter, unsigned char bTimerOrWaitFired);
  void Sweep();
  void WaitAndFree(size_t nIndex);

  std::vector<Win32Timer*> m_arrDeleted;  // deleted without waiting, callbacks maybe under way
};
