#pragma once
#include "solvane/cards/card_game.h"

// GetEleven: 22 face-up cards in an overlapping pyramid, a stock and a waste. Clicks mark
// free cards; marked cards that add up to exactly 11 leave the table. Its deck has Aces in
// the places of the court cards, so the rank values of the whole deck add up to 232, which
// 11 does not divide: a card always remains and the game can never be solved.
class GetElevenGame : public CardGame {
 public:
  static constexpr uint32_t POSITION_FLAGS = PF_NO_DROP | PF_CLICK;
  static constexpr uint32_t STOCK_FLAGS = PF_NO_DROP;
  static constexpr uint32_t WASTE_FLAGS = PF_NO_DROP | PF_CLICK;
  static constexpr uint32_t FOUNDATION_FLAGS = PF_MOVING_ONLY | PF_NO_TAKE | PF_NO_DROP;
  static constexpr char RANKS_OF_SUIT[] = "A234567890AAA";
  static constexpr int32_t SET_SUM = 11;
  static constexpr int32_t SET_LIFT = 500;  // removed cards rise out of sight

  // One pyramid position: cell, depth, offset within the cell and the absolute indexes of
  // the positions lying over it (-1: none).
  struct PileSlot {
    int32_t nCol, nRow, nLayer;
    float fOffsetX, fOffsetY;
    int32_t nCover1, nCover2;
  };

  explicit GetElevenGame(SoloHost& host)
      : CardGame(host, GAME_TYPE_GET_ELEVEN, "GetEleven solitaire card game") {}

  void OpenTable() override;
  void AfterAction() override;
  int32_t GetSolvingBonus() const override;
  void OnPileClicked(CardPile* pPile) override;
  int32_t GetMovePoints(int32_t nKind, int32_t nCount, int32_t nExtra) override;
  void BuildDeck() override;
  void CreatePiles() override;
  void Deal() override;

  static std::vector<PileSlot> MakeSlots();

 private:
  void TurnStock(CardPile* pStock, CardPile* pWaste);
  std::vector<Card*> CollectMarked() const;
};
