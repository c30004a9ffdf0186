// Sections: positions, deal and opening, clicks and points, solved test and bonus.
#include "solvane/cards/triple_peaks_game.h"

// ---- positions -------------------------------------------------------------------------
// Every card lies half a cell above and between the two that cover it. Peak tops, the two
// middle layers and the bottom row are made in that order; the middle layer's columns step
// by 1 after an even step and by 2 after an odd one, and its first cover offset starts at 6
// and rises after every odd step.
std::vector<TriplePeaksGame::PeakSlot> TriplePeaksGame::MakeSlots() {
  std::vector<PeakSlot> arrSlots;
  for (int32_t i = 0; i < 3; ++i) arrSlots.push_back({1 + 3 * i, 3, 0, true, 3 + i, 4 + i});
  for (int32_t i = 0, nCol = 1, nCover = 6; i < 6; ++i) {
    arrSlots.push_back({nCol, 2, 1, false, nCover, nCover + 1});
    nCol += i % 2 == 0 ? 1 : 2;
    nCover += i % 2 == 1 ? 1 : 0;
  }
  for (int32_t i = 0; i < 9; ++i) arrSlots.push_back({i, 2, 2, true, 9, 10});
  for (int32_t i = 0; i < 10; ++i) arrSlots.push_back({i, 1, 3, false, -1, -1});
  return arrSlots;
}

void TriplePeaksGame::CreatePiles() {
  const std::vector<PeakSlot> arrSlots = MakeSlots();
  for (const PeakSlot& slot : arrSlots) {
    CardPile* pPile = AddPile(PILE_TABLEAU, slot.nCol, slot.nRow, POSITION_FLAGS);
    pPile->m_nLayer = slot.nLayer;
    pPile->m_bShowPlace = false;
    if (slot.bShifted) pPile->m_vOffset[0] = 0.5f, pPile->m_vOffset[1] = -0.5f;
  }
  for (size_t i = 0; i < arrSlots.size(); ++i)
    for (int32_t nCover : {arrSlots[i].nCover1, arrSlots[i].nCover2})
      if (nCover >= 0) m_arrPiles[i]->m_arrCoveredBy.push_back(m_arrPiles[i + nCover].get());
  AddPile(PILE_STOCK, 0, 0, STOCK_FLAGS)->m_vOffset[0] = 0.5f;
  AddPile(PILE_ROW, 1, 0, WASTE_FLAGS)->m_vOffset[0] = 0.5f;
}

// ---- deal and opening ------------------------------------------------------------------
// At the table's opening the whole deck waits on the stock (deck card 0 on top) for the
// opening step to deal it; otherwise the positions take deck cards 0 to 27, the waste card
// 28 and the stock the rest from the back.
void TriplePeaksGame::Deal() {
  Shuffle();
  CardPile* pStock = FindPile(PILE_STOCK);
  size_t nNext = 0;
  if (!IsTableOpening()) {
    for (CardPile* pPosition : PilesOfType(PILE_TABLEAU))
      m_arrDeck[nNext++]->MoveTo(pPosition, true);
    m_arrDeck[nNext++]->MoveTo(FindPile(PILE_ROW), true);
  }
  for (size_t i = m_arrDeck.size(); i > nNext; --i) m_arrDeck[i - 1]->MoveTo(pStock, false);
}

// The k-th card dealt (from 1) raises the delay index after it when k < 3 or k mod 3 = 1,
// so each layer's cards land together; the waste card follows seven steps later.
void TriplePeaksGame::OpenTable() {
  CardPile* pStock = FindPile(PILE_STOCK);
  CardPile* pWaste = FindPile(PILE_ROW);
  if (!pStock) return;
  int32_t nDelay = 0, k = 0;
  for (CardPile* pPosition : PilesOfType(PILE_TABLEAU)) {
    Card* pCard = pStock->GetTop();
    if (!pCard) return;
    pCard->MoveTo(pPosition, true);
    Animate(TABLE_DEAL_FROM_STOCK, pCard, pStock, pPosition, nDelay);
    ++k;
    if (k < 3 || k % 3 == 1) ++nDelay;
  }
  if (Card* pCard = pStock->GetTop(); pCard && pWaste) {
    pCard->MoveTo(pWaste, true);
    Animate(TABLE_DEAL_FROM_STOCK, pCard, pStock, pWaste, nDelay + 7);
  }
}

// ---- clicks and points -----------------------------------------------------------------
// Peak cards reach the waste by a drag (tableau to row counts as to the foundation); a
// click only draws from the stock.
void TriplePeaksGame::OnPileClicked(CardPile* pPile) {
  CardPile* pWaste = FindPile(PILE_ROW);
  if (!pPile || pPile->m_nType != PILE_STOCK || pPile->IsEmpty() || !pWaste) return;
  Card* pCard = pPile->GetTop();
  pCard->MoveTo(pWaste, true);
  Animate(TABLE_DEAL_FROM_STOCK, pCard, pPile, pWaste, 0);
  ScoreMove(MOVE_STOCK, 1);
}

int32_t TriplePeaksGame::GetMovePoints(int32_t nKind, int32_t, int32_t) {
  switch (nKind) {
    case MOVE_TO_FOUNDATION:
      return 20 * ++m_nStreak;
    case MOVE_STOCK:
      m_nStreak = 0;
      return -5;
    default:
      return 0;
  }
}

// ---- solved test and bonus -------------------------------------------------------------
// Before the opening deal the whole deck lies on the stock: not a solved table.
bool TriplePeaksGame::CheckSolved() {
  const CardPile* pStock = FindPile(PILE_STOCK);
  if (pStock && static_cast<int32_t>(pStock->m_arrCards.size()) == GetCardCount()) return false;
  SetSolved(CountOccupiedPositions() == 0);
  return IsSolved();
}

int32_t TriplePeaksGame::GetSolvingBonus() const {
  if (!IsSolved()) return -50 * CountOccupiedPositions();
  const CardPile* pStock = FindPile(PILE_STOCK);
  return pStock ? (static_cast<int32_t>(pStock->m_arrCards.size()) + 50) * 10 : 500;
}

int32_t TriplePeaksGame::CountOccupiedPositions() const {
  int32_t n = 0;
  for (const CardPile* pPosition : PilesOfType(PILE_TABLEAU)) n += pPosition->IsEmpty() ? 0 : 1;
  return n;
}
