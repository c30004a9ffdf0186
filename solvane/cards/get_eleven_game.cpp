// Sections: deck and positions, deal and opening, clicks, sets of eleven, points and bonus.
#include "solvane/cards/get_eleven_game.h"

// ---- deck and positions ----------------------------------------------------------------
void GetElevenGame::BuildDeck() {
  m_arrDeck.reserve(52);
  for (const char* pSuit = SUIT_LETTERS; *pSuit; ++pSuit)
    for (const char* pRank = RANKS_OF_SUIT; *pRank; ++pRank)
      m_arrDeck.push_back(std::make_unique<Card>(*pSuit, *pRank));
}

// Six layers; at the start only positions 7, 20 and 21 lie free.
std::vector<GetElevenGame::PileSlot> GetElevenGame::MakeSlots() {
  constexpr float THIRD = -1.0f / 3.0f, TWO_THIRDS = -2.0f / 3.0f;
  return {
      {3, 3, 0, 0.0f, 0.0f, 2, 3},          {1, 3, 1, 0.0f, THIRD, 5, 6},
      {3, 3, 1, -0.5f, THIRD, 12, 7},       {3, 3, 1, 0.5f, THIRD, 7, 13},
      {5, 3, 1, 0.0f, THIRD, 8, 9},         {1, 3, 2, -0.5f, TWO_THIRDS, 10, 11},
      {1, 3, 2, 0.5f, TWO_THIRDS, 11, 12},  {3, 3, 2, 0.0f, TWO_THIRDS, -1, -1},
      {5, 3, 2, -0.5f, TWO_THIRDS, 13, 14}, {5, 3, 2, 0.5f, TWO_THIRDS, 14, 15},
      {0, 2, 3, 0.0f, 0.0f, 16, -1},        {1, 2, 3, 0.0f, 0.0f, 16, 17},
      {2, 2, 3, 0.0f, 0.0f, 17, -1},        {4, 2, 3, 0.0f, 0.0f, 18, -1},
      {5, 2, 3, 0.0f, 0.0f, 18, 19},        {6, 2, 3, 0.0f, 0.0f, 19, -1},
      {1, 2, 4, -0.5f, THIRD, 20, -1},      {1, 2, 4, 0.5f, THIRD, 20, -1},
      {5, 2, 4, -0.5f, THIRD, 21, -1},      {5, 2, 4, 0.5f, THIRD, 21, -1},
      {1, 2, 5, 0.0f, TWO_THIRDS, -1, -1},  {5, 2, 5, 0.0f, TWO_THIRDS, -1, -1},
  };
}

void GetElevenGame::CreatePiles() {
  const std::vector<PileSlot> arrSlots = MakeSlots();
  for (const PileSlot& slot : arrSlots) {
    CardPile* pPile = AddPile(PILE_TABLEAU, slot.nCol, slot.nRow, POSITION_FLAGS);
    pPile->m_nLayer = slot.nLayer;
    pPile->m_vOffset[0] = slot.fOffsetX;
    pPile->m_vOffset[1] = slot.fOffsetY;
    pPile->m_bShowPlace = false;
  }
  for (size_t i = 0; i < arrSlots.size(); ++i)
    for (int32_t nCover : {arrSlots[i].nCover1, arrSlots[i].nCover2})
      if (nCover >= 0) m_arrPiles[i]->m_arrCoveredBy.push_back(m_arrPiles[nCover].get());
  AddPile(PILE_STOCK, 2, 1, STOCK_FLAGS)->m_vOffset[1] = -0.5f;
  AddPile(PILE_SPREAD, 3, 1, WASTE_FLAGS)->m_vOffset[1] = -0.5f;
  AddPile(PILE_FOUNDATION, 5, -1, FOUNDATION_FLAGS);
}

// ---- deal and opening ------------------------------------------------------------------
// The positions take the deck from its back (card 51 first); at the table's opening they
// lie face down and the opening step turns them and starts the waste. The rest goes onto
// the stock from the back too, so deck card 0 ends on top.
void GetElevenGame::Deal() {
  Shuffle();
  const bool bOpening = IsTableOpening();
  size_t nLeft = m_arrDeck.size();
  for (CardPile* pPosition : PilesOfType(PILE_TABLEAU))
    if (nLeft > 0) m_arrDeck[--nLeft]->MoveTo(pPosition, !bOpening);
  if (CardPile* pWaste = FindPile(PILE_SPREAD); !bOpening && pWaste && nLeft > 0)
    m_arrDeck[--nLeft]->MoveTo(pWaste, true);
  CardPile* pStock = FindPile(PILE_STOCK);
  while (nLeft > 0) m_arrDeck[--nLeft]->MoveTo(pStock, false);
}

void GetElevenGame::OpenTable() {
  for (CardPile* pPosition : PilesOfType(PILE_TABLEAU))
    if (Card* pTop = pPosition->GetTop()) {
      pTop->m_bFaceUp = true;
      Animate(TABLE_TURN_IN_PLACE, pTop, nullptr, pPosition, 0);
    }
  CardPile* pStock = FindPile(PILE_STOCK);
  CardPile* pWaste = FindPile(PILE_SPREAD);
  if (!pStock || !pWaste || pStock->IsEmpty()) return;
  Card* pCard = pStock->GetTop();
  pCard->MoveTo(pWaste, true);
  Animate(TABLE_DEAL_FROM_STOCK, pCard, pStock, pWaste, 5);
}

// ---- clicks ----------------------------------------------------------------------------
// Every play is a click: the stock turns a card, any other card toggles its mark.
void GetElevenGame::OnPileClicked(CardPile* pPile) {
  if (!pPile) return;
  if (pPile->m_nType == PILE_STOCK) {
    if (CardPile* pWaste = FindPile(PILE_SPREAD); pWaste && !pPile->IsEmpty())
      TurnStock(pPile, pWaste);
  } else if (Card* pTop = pPile->GetTop()) {
    pTop->m_bMarked = !pTop->m_bMarked;
  }
}

// The old waste card fills the first empty position, if any, and costs a point either
// way; a covered card loses its mark, as it can no longer be part of a set.
void GetElevenGame::TurnStock(CardPile* pStock, CardPile* pWaste) {
  if (Card* pOld = pWaste->GetTop()) {
    pOld->m_bMarked = false;
    for (CardPile* pPosition : PilesOfType(PILE_TABLEAU))
      if (pPosition->IsEmpty()) {
        Animate(TABLE_FLY_TO_PLACE, pOld, pWaste, pPosition, 0);
        pOld->MoveTo(pPosition, true);
        break;
      }
    ScoreMove(MOVE_STOCK, 1);
  }
  Card* pCard = pStock->GetTop();
  pCard->MoveTo(pWaste, true);
  Animate(TABLE_DEAL_FROM_STOCK, pCard, pStock, pWaste, 0);
  for (auto it = m_arrPiles.rbegin(); it != m_arrPiles.rend(); ++it)
    if (Card* pTop = (*it)->GetTop(); pTop && (*it)->IsCovered()) pTop->m_bMarked = false;
}

// ---- sets of eleven --------------------------------------------------------------------
// Marked top cards are gathered from the last pile to the first and leave in the reverse
// of that order; the set scores once, whatever its size.
void GetElevenGame::AfterAction() {
  const std::vector<Card*> arrMarked = CollectMarked();
  int32_t nSum = 0;
  for (const Card* pCard : arrMarked) nSum += pCard->GetRankValue(GetRankLetters());
  if (nSum != SET_SUM) return;
  if (CardPile* pFoundation = FindPile(PILE_FOUNDATION))
    for (auto it = arrMarked.rbegin(); it != arrMarked.rend(); ++it) {
      Animate(TABLE_FLY_TO_PLACE, *it, (*it)->m_pPile, pFoundation, SET_LIFT);
      (*it)->MoveTo(pFoundation, false);
    }
  ScoreMove(MOVE_TO_FOUNDATION, static_cast<int32_t>(arrMarked.size()));
}

std::vector<Card*> GetElevenGame::CollectMarked() const {
  std::vector<Card*> arrMarked;
  for (auto it = m_arrPiles.rbegin(); it != m_arrPiles.rend(); ++it) {
    const CardPile* pPile = it->get();
    if (pPile->m_nType != PILE_TABLEAU && pPile->m_nType != PILE_SPREAD) continue;
    if (Card* pTop = pPile->GetTop(); pTop && pTop->m_bMarked) arrMarked.push_back(pTop);
  }
  return arrMarked;
}

// ---- points and bonus ------------------------------------------------------------------
int32_t GetElevenGame::GetMovePoints(int32_t nKind, int32_t, int32_t) {
  switch (nKind) {
    case MOVE_TO_FOUNDATION:
      return 100;
    case MOVE_STOCK:
      return -1;
    default:
      return 0;
  }
}

// Unsolved, a stock card costs 10, a waste card 5 and a card left in the pyramid 1.
int32_t GetElevenGame::GetSolvingBonus() const {
  if (IsSolved()) return 500;
  auto Count = [this](int32_t nType) {
    int32_t n = 0;
    for (const CardPile* pPile : PilesOfType(nType))
      n += static_cast<int32_t>(pPile->m_arrCards.size());
    return n;
  };
  const int32_t nStock = Count(PILE_STOCK), nWaste = Count(PILE_SPREAD),
                nFoundation = Count(PILE_FOUNDATION);
  return -(10 * nStock + 5 * nWaste + (GetCardCount() - nStock - nWaste - nFoundation));
}
