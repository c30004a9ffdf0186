#pragma once
#include <cstdint>

#include "tabulon/backgammon/backgammon_host.h"
#include "tabulon/clock/clock_host.h"
#include "tabulon/match/offer_host.h"

class Game;

// What the turn clock, the answer timers, the offers and the backgammon game see of the
// session: its sides, its lobby link, its interface and its view. Kept apart so that Game's own
// interface stays the one the interface and the lobby link call.
class GameHosts final : public ClockHost, public OfferHost, public BackgammonHost {
 public:
  explicit GameHosts(Game& game) : m_game(game) {}

  int GetActiveSide() const override;
  bool IsSideLocal(int nSide) const override;
  int32_t& TimeLeft(int nSide) override;
  bool IsClockSet() const override;
  bool HasGameStarted() const override;
  bool IsGameOver() const override;
  bool IsDoubleOfferPending() const override;
  void RefreshTimerPane() override;
  void ShowRestoreWindow(bool bShow) override;
  void OnLeadTimeOut() override;
  void OnDoubleAnswerLapsed() override;
  void OnDrawAnswerLapsed() override;

  bool IsSpectator() const override;
  bool SendDoubleState(int32_t nState) override;
  bool SendDrawState(int32_t nState) override;
  void ShowDoubleSent(bool bShow) override;
  void OpenDoubleOffered() override;
  void ShowDrawSent(bool bShow) override;
  void OpenDrawOffered() override;
  void HideModalWindows() override;
  void RefreshStakePanes() override;
  void EndGame(int32_t nReason, int32_t nWinner) override;

  int GetSideColour(int nSide) const override;
  void SetPipCount(int nSide, int nPips) override;
  void UpdateTurnPane() override;
  void PopupMessage(int nPicture) override;
  bool IsViewBusy() const override;
  void PauseView(float fSeconds) override;
  uint32_t NextRandom() override;
  void ReseedRandom() override;

 private:
  void ShowWindow(int nWindow, bool bShow);
  void OpenWindow(int nWindow);

  Game& m_game;
};
