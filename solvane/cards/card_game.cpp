// Sections: construction and deck, stacking and drop tests, moves, solved test.
#include "solvane/cards/card_game.h"

#include <algorithm>
#include <cstdlib>

// ---- construction and deck -----------------------------------------------------------
CardGame::CardGame(SoloHost& host, uint32_t nKind, std::string strTitle)
    : SoloGame(host, nKind, std::move(strTitle)) {
  // PILE_ANY entries are fallbacks that GetMoveKind tries after the exact pair. Waste to
  // foundation has no entry of its own and so resolves through "any pile to foundation".
  m_mapMoveKinds = {
      {MakePileKey(PILE_ANY, PILE_FOUNDATION), MOVE_TO_FOUNDATION},
      {MakePileKey(PILE_WASTE, PILE_TABLEAU), MOVE_WASTE_TO_TABLEAU},
      {MakePileKey(PILE_FOUNDATION, PILE_ANY), MOVE_FROM_FOUNDATION},
      {MakePileKey(PILE_TABLEAU, PILE_TABLEAU), MOVE_SHIFT},
      {MakePileKey(PILE_TABLEAU, PILE_CELL), MOVE_TO_CELL},
      {MakePileKey(PILE_TABLEAU, PILE_ROW), MOVE_TO_FOUNDATION},
      {MakePileKey(PILE_SPREAD, PILE_SPREAD), MOVE_SHIFT},
  };
}

void CardGame::Reset() {
  // Forgetting the shifted cards lets each score a shift again and restores the full solving
  // bonus. Cards and piles stay where they are.
  m_setShifted.clear();
  SetSolved(false);
}

void CardGame::NewGame() {
  BuildDeck();
  CreatePiles();
  Deal();
}

void CardGame::BuildStandardDeck() {
  m_arrDeck.reserve(52);
  // Suits form the outer loop, so each suit fills 13 consecutive places. Shuffle permutes this
  // starting order, so another order would give other deals from the same seeds.
  for (const char* pSuit = SUIT_LETTERS; *pSuit; ++pSuit)
    for (const char* pRank = RANK_LETTERS; *pRank; ++pRank)
      m_arrDeck.push_back(std::make_unique<Card>(*pSuit, *pRank));
}

CardPile* CardGame::AddPile(int32_t nType, int32_t nCol, int32_t nRow, uint32_t dwFlags) {
  m_arrPiles.push_back(std::make_unique<CardPile>(nType, nCol, nRow, dwFlags));
  // The pile lives on the heap, so this pointer survives later growth of the vector.
  return m_arrPiles.back().get();
}

// Ten passes over the deck draw exactly 10 x (size - 1) values, so the deal depends on the
// seeds alone.
void CardGame::Shuffle() {
  // With an empty deck, size() - 1 would wrap round to a huge index.
  if (m_arrDeck.size() < 2) return;
  for (int nPass = 0; nPass < 10; ++nPass)
    for (size_t i = m_arrDeck.size() - 1; i >= 1; --i) {
      // j runs from 0 to i inclusive. The value is drawn even when the card then stays in place,
      // which keeps the count fixed: 51 draws a pass for 52 cards, 510 in all.
      const size_t j = GetHost().NextRandom() % (i + 1);
      if (j != i) std::swap(m_arrDeck[i], m_arrDeck[j]);
    }
}

Card* CardGame::GetCard(int32_t nIndex) const {
  return nIndex >= 0 && nIndex < GetCardCount() ? m_arrDeck[nIndex].get() : nullptr;
}

CardPile* CardGame::GetPile(int32_t nIndex) const {
  return nIndex >= 0 && nIndex < GetPileCount() ? m_arrPiles[nIndex].get() : nullptr;
}

CardPile* CardGame::FindPile(int32_t nType, const CardPile* pPrevious) const {
  bool bPastPrevious = pPrevious == nullptr;
  for (const auto& pPile : m_arrPiles) {
    // The match is tested before the flag is set below, so the search resumes after pPrevious and
    // never returns it again. A pPrevious that is not among the piles gives null.
    if (bPastPrevious && pPile->m_nType == nType) return pPile.get();
    if (pPile.get() == pPrevious) bPastPrevious = true;
  }
  return nullptr;
}

void CardGame::Animate(int32_t nCommand, Card* pCard, CardPile* pSource, CardPile* pTarget,
                       int32_t nIndex) const {
  if (m_pTable) m_pTable->AnimateCard(nCommand, pCard, pSource, pTarget, nIndex);
}

void CardGame::ScoreMove(int32_t nKind, int32_t nCount) {
  // GetMovePoints is called even for MOVE_NONE, because a game may keep count there; only a
  // nonzero result reaches the host.
  const int32_t nPoints = GetMovePoints(nKind, nCount, 0);
  if (nPoints != 0) GetHost().AddScore(nPoints);
}

std::vector<CardPile*> CardGame::PilesOfType(int32_t nType) const {
  std::vector<CardPile*> arrPiles;
  for (const auto& pPile : m_arrPiles)
    if (pPile->m_nType == nType) arrPiles.push_back(pPile.get());
  return arrPiles;
}

// ---- stacking and drop tests ---------------------------------------------------------
bool CardGame::CanStack(const Card* pLower, const Card* pUpper, uint32_t dwFlags) const {
  if (!pLower || !pUpper || !pLower->m_bFaceUp || !pUpper->m_bFaceUp) return false;
  const std::string strRanks = GetRankLetters();
  const int32_t rL = pLower->GetRankValue(strRanks), rU = pUpper->GetRankValue(strRanks);
  const int32_t d = std::abs(rL - rU);
  // Direction flags alone allow gaps: a 9 may lie on a 5 under PF_ASCENDING. With both directions
  // set, no pair of cards can pass.
  if ((dwFlags & PF_ASCENDING) && rU <= rL) return false;
  if ((dwFlags & PF_DESCENDING) && rL <= rU) return false;
  if ((dwFlags & PF_STEP_ONE) && d != 1) return false;
  // King and Ace are 12 ranks apart, which is RankCount() - 1 for 13 ranks, so they count as
  // neighbours. A direction flag still applies: with PF_ASCENDING an Ace on a King has already
  // failed above.
  if ((dwFlags & PF_STEP_WRAP) && d != 1 && d != RankCount() - 1) return false;
  if ((dwFlags & PF_SAME_SUIT) && pLower->m_cSuit != pUpper->m_cSuit) return false;
  if ((dwFlags & PF_SAME_COLOUR) && pLower->IsBlack() != pUpper->IsBlack()) return false;
  if ((dwFlags & PF_ALT_COLOUR) && pLower->IsBlack() == pUpper->IsBlack()) return false;
  return true;
}

bool CardGame::IsValidRun(const std::vector<Card*>& arrCards, uint32_t dwFlags) const {
  // An empty run or a single card passes without any test, even when that card is face down.
  for (size_t i = 1; i < arrCards.size(); ++i)
    if (!CanStack(arrCards[i - 1], arrCards[i], dwFlags)) return false;
  return true;
}

// A face-down card is never dropped, and a foundation takes only a lone top card:
// otherwise a whole run would land on it and count towards "solved".
bool CardGame::CanDrop(Card* pCard, CardPile* pTarget) const {
  if (!pCard || !pTarget || !pCard->m_bFaceUp) return false;
  if (pCard->m_pPile && pCard->m_pPile->HasFlag(PF_NO_TAKE)) return false;
  if (pTarget->HasFlag(PF_NO_DROP)) return false;
  // Also false for a card that lies in no pile, so such a card can enter neither a foundation nor
  // an empty single-card pile.
  const bool bOnTop = pCard->m_pPile && pCard->m_pPile->GetTop() == pCard;
  if (pTarget->m_nType == PILE_FOUNDATION && !bOnTop) return false;
  if (pTarget->IsEmpty()) {
    if (!CanDropOnEmpty(pCard, pTarget)) return false;
    if (pTarget->HasFlag(PF_SINGLE) && !bOnTop) return false;
    return AcceptsDrop(pCard, pTarget);
  }
  // A PF_SINGLE pile that holds a card is full, whatever the stacking flags say.
  if (!pTarget->GetTop()->m_bFaceUp || pTarget->HasFlag(PF_SINGLE)) return false;
  if (!CanStack(pTarget->GetTop(), pCard, pTarget->m_dwFlags)) return false;
  return AcceptsDrop(pCard, pTarget);
}

bool CardGame::CanDropOnEmpty(const Card* pCard, const CardPile* pTarget) const {
  if (pTarget->HasFlag(PF_EMPTY_ANY)) return true;
  const std::string strRanks = GetRankLetters();
  char cRequired = 0;
  if (pTarget->HasFlag(PF_ASCENDING)) cRequired = strRanks.front();
  // Tested last, so a pile with both directions asks for the last rank, the King. With neither
  // direction cRequired stays 0 and any card may start the pile.
  if (pTarget->HasFlag(PF_DESCENDING)) cRequired = strRanks.back();
  return cRequired == 0 || pCard->m_cRank == cRequired;
}

// ---- moves ---------------------------------------------------------------------------
bool CardGame::TryMove(Card* pCard, CardPile* pTarget) {
  if (!pCard || !pTarget || !CanDrop(pCard, pTarget)) return false;
  DoMove(pCard, pTarget);
  return true;
}

void CardGame::DoMove(Card* pCard, CardPile* pTarget) {
  // Only missing piles and a move onto the card's own pile are refused here. The stacking and drop
  // rules are left to TryMove, so a direct call can make an illegal move.
  if (!pCard || !pTarget || !pCard->m_pPile || pCard->m_pPile == pTarget) return;
  // Kept before the move, because the card belongs to the target afterwards and the move kind
  // needs both piles.
  CardPile* pSource = pCard->m_pPile;
  const int32_t nCount = pSource->MoveRunTo(pCard, pTarget, m_pTable);
  ScoreMove(GetMoveKind(pSource, pTarget, pCard), nCount);
}

// The exact pair of pile types first, then "any pile to" and "from any pile"; a shift
// between columns counts once for each card the player moved.
int32_t CardGame::GetMoveKind(const CardPile* pSource, const CardPile* pTarget, const Card* pCard) {
  if (!pSource || !pTarget) return MOVE_NONE;
  std::vector<uint32_t> arrKeys = {MakePileKey(pSource->m_nType, pTarget->m_nType)};
  // Piles of one type skip the fallbacks, so foundation to foundation gives MOVE_NONE instead of
  // matching "any pile to foundation".
  if (pSource->m_nType != pTarget->m_nType) {
    arrKeys.push_back(MakePileKey(PILE_ANY, pTarget->m_nType));
    arrKeys.push_back(MakePileKey(pSource->m_nType, PILE_ANY));
  }
  int32_t nKind = MOVE_NONE;
  for (uint32_t nKey : arrKeys)
    if (const auto it = m_mapMoveKinds.find(nKey); it != m_mapMoveKinds.end()) {
      nKind = it->second;
      break;
    }
  // The insert both asks and records: a card's first shift succeeds, and later ones turn into
  // MOVE_NONE until Reset. Merely asking for the kind of a shift therefore uses it up.
  if (nKind == MOVE_SHIFT && (!pCard || !m_setShifted.insert(pCard->m_nId).second))
    nKind = MOVE_NONE;
  return nKind;
}

// ---- solved test ---------------------------------------------------------------------
bool CardGame::CheckSolved() {
  size_t nOnFoundations = 0;
  for (const auto& pPile : m_arrPiles)
    if (pPile->m_nType == PILE_FOUNDATION) nOnFoundations += pPile->m_arrCards.size();
  // Compares totals only, not suits or order, which the drop rules have to guarantee. The flag is
  // written on each call, so it can also go back to false.
  SetSolved(nOnFoundations == m_arrDeck.size());
  return IsSolved();
}

int32_t CardGame::GetSolvingBonus() const {
  if (!IsSolved()) return 0;
  // Every distinct shifted card costs 10 points. With 52 cards and one shifted this is (200 - 1 +
  // 52) * 10 = 2510; with all 52 shifted it is still 2000.
  return (200 - GetShiftedCount() + GetCardCount()) * 10;
}
