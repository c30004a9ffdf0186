#pragma once
#include <cstdint>

// What the turn clock and the answer timers need of the board-games session. The session
// implements it; tests use a small fake.
class ClockHost {
 public:
  virtual int GetActiveSide() const = 0;
  virtual bool IsSideLocal(int nSide) const = 0;
  // Seconds left on a side's clock (the side's PlayerInfo).
  virtual int32_t& TimeLeft(int nSide) = 0;
  // Seconds per game is not 0: the sides play against a clock.
  virtual bool IsClockSet() const = 0;
  virtual bool HasGameStarted() const = 0;
  virtual bool IsGameOver() const = 0;
  // Doubling OfferState 16 or 17: an offer holds the clock through a reconnection.
  virtual bool IsDoubleOfferPending() const = 0;

  virtual void RefreshTimerPane() = 0;
  virtual void ShowRestoreWindow(bool bShow) = 0;

  // Main thread, in the frame after the timer fired and only while its word still said so.
  virtual void OnLeadTimeOut() = 0;         // the local side to move ran out of time
  virtual void OnDoubleAnswerLapsed() = 0;  // the opponent's double went unanswered
  virtual void OnDrawAnswerLapsed() = 0;    // the opponent's draw offer went unanswered

 protected:
  ~ClockHost() = default;
};
