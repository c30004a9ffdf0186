#include "solvane/cards/spider_game.h"

#include <algorithm>

void SpiderGame::BuildDeck() {
  m_arrDeck.reserve(104);
  for (int nPass = 0; nPass < 2; ++nPass)
    for (const char cSuit : std::string("ssss"))
      for (const char* pRank = RANK_LETTERS; *pRank; ++pRank)
        m_arrDeck.push_back(std::make_unique<Card>(cSuit, *pRank));
}

void SpiderGame::CreatePiles() {
  AddPile(PILE_STOCK, 1, 4, STOCK_FLAGS);
  AddPile(PILE_FOUNDATION, 8, 4, FOUNDATION_FLAGS);
  for (int32_t i = 0; i < NUM_COLUMNS; ++i) AddPile(PILE_TABLEAU, i, 3, COLUMN_FLAGS);
}

// Columns take 6, 6, 6, 6, 5 ... 5 cards from the front of the deck; the 50 left go onto
// the stock from the back, so deck card 54 ends on top.
void SpiderGame::Deal() {
  Shuffle();
  size_t nNext = 0;
  int32_t nColumn = 0;
  for (CardPile* pColumn : PilesOfType(PILE_TABLEAU)) {
    const int32_t nCards = nColumn++ < 4 ? 6 : 5;
    for (int32_t i = 0; i < nCards && nNext < m_arrDeck.size(); ++i)
      m_arrDeck[nNext++]->MoveTo(pColumn, false);
  }
  CardPile* pStock = FindPile(PILE_STOCK);
  for (size_t i = m_arrDeck.size(); i > nNext; --i) m_arrDeck[i - 1]->MoveTo(pStock, false);
}

void SpiderGame::OpenTable() {
  int32_t nColumn = 0;
  for (CardPile* pColumn : PilesOfType(PILE_TABLEAU)) {
    if (Card* pTop = pColumn->GetTop()) {
      pTop->m_bFaceUp = true;
      Animate(TABLE_TURN_IN_PLACE, pTop, nullptr, pColumn, nColumn);
    }
    ++nColumn;
  }
}

void SpiderGame::OnPileClicked(CardPile* pPile) {
  if (!pPile) return;
  if (pPile->m_nType == PILE_STOCK) return DealRow(pPile);
  if (pPile->m_nType == PILE_TABLEAU) TurnUpColumnTop(pPile);
}

// A deal needs every column to hold a card; it scores nothing.
void SpiderGame::DealRow(CardPile* pStock) {
  const std::vector<CardPile*> arrColumns = PilesOfType(PILE_TABLEAU);
  if (pStock->IsEmpty() ||
      std::any_of(arrColumns.begin(), arrColumns.end(), [](CardPile* p) { return p->IsEmpty(); }))
    return;
  for (size_t i = 0; i < arrColumns.size() && !pStock->IsEmpty(); ++i) {
    Card* pCard = pStock->GetTop();
    pCard->MoveTo(arrColumns[i], true);
    Animate(TABLE_DEAL_FROM_STOCK, pCard, pStock, arrColumns[i], static_cast<int32_t>(i));
  }
}

// Turning is never automatic: an uncovered face-down card waits for its click.
void SpiderGame::TurnUpColumnTop(CardPile* pColumn) {
  Card* pTop = pColumn->GetTop();
  if (!pTop || pTop->m_bFaceUp) return;
  pTop->m_bFaceUp = true;
  Animate(TABLE_TURN_IN_PLACE, pTop, nullptr, pColumn, 0);
  ScoreMove(MOVE_TURN_UP, 1);
}

// A run carried by the hand must itself be one suit, each card one rank below the last.
bool SpiderGame::AcceptsDrop(Card* pCard, CardPile*) const {
  if (!pCard || !pCard->m_pPile || pCard->m_pPile->GetTop() == pCard) return true;
  return IsValidRun(pCard->m_pPile->CopyRun(pCard), RUN_FLAGS);
}

// Only the top 13 cards of each column are looked at, in column order; the card left on
// top afterwards stays as it was, face up or down.
void SpiderGame::AfterAction() {
  CardPile* pFoundation = FindPile(PILE_FOUNDATION);
  for (CardPile* pColumn : PilesOfType(PILE_TABLEAU)) {
    if (!HasCompleteRun(pColumn)) continue;
    if (pFoundation) RemoveRun(pColumn, pFoundation);
    ScoreMove(MOVE_TO_FOUNDATION, RUN_LENGTH);
  }
}

bool SpiderGame::HasCompleteRun(const CardPile* pColumn) const {
  const int32_t nCount = static_cast<int32_t>(pColumn->m_arrCards.size());
  if (nCount < RUN_LENGTH) return false;
  const Card* pKing = pColumn->m_arrCards[nCount - RUN_LENGTH];
  return pKing->m_bFaceUp && pKing->m_cRank == GetRankLetters().back() &&
         IsValidRun(pColumn->CopyRun(pKing), RUN_FLAGS);
}

void SpiderGame::RemoveRun(CardPile* pColumn, CardPile* pFoundation) {
  for (int32_t i = 0; i < RUN_LENGTH; ++i) {
    Card* pTop = pColumn->GetTop();
    if (!pTop || !pTop->m_bFaceUp) break;
    pTop->MoveTo(pFoundation, true);
    Animate(TABLE_TO_FOUNDATION, pTop, pColumn, pFoundation, i);
  }
}

int32_t SpiderGame::GetMovePoints(int32_t nKind, int32_t, int32_t) {
  switch (nKind) {
    case MOVE_TO_FOUNDATION:
      return 1000;
    case MOVE_TURN_UP:
      return 20;
    case MOVE_SHIFT:
      return 1;
    default:
      return 0;
  }
}
