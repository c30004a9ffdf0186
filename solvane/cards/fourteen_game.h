#pragma once
#include "solvane/cards/card_game.h"

// Fourteen: the deck face up in twelve small piles; the top card of one pile dropped on the
// top card of another whose rank adds up with it to 14 takes both off the table.
class FourteenGame : public CardGame {
 public:
  static constexpr uint32_t FOUNDATION_FLAGS = PF_MOVING_ONLY | PF_NO_TAKE | PF_NO_DROP;
  static constexpr int32_t PAIR_SUM = 14;

  explicit FourteenGame(SoloHost& host)
      : CardGame(host, GAME_TYPE_FOURTEEN, "Fourteen solitaire card game") {}

  void OpenTable() override;
  int32_t GetSolvingBonus() const override { return IsSolved() ? 500 : 0; }
  int32_t GetMovePoints(int32_t nKind, int32_t nCount, int32_t nExtra) override;
  void CreatePiles() override;
  void Deal() override;
  void DoMove(Card* pCard, CardPile* pTarget) override;
  bool AcceptsDrop(Card* pCard, CardPile* pTarget) const override;
};
