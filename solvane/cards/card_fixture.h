/*
 * Gives the card tests a table that records animations and helpers that set up and read positions
 * by card name. A test clears the table, lays named cards with Lay, acts on the game, then
 * compares PileText or the recorded animations. Lay and ClearTable move cards directly, so no drop
 * rule is asked and no points are scored.
 */
#pragma once
// Solitaires on a scripted generator and a recording card table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solvane/cards/card_game.h"
#include "solvane/solo/fake_solo_host.h"

struct Animation {
  int32_t nCommand;
  std::string strCard;
  int32_t nIndex;
  bool operator==(const Animation&) const = default;
};

class RecordingTable : public CardTable {
 public:
  void AnimateCard(int32_t nCommand, Card* pCard, CardPile*, CardPile*, int32_t nIndex) override {
    // A null card is recorded with an empty name.
    m_arrAnimations.push_back({nCommand, pCard ? pCard->GetLetters() : "", nIndex});
  }
  bool IsOpening() const override { return m_bOpening; }
  std::vector<Animation> m_arrAnimations;
  bool m_bOpening = true;
};

inline Card* FindCard(const CardGame& game, const std::string& strLetters) {
  for (int32_t i = 0; i < game.GetCardCount(); ++i)
    if (game.GetCard(i)->GetLetters() == strLetters) return game.GetCard(i);
  return nullptr;
}

// Piles of a type in creation order.
inline std::vector<CardPile*> PilesOf(const CardGame& game, int32_t nType) {
  std::vector<CardPile*> arr;
  for (CardPile* p = game.FindPile(nType); p; p = game.FindPile(nType, p)) arr.push_back(p);
  return arr;
}

// Empties every pile, then lays the named cards face up onto a pile, bottom first.
inline void ClearTable(CardGame& game) {
  for (int32_t i = 0; i < game.GetCardCount(); ++i) game.GetCard(i)->MoveTo(nullptr, false);
}
inline void Lay(CardGame& game, CardPile* pPile, const std::vector<std::string>& arrCards,
                bool bFaceUp = true) {
  // Each name must be in the deck, since the result of FindCard is used unchecked.
  for (const std::string& str : arrCards) FindCard(game, str)->MoveTo(pPile, bFaceUp);
}

inline std::string PileText(const CardPile* pPile) {
  // A face-up King of spades under a face-down Queen of hearts reads "sK+ hQ- ".
  std::string str;
  for (const Card* pCard : pPile->m_arrCards)
    str += pCard->GetLetters() + (pCard->m_bFaceUp ? "+" : "-") + " ";
  return str;
}
