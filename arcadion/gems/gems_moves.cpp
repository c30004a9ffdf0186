// The moves of Gems: swaps, collecting runs with their cascades, and emptying a pot.
#include <cassert>
#include <utility>

#include "arcadion/action/action_sounds.h"
#include "arcadion/gems/gems_game.h"

// A swap that makes no run and brings no Joker in is played there and back and undone.
bool GemsGame::TrySwap(CellPos ptSelected, CellPos ptHover) {
  assert(m_Field.Contains(ptSelected) && m_Field.Contains(ptHover));
  m_ptSelected = ptSelected;
  m_ptHover = ptHover;
  const int32_t nKindS = m_Field.CellAt(ptSelected).nKind, nKindH = m_Field.CellAt(ptHover).nKind;
  const GemMove a{nKindS, nKindS, ptSelected, NO_CELL}, b{nKindH, nKindH, ptHover, NO_CELL};
  m_Field.SwapCells(ptSelected, ptHover);
  CellPos ptJoker = NO_CELL;
  if (m_Field.CellAt(ptSelected).nKind == GEM_JOKER)
    ptJoker = ptSelected;
  else if (m_Field.CellAt(ptHover).nKind == GEM_JOKER)
    ptJoker = ptHover;

  GemMarks mapMarks;
  if (!IsCell(ptJoker) && FindRuns(m_Field, Focus(), mapMarks) == 0) {
    m_Field.SwapCells(ptSelected, ptHover);
    m_ptSelected = ptHover;
    m_ptHover = NO_CELL;
    m_Host.PlaySound(SOUND_WHISH, 1.0f);
    m_Host.PlaySound(SOUND_WHISH, 1.0f, 150);
    m_nAnimEnd = m_pView->GetQueue().QueueSwapBack(m_Field, a, b, m_nAnimEnd);
    return false;
  }
  m_Host.PlaySound(SOUND_WHISH, 1.0f);
  m_nAnimEnd = m_pView->GetQueue().QueueSwap(m_Field, a, b, m_nAnimEnd);
  m_bCheckRuns = CollectRuns(ptJoker);
  m_ptHover = m_ptSelected = NO_CELL;
  return true;
}

// Marked cells turn into coins (or stay as the Jokers and pots the runs leave), the coins
// vanish and the columns fall and refill. A moved Joker goes as soon as any run exists.
bool GemsGame::CollectRuns(CellPos ptJoker) {
  GemMarks mapMarks;
  FindRuns(m_Field, Focus(), mapMarks);
  if (mapMarks.empty()) return false;
  if (IsCell(ptJoker) && !mapMarks.count(ptJoker)) mapMarks[ptJoker] = GEM_COIN_50;
  m_Score.AddMatches(mapMarks);
  GemsAnimQueue& queue = m_pView->GetQueue();
  const uint32_t dwCoinsStart = m_nAnimEnd;
  const uint32_t dwCoinsEnd = m_nAnimEnd = queue.QueueCoins(m_Field, mapMarks, dwCoinsStart);
  m_Field.SetKindsFrom(mapMarks);
  GemCells setCoins;
  for (const auto& [pos, nKind] : mapMarks)
    if (IsGemCoin(nKind)) setCoins.insert(pos);
  // In the middle of the coin step: E1/2 + E0/2 - clock, each half truncated, in wrapping
  // differences (E0 never lies behind the clock).
  const uint32_t dwOdd = dwCoinsStart & 1u;
  const uint32_t dwDelay =
      (dwCoinsStart - m_nAnimClock) - dwOdd + (dwCoinsEnd - dwCoinsStart + dwOdd) / 2;
  m_Host.PlaySound(SOUND_BLOOP, 1.0f, dwDelay);
  m_nAnimEnd = queue.QueueRemove(m_Field, setCoins, m_nAnimEnd);
  m_Field.SetKinds(setCoins, GEM_NONE);
  RefillAndQueue();
  return true;
}

void GemsGame::RefillAndQueue() {
  GemMoves arrMoves;
  DropAndRefill(
      m_Field, [this] { return RandomPiece(); }, arrMoves);
  m_nAnimEnd = m_pView->GetQueue().QueueMoves(m_Field, arrMoves, true, m_nAnimEnd);
}

// The column above the pot turns into coins that slide into it one at a time, the pot
// filling stage by stage; new pieces follow from above and the pot goes.
bool GemsGame::EmptyPot(CellPos ptPot) {
  if (m_Field.GetKind(ptPot.x, ptPot.y) != GEM_POT_EMPTY) return false;
  const int32_t x = ptPot.x, y = ptPot.y, n = m_Field.GetHeight() - 1 - y;
  GemCells setAbove;
  GemMarks mapCoins;
  std::vector<int32_t> arrComing;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t nCoin = GemCoinOf(m_Field.CellAt(x, y + i).nKind);
    setAbove.insert({x, y + i});
    mapCoins[{x, y + i}] = nCoin;
    arrComing.push_back(nCoin);
  }
  for (int32_t i = 0; i < n; ++i) arrComing.push_back(RandomPiece());
  m_Score.AddMatches(mapCoins);
  GemsAnimQueue& queue = m_pView->GetQueue();
  m_nAnimEnd = queue.QueueCoins(m_Field, mapCoins, m_nAnimEnd);
  m_Field.SetKinds(setAbove, GEM_NONE);
  for (int32_t nStep = 0; nStep < n; ++nStep) {
    int32_t& nPot = m_Field.CellAt(ptPot).nKind;
    nPot = nPot == GEM_POT_GOLD_04 ? GEM_POT_GOLD_03 : nPot + 1;
    queue.QueuePotFill(m_Field, {{arrComing[0], arrComing[0], {x, y + 1}, ptPot}}, m_nAnimEnd);
    arrComing.erase(arrComing.begin());
    GemMoves arrSlide;
    for (int32_t i = 0; i < static_cast<int32_t>(arrComing.size()); ++i)
      arrSlide.push_back({arrComing[i], arrComing[i], {x, y + i + 2}, {x, y + i + 1}});
    m_nAnimEnd = queue.QueueMoves(m_Field, arrSlide, false, m_nAnimEnd);
  }
  if (n > 0) m_Host.PlaySound(SOUND_CASH, 1.0f);
  for (int32_t i = 0; i < n; ++i) m_Field.CellAt(x, y + 1 + i).nKind = arrComing[i];
  m_nAnimEnd = queue.QueueRemove(m_Field, {ptPot}, m_nAnimEnd);
  m_Field.CellAt(ptPot).nKind = GEM_NONE;
  RefillAndQueue();
  m_bCheckRuns = true;
  return true;
}
