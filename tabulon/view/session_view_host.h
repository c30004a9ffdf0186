#pragma once

// The board views' host over the game session: the session's game object and kind, the
// end of the motions, the draws for looks and the promotion choice for the grid games; the
// sides, the fly-in and the resynchronisation from the last record for backgammon.

#include <functional>
#include <utility>

#include "tabulon/view/view_ports.h"

class Game;

class SessionViewHost : public BoardViewHost, public BackgammonViewHost {
 public:
  // fnDraw gives 0 to 32767 (the program's C library generator); fnChoosePromotion the
  // letter the player chose for a pending promotion, 0 while none is chosen yet.
  SessionViewHost(Game& game, std::function<int()> fnDraw, std::function<int()> fnChoosePromotion);

  // BoardViewHost
  GridGame* GetGridGame() override;
  int GetGameKind() override;
  void OnMotionsEnded() override;
  int DrawLookRandom() override;
  void UpdatePromotion() override;

  // BackgammonViewHost
  BackgammonGame* GetBackgammon() const override;
  int GetActiveSide() const override;
  bool IsSideLocal(int nSide) const override;
  int GetSideColour(int nSide) override;
  bool IsFlyInPlaying() const override { return m_fnIsFlyInPlaying && m_fnIsFlyInPlaying(); }
  void ResyncFromRecord() override;
  void SetFlyInQuery(std::function<bool()> fnIsFlyInPlaying) {
    m_fnIsFlyInPlaying = std::move(fnIsFlyInPlaying);
  }

 private:
  Game& m_game;
  std::function<int()> m_fnDraw;
  std::function<int()> m_fnChoosePromotion;
  std::function<bool()> m_fnIsFlyInPlaying;
};
