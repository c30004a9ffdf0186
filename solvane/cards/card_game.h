#pragma once
// The rules base of the six solitaires: the deck, the piles, the stacking and drop tests,
// moves and their points, the solved test and the solving bonus. Each game adds its
// piles, deal, clicks and point table.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "solvane/cards/card_types.h"
#include "solvane/solo/solo_game.h"

inline uint32_t MakePileKey(int32_t nSource, int32_t nTarget) {
  return static_cast<uint32_t>(nSource) * 65536u + static_cast<uint32_t>(nTarget);
}

class CardGame : public SoloGame {
 public:
  // The table may be null (no animation) until the session has made it.
  CardGame(SoloHost& host, uint32_t nKind, std::string strTitle);

  void SetTable(CardTable* pTable) { m_pTable = pTable; }
  CardTable* GetTable() const { return m_pTable; }
  // Without a table the game is still at its first deal, which is always an opening one.
  bool IsTableOpening() const { return !m_pTable || m_pTable->IsOpening(); }

  void Reset() override;
  void NewGame() override;
  bool CheckSolved() override;
  int32_t GetSolvingBonus() const override;

  virtual bool CanDrop(Card* pCard, CardPile* pTarget) const;
  virtual bool TryMove(Card* pCard, CardPile* pTarget);
  virtual std::string GetRankLetters() const { return RANK_LETTERS; }
  virtual void OnPileClicked(CardPile*) {}
  // Not const: Triple Peaks counts its streak here.
  virtual int32_t GetMovePoints(int32_t nKind, int32_t nCount, int32_t nExtra) = 0;
  virtual void BuildDeck() { BuildStandardDeck(); }
  virtual void CreatePiles() = 0;
  virtual void Deal() = 0;
  virtual void DoMove(Card* pCard, CardPile* pTarget);
  virtual bool AcceptsDrop(Card*, CardPile*) const { return true; }

  bool CanStack(const Card* pLower, const Card* pUpper, uint32_t dwFlags) const;
  bool IsValidRun(const std::vector<Card*>& arrCards, uint32_t dwFlags) const;
  int32_t GetMoveKind(const CardPile* pSource, const CardPile* pTarget, const Card* pCard);
  void Shuffle();

  int32_t GetCardCount() const { return static_cast<int32_t>(m_arrDeck.size()); }
  Card* GetCard(int32_t nIndex) const;
  int32_t GetPileCount() const { return static_cast<int32_t>(m_arrPiles.size()); }
  CardPile* GetPile(int32_t nIndex) const;
  CardPile* FindPile(int32_t nType, const CardPile* pPrevious = nullptr) const;
  int32_t GetShiftedCount() const { return static_cast<int32_t>(m_setShifted.size()); }

 protected:
  void BuildStandardDeck();
  CardPile* AddPile(int32_t nType, int32_t nCol, int32_t nRow, uint32_t dwFlags);
  void Animate(int32_t nCommand, Card* pCard, CardPile* pSource, CardPile* pTarget,
               int32_t nIndex) const;
  // The points of a move kind go to the session's score.
  void ScoreMove(int32_t nKind, int32_t nCount);
  std::vector<CardPile*> PilesOfType(int32_t nType) const;

  std::vector<std::unique_ptr<Card>> m_arrDeck;
  std::vector<std::unique_ptr<CardPile>> m_arrPiles;
  std::map<uint32_t, int32_t> m_mapMoveKinds;
  std::set<int32_t> m_setShifted;

 private:
  int32_t RankCount() const { return static_cast<int32_t>(GetRankLetters().size()); }
  bool CanDropOnEmpty(const Card* pCard, const CardPile* pTarget) const;

  CardTable* m_pTable = nullptr;
};
