#include "solvane/cards/klondike_game.h"

void KlondikeGame::CreatePiles() {
  AddPile(PILE_STOCK, 0, 4, STOCK_FLAGS);
  AddPile(PILE_WASTE, 1, 4, STOCK_FLAGS);
  for (int32_t i = 0; i < 4; ++i) AddPile(PILE_FOUNDATION, 3 + i, 4, FOUNDATION_FLAGS);
  for (int32_t i = 0; i < 7; ++i) AddPile(PILE_TABLEAU, i, 3, COLUMN_FLAGS);
}

// Column i gets i + 1 cards from the front of the deck; the rest goes onto the stock
// from the back, so deck card 28 ends on top of the stock.
void KlondikeGame::Deal() {
  Shuffle();
  size_t nNext = 0;
  int32_t nColumn = 0;
  for (CardPile* pColumn = FindPile(PILE_TABLEAU); pColumn;
       pColumn = FindPile(PILE_TABLEAU, pColumn), ++nColumn)
    for (int32_t i = 0; i <= nColumn && nNext < m_arrDeck.size(); ++i)
      m_arrDeck[nNext++]->MoveTo(pColumn, false);
  CardPile* pStock = FindPile(PILE_STOCK);
  for (size_t i = m_arrDeck.size(); i > nNext; --i) m_arrDeck[i - 1]->MoveTo(pStock, false);
}

void KlondikeGame::OpenTable() {
  int32_t nColumn = 0;
  for (CardPile* pColumn = FindPile(PILE_TABLEAU); pColumn;
       pColumn = FindPile(PILE_TABLEAU, pColumn), ++nColumn)
    if (Card* pTop = pColumn->GetTop()) {
      pTop->m_bFaceUp = true;
      Animate(TABLE_TURN_IN_PLACE, pTop, nullptr, pColumn, nColumn);
    }
}

void KlondikeGame::OnPileClicked(CardPile* pPile) {
  if (!pPile) return;
  if (pPile->m_nType == PILE_TABLEAU) return TurnUpColumnTop(pPile);
  if (pPile->m_nType != PILE_STOCK) return;
  CardPile* pWaste = FindPile(PILE_WASTE);
  if (!pWaste) return;
  if (!pPile->IsEmpty())
    DrawFromStock(pPile, pWaste);
  else if (!pWaste->IsEmpty())
    TurnBackWaste(pPile, pWaste);
}

// Turning is never automatic: an uncovered face-down card waits for its click.
void KlondikeGame::TurnUpColumnTop(CardPile* pColumn) {
  Card* pTop = pColumn->GetTop();
  if (!pTop || pTop->m_bFaceUp) return;
  pTop->m_bFaceUp = true;
  Animate(TABLE_TURN_IN_PLACE, pTop, nullptr, pColumn, 0);
  GetHost().AddScore(GetMovePoints(MOVE_TURN_UP, 1, 0));
}

void KlondikeGame::TurnBackWaste(CardPile* pStock, CardPile* pWaste) {
  while (Card* pTop = pWaste->GetTop()) pTop->MoveTo(pStock, false);
  if (++m_nRedeals > FREE_REDEALS) GetHost().AddScore(GetMovePoints(MOVE_STOCK, 0, 0));
}

// One or two last cards land in the rightmost of the three waste places.
void KlondikeGame::DrawFromStock(CardPile* pStock, CardPile* pWaste) {
  const int32_t n = static_cast<int32_t>(pStock->m_arrCards.size());
  const int32_t nStart = !pWaste->IsEmpty() && n < 3 ? 3 - n : 0;
  for (int32_t i = 0; i < 3 && !pStock->IsEmpty(); ++i) {
    Card* pCard = pStock->GetTop();
    pCard->MoveTo(pWaste, true);
    Animate(TABLE_STOCK_TO_WASTE, pCard, pStock, pWaste, i + nStart);
  }
}

int32_t KlondikeGame::GetMovePoints(int32_t nKind, int32_t, int32_t) {
  switch (nKind) {
    case MOVE_TO_FOUNDATION:
      return 100;
    case MOVE_WASTE_TO_TABLEAU:
      return 50;
    case MOVE_FROM_FOUNDATION:
      return -150;
    case MOVE_TURN_UP:
      return 50;
    case MOVE_STOCK:
      return -200;
    case MOVE_SHIFT:
      return 1;
    default:
      return 0;
  }
}
