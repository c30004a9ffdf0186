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
  void SetLeadState(TimerState nState) { m_lead.SetState(nState); }
  TimerState GetLeadState() const { return m_lead.GetState(); }

  void StartDoubleTimer() { m_double.Start(DOUBLE_ANSWER_MS); }
  void StartDrawTimer() { m_draw.Start(DRAW_ANSWER_MS); }
  void StopDoubleTimer() { m_double.Delete(); }
  void StopDrawTimer() { m_draw.Delete(); }
  // An answer of this client claims its timer against the lapse of the answer time.
  bool ClaimDoubleTimer() { return m_double.Claim(); }
  bool ClaimDrawTimer() { return m_draw.Claim(); }
  void SetDoubleState(TimerState nState) { m_double.SetState(nState); }
  void SetDrawState(TimerState nState) { m_draw.SetState(nState); }
  TimerState GetDoubleState() const { return m_double.GetState(); }
  TimerState GetDrawState() const { return m_draw.GetState(); }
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

  ClockHost& m_host;
  TickClock& m_ticks;
  OneShotTimer m_lead;
  OneShotTimer m_double;
  OneShotTimer m_draw;
  bool m_bLeadTicking = false;  // a start is recorded: m_dwLeadStartTicks and m_nLeadSide hold
  uint32_t m_dwLeadStartTicks = 0;
  int m_nLeadSide = 0;
  uint32_t m_dwPauseBits = 0;
  bool m_bPaused = false;
};
