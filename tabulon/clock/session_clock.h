#pragma once
#include <cstdint>

#include "engine/timers/one_shot_timer.h"
#include "engine/timers/tick_clock.h"
#include "tabulon/clock/clock_host.h"

class ExpiryRelay;
class TimerQueuePort;

// The session's three one-shot timers: the turn clock of the side to move and the answer
// times of a received double (32 s) and draw offer (62 s), with the charging of elapsed
// time to the clocks and the pausing of play.
class SessionClock {
 public:
  static constexpr uint32_t DOUBLE_ANSWER_MS = 32000;
  static constexpr uint32_t DRAW_ANSWER_MS = 62000;
  // The setup record carries seconds per game as a u16; a clock received from the peer is
  // held to that before it becomes milliseconds.
  static constexpr int32_t MAX_CLOCK_SECONDS = 65535;

  SessionClock(ClockHost& host, TimerQueuePort& queue, TickClock& ticks, ExpiryRelay& relay);

  void StartLeadTimer();
  void StopLeadTimer();
  bool TryStopLeadTimer();
  void StopClock();
  void SetLeadState(TimerState nState) { m_TimerLead.SetState(nState); }
  TimerState GetLeadState() const { return m_TimerLead.GetState(); }

  void StartDoubleTimer() { m_TimerDouble.Start(DOUBLE_ANSWER_MS); }
  void StartDrawTimer() { m_TimerDraw.Start(DRAW_ANSWER_MS); }
  void StopDoubleTimer() { m_TimerDouble.Delete(); }
  void StopDrawTimer() { m_TimerDraw.Delete(); }
  // An answer of this client claims its timer against the lapse of the answer time.
  bool ClaimDoubleTimer() { return m_TimerDouble.Claim(); }
  bool ClaimDrawTimer() { return m_TimerDraw.Claim(); }
  void SetDoubleState(TimerState nState) { m_TimerDouble.SetState(nState); }
  void SetDrawState(TimerState nState) { m_TimerDraw.SetState(nState); }
  TimerState GetDoubleState() const { return m_TimerDouble.GetState(); }
  TimerState GetDrawState() const { return m_TimerDraw.GetState(); }
  // Game over: all three words idle, all three timers gone, the side to move charged.
  void StopAll();

  void SetPaused(bool bPaused);
  void Pause(uint32_t dwBit);
  void Resume();
  bool IsPaused() const { return m_bPaused; }
  uint32_t GetPauseBits() const { return m_dwPauseBits; }
  // A new game of the session starts with its clock released.
  void ClearPaused() { m_bPaused = false; }

  static int32_t ClampSeconds(int32_t nSeconds);

 private:
  void OnLeadExpired();
  void OnDoubleExpired();
  void OnDrawExpired();

  ClockHost& m_Host;
  TickClock& m_Ticks;
  OneShotTimer m_TimerLead;
  OneShotTimer m_TimerDouble;
  OneShotTimer m_TimerDraw;
  bool m_bLeadTicking = false;  // a start is recorded: m_dwLeadStartTicks and m_nLeadSide hold
  uint32_t m_dwLeadStartTicks = 0;
  int m_nLeadSide = 0;
  uint32_t m_dwPauseBits = 0;
  bool m_bPaused = false;
};
