/*
 * Stands in for the session with plain fields that a test sets beforehand and counters it reads
 * afterwards. The clock charges time straight into arrTimeLeft through the reference from
 * TimeLeft.
 */
#pragma once
#include <cstdint>

#include "tabulon/clock/clock_host.h"

// A session reduced to what the clock asks of it, recording what the clock tells it.
struct FakeClockHost final : ClockHost {
  int32_t arrTimeLeft[2] = {60, 60};
  bool arrLocal[2] = {true, false};
  int nActiveSide = 0;
  bool bClockSet = true;
  bool bGameStarted = true;
  bool bGameOver = false;
  bool bDoublePending = false;
  bool bRestoreShown = false;
  int nPaneRefreshes = 0;
  int nTimeOuts = 0;
  int nDoubleLapses = 0;
  int nDrawLapses = 0;

  int GetActiveSide() const override { return nActiveSide; }
  // Any side other than 0 maps to index 1, which keeps the access inside the two-element array.
  bool IsSideLocal(int nSide) const override { return arrLocal[nSide != 0]; }
  int32_t& TimeLeft(int nSide) override { return arrTimeLeft[nSide != 0]; }
  bool IsClockSet() const override { return bClockSet; }
  bool HasGameStarted() const override { return bGameStarted; }
  bool IsGameOver() const override { return bGameOver; }
  bool IsDoubleOfferPending() const override { return bDoublePending; }
  void RefreshTimerPane() override { ++nPaneRefreshes; }
  void ShowRestoreWindow(bool bShow) override { bRestoreShown = bShow; }
  // Ending the game here makes SessionClock's game-over check drop a later expiry, so a second
  // time-out is not counted.
  void OnLeadTimeOut() override {
    ++nTimeOuts;
    bGameOver = true;
  }
  void OnDoubleAnswerLapsed() override { ++nDoubleLapses; }
  void OnDrawAnswerLapsed() override { ++nDrawLapses; }
};
