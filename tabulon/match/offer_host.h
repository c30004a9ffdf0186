#pragma once
#include <cstdint>

// What the offers need of the board-games session, its lobby link and its interface.
class OfferHost {
 public:
  virtual bool IsSpectator() const = 0;
  virtual bool IsGameOver() const = 0;
  virtual bool IsSideLocal(int nSide) const = 0;
  virtual int GetActiveSide() const = 0;
  // The lobby link seat-codes the state; true when the lobby took it.
  virtual bool SendDoubleState(int32_t nState) = 0;
  virtual bool SendDrawState(int32_t nState) = 0;

  virtual void ShowDoubleSent(bool bShow) = 0;  // WND_DOUBLE_SENT
  virtual void OpenDoubleOffered() = 0;         // WND_DOUBLE_OFFERED
  virtual void ShowDrawSent(bool bShow) = 0;    // WND_DRAW_SENT
  virtual void OpenDrawOffered() = 0;           // WND_DRAW_OFFERED
  virtual void HideModalWindows() = 0;
  virtual void RefreshStakePanes() = 0;  // the stake and doubling info items
  // A local end of the game (Game::GameOver, not from the lobby).
  virtual void EndGame(int32_t nReason, int32_t nWinner) = 0;

 protected:
  ~OfferHost() = default;
};
