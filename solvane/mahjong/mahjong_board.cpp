#include "solvane/mahjong/mahjong_board.h"

// Sections: tiles and selection; the free rule and pairs; the deal; the rehearsal.
#include <algorithm>
#include <array>
#include <cstdlib>

MahjongTile* MahjongBoard::GetTile(int32_t nIndex) {
  if (static_cast<uint32_t>(nIndex) >= m_arrTiles.size()) return nullptr;
  return &m_arrTiles[static_cast<size_t>(nIndex)];
}

const MahjongTile* MahjongBoard::GetTile(int32_t nIndex) const {
  return const_cast<MahjongBoard*>(this)->GetTile(nIndex);
}

void MahjongBoard::ToggleSelection(int32_t nIndex) {
  MahjongTile* pTile = GetTile(nIndex);
  if (pTile && pTile->IsPresent()) pTile->SetSelected(!pTile->IsSelected());
}

void MahjongBoard::SetSelection(int32_t nIndex, bool bSelected) {
  MahjongTile* pTile = GetTile(nIndex);
  if (pTile && pTile->IsPresent()) pTile->SetSelected(bSelected);
}

void MahjongBoard::RemoveTile(int32_t nIndex) {
  MahjongTile* pTile = GetTile(nIndex);
  if (!pTile) return;
  pTile->SetPresent(false);
  pTile->SetSelected(false);
}

bool MahjongBoard::IsTileFree(int32_t nIndex) const {
  const MahjongTile* pTile = GetTile(nIndex);
  if (!pTile || !pTile->IsPresent()) return false;
  const TilePosition& p = pTile->GetPosition();
  bool bLeft = false, bRight = false;
  for (int32_t j = GetTileCount() - 1; j >= 0; --j) {
    const MahjongTile& other = m_arrTiles[static_cast<size_t>(j)];
    if (j == nIndex || !other.IsPresent()) continue;
    const TilePosition& q = other.GetPosition();
    const int32_t dx = std::abs(p.x - q.x), dy = std::abs(p.y - q.y);
    if (q.z == p.z && dy < 2 && dx == 2) {
      (q.x >= p.x ? bRight : bLeft) = true;
      if (bLeft && bRight) return false;
    } else if (q.z - p.z == 1 && dx < 2 && dy < 2) {
      return false;
    }
  }
  return true;
}

// The free rule for every tile at once, through a map of the occupied places: the same
// answers as IsTileFree, without a scan of all tiles per tile.
std::vector<bool> MahjongBoard::FreeTiles() const {
  constexpr int32_t W = MAHJONG_COLUMNS + 4, H = MAHJONG_ROWS + 4, L = MAHJONG_LAYERS + 1;
  std::array<bool, W * H * L> arrTaken{};
  auto at = [&](int32_t x, int32_t y, int32_t z) -> bool& {
    return arrTaken[static_cast<size_t>((z * H + y + 2) * W + x + 2)];
  };
  std::vector<bool> arrFree(m_arrTiles.size(), false);
  for (const MahjongTile& t : m_arrTiles) {
    const TilePosition& p = t.GetPosition();
    if (!t.IsPresent()) continue;
    if (p.x < 0 || p.x >= MAHJONG_COLUMNS || p.y < 0 || p.y >= MAHJONG_ROWS || p.z < 0 ||
        p.z >= MAHJONG_LAYERS) {
      for (size_t i = 0; i < m_arrTiles.size(); ++i)
        arrFree[i] = IsTileFree(static_cast<int32_t>(i));
      return arrFree;  // not a dealt board: the plain rule
    }
    at(p.x, p.y, p.z) = true;
  }
  for (size_t i = 0; i < m_arrTiles.size(); ++i) {
    if (!m_arrTiles[i].IsPresent()) continue;
    const TilePosition& p = m_arrTiles[i].GetPosition();
    bool bLeft = false, bRight = false, bCovered = false;
    for (int32_t dy = -1; dy <= 1; ++dy) {
      bLeft = bLeft || at(p.x - 2, p.y + dy, p.z);
      bRight = bRight || at(p.x + 2, p.y + dy, p.z);
      for (int32_t dx = -1; dx <= 1; ++dx) bCovered = bCovered || at(p.x + dx, p.y + dy, p.z + 1);
    }
    arrFree[i] = !bCovered && !(bLeft && bRight);
  }
  return arrFree;
}

// Of each group's free tiles the highest is the first index of its best pair and the next
// highest its partner; the group whose best first index is highest wins, as a descending
// double loop over the tiles would find.
bool MahjongBoard::FindFreePair(TilePair& pair) const {
  const std::vector<bool> arrFree = FreeTiles();
  std::array<TilePair, 64> arrBest;
  arrBest.fill({-1, -1});
  TilePair found{-1, -1};
  for (int32_t i = GetTileCount() - 1; i >= 0; --i) {
    if (!arrFree[static_cast<size_t>(i)]) continue;
    TilePair& best = arrBest[static_cast<size_t>(m_arrTiles[static_cast<size_t>(i)].GetMatchId())];
    if (best.first < 0) {
      best.first = i;
    } else if (best.second < 0) {
      best.second = i;
      if (best.first > found.first) found = best;
    }
  }
  if (found.first < 0) return false;
  pair = found;
  return true;
}

void MahjongBoard::CollectHintTiles(int32_t nIndex, std::vector<int32_t>& arrOut) const {
  arrOut.clear();
  if (!IsTileFree(nIndex)) return;
  arrOut.push_back(nIndex);
  const std::vector<bool> arrFree = FreeTiles();
  for (int32_t k = GetTileCount() - 1; k >= 0; --k)
    if (k != nIndex && arrFree[static_cast<size_t>(k)] &&
        m_arrTiles[static_cast<size_t>(k)].Matches(&m_arrTiles[static_cast<size_t>(nIndex)]))
      arrOut.push_back(k);
}
