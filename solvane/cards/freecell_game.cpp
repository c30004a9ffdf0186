/*
 * Lays out, deals and scores FreeCell on top of the general card game. The pile flags carry the
 * stacking rules, while AcceptsDrop adds what they cannot express, a limit on the length of a
 * moved run. Piles are created as cells, foundations and columns, and lookups by type walk them in
 * that order.
 */
#include "solvane/cards/freecell_game.h"

void FreeCellGame::CreatePiles() {
  // Each step closes up its group by 0.05, which widens the gap between the last cell and the
  // first foundation by 0.30.
  static constexpr float ARR_CELL_OFFSETS[] = {0.0f, -0.05f, -0.10f, -0.15f};
  static constexpr float ARR_FOUNDATION_OFFSETS[] = {0.15f, 0.10f, 0.05f, 0.0f};
  for (int32_t i = 0; i < 4; ++i)
    AddPile(PILE_CELL, i, 4, CELL_FLAGS)->m_vOffset[0] = ARR_CELL_OFFSETS[i];
  for (int32_t i = 0; i < 4; ++i)
    AddPile(PILE_FOUNDATION, 4 + i, 4, FOUNDATION_FLAGS)->m_vOffset[0] = ARR_FOUNDATION_OFFSETS[i];
  for (int32_t i = 0; i < 8; ++i) AddPile(PILE_TABLEAU, i, 3, COLUMN_FLAGS);
}

void FreeCellGame::Deal() {
  Shuffle();
  size_t nNext = 0;
  int32_t nColumn = 0;
  // Four columns of seven and four of six use up the deck: 28 + 24 = 52.
  for (CardPile* pColumn = FindPile(PILE_TABLEAU); pColumn;
       pColumn = FindPile(PILE_TABLEAU, pColumn), ++nColumn)
    for (int32_t i = 0; i < (nColumn < 4 ? 7 : 6) && nNext < m_arrDeck.size(); ++i)
      m_arrDeck[nNext++]->MoveTo(pColumn, false);
}

// The deal shows face down for an instant, then turns over column by column.
void FreeCellGame::OpenTable() {
  for (CardPile* pColumn = FindPile(PILE_TABLEAU); pColumn;
       pColumn = FindPile(PILE_TABLEAU, pColumn))
    for (int32_t i = static_cast<int32_t>(pColumn->m_arrCards.size()) - 1; i >= 0; --i) {
      pColumn->m_arrCards[i]->m_bFaceUp = true;
      Animate(TABLE_TURN_DEALT, pColumn->m_arrCards[i], nullptr, pColumn, i);
    }
}

int32_t FreeCellGame::GetMovePoints(int32_t nKind, int32_t, int32_t) {
  switch (nKind) {
    case MOVE_TO_FOUNDATION:
      return 100;
    case MOVE_SHIFT:
      return 1;
    case MOVE_TO_CELL:
      return -1;
    default:
      return 0;
  }
}

// A run may move only as far as the empty free cells can carry it one card at a time;
// empty columns do not count.
bool FreeCellGame::AcceptsDrop(Card* pCard, CardPile*) const {
  if (!pCard || !pCard->m_pPile) return true;
  // This must precede the top card test, which would otherwise let the top of a foundation go.
  if (pCard->m_pPile->m_nType == PILE_FOUNDATION) return false;
  if (pCard->m_pPile->GetTop() == pCard) return true;
  const std::vector<Card*> arrRun = pCard->m_pPile->CopyRun(pCard);
  int32_t nEmptyCells = 0;
  for (const CardPile* pCell = FindPile(PILE_CELL); pCell; pCell = FindPile(PILE_CELL, pCell))
    nEmptyCells += pCell->IsEmpty() ? 1 : 0;
  // The last card needs no cell, so two empty cells carry a run of three.
  return static_cast<int32_t>(arrRun.size()) <= nEmptyCells + 1 &&
         IsValidRun(arrRun, PF_DESCENDING | PF_STEP_ONE | PF_ALT_COLOUR);
}
