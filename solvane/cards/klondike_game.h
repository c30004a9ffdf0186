#pragma once
#include "solvane/cards/card_game.h"

// Klondike: seven columns, a stock turned three at a time onto the waste, free turning
// back of the waste three times, four foundations built up by suit from the Ace.
class KlondikeGame : public CardGame {
 public:
  static constexpr uint32_t STOCK_FLAGS = PF_NO_DROP;
  static constexpr uint32_t FOUNDATION_FLAGS = PF_SAME_SUIT | PF_STEP_ONE | PF_ASCENDING;
  static constexpr uint32_t COLUMN_FLAGS = PF_ALT_COLOUR | PF_STEP_ONE | PF_DESCENDING;
  static constexpr int32_t FREE_REDEALS = 3;

  explicit KlondikeGame(SoloHost& host)
      : CardGame(host, GAME_TYPE_KLONDIKE, "Klondike solitaire card game") {}

  void OpenTable() override;
  void OnPileClicked(CardPile* pPile) override;
  int32_t GetMovePoints(int32_t nKind, int32_t nCount, int32_t nExtra) override;
  void CreatePiles() override;
  void Deal() override;

  int32_t GetRedeals() const { return m_nRedeals; }

 private:
  void TurnUpColumnTop(CardPile* pColumn);
  void TurnBackWaste(CardPile* pStock, CardPile* pWaste);
  void DrawFromStock(CardPile* pStock, CardPile* pWaste);

  int32_t m_nRedeals = 0;
};
