#pragma once
#include "solvane/cards/card_game.h"

// One-suit Spider: 104 spades in ten columns, a stock that deals one card onto every column
// at once, and runs from King down to Ace that leave the table for the foundation.
class SpiderGame : public CardGame {
 public:
  static constexpr uint32_t STOCK_FLAGS = PF_NO_DROP | 0xA0000000u;  // a block per deal left
  static constexpr uint32_t FOUNDATION_FLAGS = PF_NO_TAKE | PF_NO_DROP | 0xD0000000u;  // per run
  static constexpr uint32_t COLUMN_FLAGS = PF_EMPTY_ANY | PF_STEP_ONE | PF_DESCENDING;
  static constexpr uint32_t RUN_FLAGS = PF_DESCENDING | PF_STEP_ONE | PF_SAME_SUIT;
  static constexpr int32_t NUM_COLUMNS = 10;
  static constexpr int32_t RUN_LENGTH = 13;

  explicit SpiderGame(SoloHost& host)
      : CardGame(host, GAME_TYPE_SPIDER, "Spider solitaire card game") {}

  void OpenTable() override;
  void AfterAction() override;
  void OnPileClicked(CardPile* pPile) override;
  int32_t GetMovePoints(int32_t nKind, int32_t nCount, int32_t nExtra) override;
  void BuildDeck() override;
  void CreatePiles() override;
  void Deal() override;
  bool AcceptsDrop(Card* pCard, CardPile* pTarget) const override;

 private:
  void DealRow(CardPile* pStock);
  void TurnUpColumnTop(CardPile* pColumn);
  bool HasCompleteRun(const CardPile* pColumn) const;
  void RemoveRun(CardPile* pColumn, CardPile* pFoundation);
};
