#pragma once
#include "solvane/cards/card_game.h"

// Triple Peaks: 28 cards in three overlapping peaks, a stock and a waste. A free peak card
// goes onto the waste when it is one rank above or below its top card (King and Ace touch);
// consecutive cards raise a streak worth more each time, a stock draw breaks it.
class TriplePeaksGame : public CardGame {
 public:
  static constexpr uint32_t POSITION_FLAGS = PF_NO_DROP;
  static constexpr uint32_t STOCK_FLAGS = PF_NO_DROP;
  static constexpr uint32_t WASTE_FLAGS = PF_NO_TAKE | PF_STEP_WRAP;
  static constexpr int32_t NUM_POSITIONS = 28;

  // One peak position: its cell, its depth, whether it sits half a cell up and right, and
  // the offsets from its own index to the two positions lying over it (-1: none).
  struct PeakSlot {
    int32_t nCol, nRow, nLayer;
    bool bShifted;
    int32_t nCover1, nCover2;
  };

  explicit TriplePeaksGame(SoloHost& host)
      : CardGame(host, GAME_TYPE_TRIPLE_PEAKS, "Triple Peaks solitaire card game") {}

  void OpenTable() override;
  bool CheckSolved() override;
  int32_t GetSolvingBonus() const override;
  void OnPileClicked(CardPile* pPile) override;
  int32_t GetMovePoints(int32_t nKind, int32_t nCount, int32_t nExtra) override;
  void CreatePiles() override;
  void Deal() override;

  int32_t GetStreak() const { return m_nStreak; }
  static std::vector<PeakSlot> MakeSlots();

 private:
  int32_t CountOccupiedPositions() const;

  int32_t m_nStreak = 0;
};
