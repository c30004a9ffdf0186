#pragma once
// Solitaires on a scripted generator and a recording card table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solvane/cards/card_game.h"

class FakeSoloHost : public SoloHost {
 public:
  uint32_t GetTime() override { return m_dwNow; }
  // A fixed, well-mixed sequence (an LCG), counted so tests can see every draw.
  uint32_t NextRandom() override {
    ++m_nDraws;
    m_nState = m_nState * 1664525u + 1013904223u;
    return m_nState;
  }
  void AddScore(int32_t nPoints) override { m_arrScores.push_back(nPoints); }
  int32_t Total() const {
    int32_t n = 0;
    for (int32_t s : m_arrScores) n += s;
    return n;
  }

  uint32_t m_dwNow = 500000;
  uint32_t m_nState = 12345;
  int32_t m_nDraws = 0;
  std::vector<int32_t> m_arrScores;
};

struct Animation {
  int32_t nCommand;
  std::string strCard;
  int32_t nIndex;
  bool operator==(const Animation&) const = default;
};

class RecordingTable : public CardTable {
 public:
  void AnimateCard(int32_t nCommand, Card* pCard, CardPile*, CardPile*, int32_t nIndex) override {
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
inline void Lay(CardGame& game, CardPile* pPile, const std::vector<std::string>& arrCards, bool bFaceUp = true) {
  for (const std::string& str : arrCards) FindCard(game, str)->MoveTo(pPile, bFaceUp);
}

inline std::string PileText(const CardPile* pPile) {
  std::string str;
  for (const Card* pCard : pPile->m_arrCards) str += pCard->GetLetters() + (pCard->m_bFaceUp ? "+" : "-") + " ";
  return str;
}
