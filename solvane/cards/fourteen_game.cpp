#include "solvane/cards/fourteen_game.h"

// Rows from the far side down: row 2 first, so its four cells take the fifth cards.
void FourteenGame::CreatePiles() {
  for (int32_t nRow = 2; nRow >= 0; --nRow)
    for (int32_t nCol = 0; nCol < 4; ++nCol) AddPile(PILE_SPREAD, nCol, nRow, 0);
  AddPile(PILE_FOUNDATION, -1, -1, FOUNDATION_FLAGS);
  for (const auto& pPile : m_arrPiles) pPile->m_bShowPlace = false;
}

// From the back of the deck, one card to each cell in turn.
void FourteenGame::Deal() {
  Shuffle();
  const std::vector<CardPile*> arrCells = PilesOfType(PILE_SPREAD);
  if (arrCells.empty()) return;
  size_t nCell = 0;
  for (size_t i = m_arrDeck.size(); i > 0; --i) {
    m_arrDeck[i - 1]->MoveTo(arrCells[nCell], false);
    nCell = (nCell + 1) % arrCells.size();
  }
}

void FourteenGame::OpenTable() {
  for (CardPile* pCell : PilesOfType(PILE_SPREAD))
    for (int32_t i = static_cast<int32_t>(pCell->m_arrCards.size()) - 1; i >= 0; --i) {
      pCell->m_arrCards[i]->m_bFaceUp = true;
      Animate(TABLE_TURN_DEALT, pCell->m_arrCards[i], nullptr, pCell, i);
    }
}

// Kings pair with Aces, Queens with twos ... sevens with sevens; an empty cell takes nothing.
bool FourteenGame::AcceptsDrop(Card* pCard, CardPile* pTarget) const {
  if (!pCard || !pTarget || pTarget->IsEmpty()) return false;
  const std::string strRanks = GetRankLetters();
  return pTarget->GetTop()->GetRankValue(strRanks) + pCard->GetRankValue(strRanks) == PAIR_SUM;
}

// The drop scores the pair (a shift between cells, which each card makes at most once);
// then both cards fly off to the foundation, face down. A move that did not happen takes
// nothing off: the two cards on the target need not be a pair.
void FourteenGame::DoMove(Card* pCard, CardPile* pTarget) {
  if (!pCard || !pTarget || !pCard->m_pPile || pCard->m_pPile == pTarget) return;
  CardGame::DoMove(pCard, pTarget);
  CardPile* pFoundation = FindPile(PILE_FOUNDATION);
  if (!pFoundation || pTarget->m_arrCards.size() < 2) return;
  Card* pTop = pTarget->GetTop();
  Card* pUnder = pTarget->m_arrCards[pTarget->m_arrCards.size() - 2];
  Animate(TABLE_TO_FOUNDATION, pTop, pTarget, pFoundation, 0);
  pUnder->MoveTo(pFoundation, false);
  Animate(TABLE_TO_FOUNDATION, pUnder, pTarget, pFoundation, 1);
  pTop->MoveTo(pFoundation, false);
}

int32_t FourteenGame::GetMovePoints(int32_t nKind, int32_t, int32_t) {
  return nKind == MOVE_SHIFT ? 100 : 0;
}
