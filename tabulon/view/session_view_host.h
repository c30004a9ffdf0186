#pragma once

// The board view's host over the game session: the session's game object and kind, the
// end of the motions, the draws for looks and the promotion choice.

#include <functional>

#include "tabulon/view/view_ports.h"

class Game;

class SessionViewHost : public BoardViewHost {
 public:
  // fnDraw gives 0 to 32767 (the program's C library generator); fnChoosePromotion the
  // letter the player chose for a pending promotion, 0 while none is chosen yet.
  SessionViewHost(Game& game, std::function<int()> fnDraw, std::function<int()> fnChoosePromotion);

  GridGame* GetGridGame() override;
  int GetGameKind() override;
  void OnMotionsEnded() override;
  int DrawLookRandom() override;
  void UpdatePromotion() override;

 private:
  Game& m_game;
  std::function<int()> m_fnDraw;
  std::function<int()> m_fnChoosePromotion;
};
