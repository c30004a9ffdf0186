#pragma once
#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/timers/timer_queue_port.h"
#include "engine/timers/timer_state.h"

class ExpiryRelay;

// A one-shot timer on the system timer queue with its state word.
//
// The timer thread only decides: its callback turns the word from started to expired by
// compare-exchange and marks the expiry pending. What follows an expiry runs on the main
// thread, in the frame after, through ExpiryRelay::CarryOut, and only while the word still
// holds TIMER_EXPIRED.
//
// Each start has its own generation, kept in the same atomic word as the state. A callback
// carries the generation of the start that created its timer, so a callback of a timer
// deleted meanwhile (deleting does not wait) can never expire a later start.
class OneShotTimer final : private TimerSink {
 public:
  OneShotTimer(TimerQueuePort& queue, ExpiryRelay& relay, std::function<void()> onExpired);
  ~OneShotTimer();
  OneShotTimer(const OneShotTimer&) = delete;
  OneShotTimer& operator=(const OneShotTimer&) = delete;

  // Deletes a timer that still exists, begins a new generation in TIMER_STARTED and creates
  // a timer of nMilliseconds. 0 ms expires at once (carried out in the next frame). When
  // the system refuses a timer the word stays started and nothing expires.
  void Start(uint32_t nMilliseconds);
  // A new generation in TIMER_STARTED with no timer: a clock without a limit.
  void StartWithoutLimit();
  // Deletes the timer, if any, without waiting; the word is left to the caller.
  void Delete();
  // TIMER_STARTED or TIMER_IDLE to TIMER_STOPPED; false once expired or already stopped.
  bool Claim();
  // Sets the word within the current generation; to start, use Start.
  void SetState(TimerState nState);
  TimerState GetState() const;
  bool HasTimer() const { return m_hTimer != nullptr; }

  // Main thread: runs the expiry handler once for a pending expiry that still holds.
  bool CarryOutExpiry();

 private:
  void OnTimerFired(uint32_t nGeneration) override;
  uint32_t BeginGeneration();
  static uint64_t Word(uint32_t nGeneration, TimerState nState) {
    return (static_cast<uint64_t>(nGeneration) << 32) | nState;
  }

  TimerQueuePort& m_Queue;
  ExpiryRelay& m_Relay;
  std::function<void()> m_fnOnExpired;
  TimerHandle m_hTimer = nullptr;
  std::atomic<uint64_t> m_nWord{0};  // generation << 32 | TimerState
  std::atomic<bool> m_bExpiryPending{false};
};
