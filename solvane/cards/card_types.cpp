/*
 * Moves cards between piles and answers what the rules ask about them: a card's rank value, its
 * place in a pile and whether it may be picked up. A card points to its pile and the pile lists
 * the card, so both sides must change together in every move. Piles hold plain pointers and never
 * delete a card.
 */
#include "solvane/cards/card_types.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<int32_t> g_nCardCounter{0};
}

Card::Card(char cSuit, char cRank) : m_cSuit(cSuit), m_cRank(cRank), m_nId(++g_nCardCounter) {}

void Card::MoveTo(CardPile* pPile, bool bFaceUp) {
  // Leaving the old pile comes first, so a card moved within its own pile ends on top once, not
  // listed twice. A null pPile just takes the card off the table.
  if (m_pPile) std::erase(m_pPile->m_arrCards, this);
  m_bFaceUp = bFaceUp;
  m_pPile = pPile;
  if (pPile) pPile->m_arrCards.push_back(this);
}

int32_t Card::GetRankValue(const std::string& strRanks) const {
  const size_t nPos = strRanks.find(m_cRank);
  return nPos == std::string::npos ? 0 : static_cast<int32_t>(nPos) + 1;
}

int32_t CardPile::IndexOf(const Card* pCard) const {
  const auto it = std::find(m_arrCards.begin(), m_arrCards.end(), pCard);
  return it == m_arrCards.end() ? -1 : static_cast<int32_t>(it - m_arrCards.begin());
}

bool CardPile::IsCovered() const {
  return std::any_of(m_arrCoveredBy.begin(), m_arrCoveredBy.end(),
                     [](const CardPile* p) { return p && !p->IsEmpty(); });
}

std::vector<Card*> CardPile::CopyRun(const Card* pFrom) const {
  const int32_t nIndex = IndexOf(pFrom);
  if (nIndex < 0) return {};
  return {m_arrCards.begin() + nIndex, m_arrCards.end()};
}

int32_t CardPile::MoveRunTo(Card* pCard, CardPile* pTarget, CardTable* pTable) {
  const int32_t nIndex = IndexOf(pCard);
  // The pile itself is no valid target: the run would be appended here and then erased along with
  // its first copies.
  if (!pCard || !pTarget || nIndex < 0 || pTarget == this) return 0;
  const std::vector<Card*> arrRun(m_arrCards.begin() + nIndex, m_arrCards.end());
  for (size_t i = 0; i < arrRun.size(); ++i) {
    arrRun[i]->m_pPile = pTarget;
    pTarget->m_arrCards.push_back(arrRun[i]);
    if (pTable)
      pTable->AnimateCard(TABLE_MOVE_RUN, arrRun[i], nullptr, pTarget, static_cast<int32_t>(i));
  }
  m_arrCards.erase(m_arrCards.begin() + nIndex, m_arrCards.end());
  return static_cast<int32_t>(arrRun.size());
}

bool CanPickUp(const Card* pCard) {
  const CardPile* pPile = pCard ? pCard->m_pPile : nullptr;
  if (!pPile || pPile->HasFlag(PF_NO_TAKE) || pPile->IsCovered() || !pCard->m_bFaceUp) return false;
  return pPile->m_nType == PILE_TABLEAU || pPile->GetTop() == pCard;
}
