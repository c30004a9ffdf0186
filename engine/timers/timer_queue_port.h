#pragma once
#include <cstdint>

// What a one-shot timer reports when it fires. Runs on the timer thread: an implementation
// may touch only atomics there.
class TimerSink {
 public:
  // nGeneration is the value given to TimerQueuePort::Create for this timer, so that a
  // callback of a timer deleted meanwhile can tell that it no longer counts.
  virtual void OnTimerFired(uint32_t nGeneration) = 0;

 protected:
  ~TimerSink() = default;
};

// A timer created by a TimerQueuePort; each port hands out and takes back only its own.
class QueuedTimer {
 protected:
  ~QueuedTimer() = default;
};
using TimerHandle = QueuedTimer*;

// The system's timer queue, reduced to what the clocks need. Used from the main thread only.
class TimerQueuePort {
 public:
  virtual ~TimerQueuePort() = default;

  // A one-shot timer that calls pSink->OnTimerFired(nGeneration) once after nMilliseconds;
  // nullptr when the system refuses.
  virtual TimerHandle Create(uint32_t nMilliseconds, TimerSink* pSink, uint32_t nGeneration) = 0;
  // Returns at once. A callback that is already under way may still run afterwards.
  virtual void Delete(TimerHandle hTimer) = 0;
  // Returns once no callback of hTimer runs or can run any more.
  virtual void DeleteAndWait(TimerHandle hTimer) = 0;
  // Returns once no callback of any timer of pSink deleted earlier can still run; a sink
  // calls this before it goes away.
  virtual void WaitForDeleted(const TimerSink* pSink) = 0;
};
