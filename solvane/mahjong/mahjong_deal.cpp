// The deal: pairs of matching tiles shuffled onto random positions, then a rehearsed
// clearing that repairs dead ends by exchanging positions.
#include <algorithm>

#include "solvane/mahjong/mahjong_board.h"

void ShuffleTilePairs(std::vector<TilePair>& arrPairs, const MahjongRandom& fnRandom) {
  for (int32_t nRound = 0; nRound < 10; ++nRound)
    for (size_t i = arrPairs.size() - 1; i >= 1 && i < arrPairs.size(); --i) {
      const size_t j = fnRandom() % static_cast<uint32_t>(i + 1);
      if (j != i) std::swap(arrPairs[i], arrPairs[j]);
    }
}

// Tiles 2k and 2k + 1 match, so every pair placed is a matching one. The tiles are
// ordered by layer with a stable sort, so the order within a layer is the same in every
// build and on both clients of a tournament.
void MahjongBoard::Deal(const std::vector<uint32_t>& arrMasks, const MahjongRandom& fnRandom) {
  std::vector<TilePosition> arrFree = MahjongPositions(arrMasks);
  std::vector<TilePair> arrPairs;
  for (int32_t i = GetTileCount() - 1; i > 0; i -= 2) arrPairs.emplace_back(i - 1, i);
  ShuffleTilePairs(arrPairs, fnRandom);
  auto place = [&](int32_t nTile) {
    const size_t r = fnRandom() % static_cast<uint32_t>(arrFree.size());
    m_arrTiles[static_cast<size_t>(nTile)].Place(arrFree[r]);
    arrFree.erase(arrFree.begin() + static_cast<std::ptrdiff_t>(r));
  };
  while (arrFree.size() > 1 && !arrPairs.empty()) {
    place(arrPairs.back().first);
    place(arrPairs.back().second);
    arrPairs.pop_back();
  }
  for (int32_t n = 0; n < 10 && !RehearseSolution(fnRandom); ++n) {
  }
  std::stable_sort(m_arrTiles.begin(), m_arrTiles.end(), MahjongTile::CompareLayer);
}

// Clears greedily; a dead end is repaired by moving a match of one free tile onto the
// place of another free tile, then clearing goes on. Swaps only touch tiles still
// present, so every removal made before stays legal.
bool MahjongBoard::RehearseSolution(const MahjongRandom& fnRandom) {
  m_arrRehearsed.clear();
  for (bool bChanged = false;;) {
    bool bRemoved = false;
    for (TilePair pair; FindFreePair(pair);) {
      bRemoved = true;
      m_arrRehearsed.emplace_back(m_arrTiles[static_cast<size_t>(pair.first)].GetPosition(),
                                  m_arrTiles[static_cast<size_t>(pair.second)].GetPosition());
      RemoveTile(pair.first);
      RemoveTile(pair.second);
    }
    if (bChanged && !bRemoved) break;
    bChanged = RepairOnce(fnRandom);
    if (!bChanged) break;
  }
  return FinishRehearsal();
}

// False when fewer than two tiles are free or no tile matches the first drawn one.
bool MahjongBoard::RepairOnce(const MahjongRandom& fnRandom) {
  const std::vector<bool> arrIsFree = FreeTiles();
  std::vector<int32_t> arrFree;
  for (int32_t i = GetTileCount() - 1; i >= 0; --i)
    if (arrIsFree[static_cast<size_t>(i)]) arrFree.push_back(i);
  if (arrFree.size() < 2) return false;
  auto draw = [&] {
    const size_t r = fnRandom() % static_cast<uint32_t>(arrFree.size());
    const int32_t nTile = arrFree[r];
    arrFree.erase(arrFree.begin() + static_cast<std::ptrdiff_t>(r));
    return nTile;
  };
  const int32_t t1 = draw();
  const int32_t t2 = draw();
  const MahjongTile& first = m_arrTiles[static_cast<size_t>(t1)];
  for (int32_t t = GetTileCount() - 1; t >= 0; --t) {
    MahjongTile& tile = m_arrTiles[static_cast<size_t>(t)];
    if (t == t1 || t == t2 || !tile.IsPresent() || !tile.Matches(&first)) continue;
    SwapTilePositions(tile.GetPosition(), m_arrTiles[static_cast<size_t>(t2)].GetPosition());
    return true;
  }
  return false;
}

// Puts the removed tiles back. Stuck tiles, every second one from the last, trade places
// with the last tile of a higher layer, to shake the next rehearsal out of the dead end.
bool MahjongBoard::FinishRehearsal() {
  std::vector<int32_t> arrStuck;
  for (int32_t i = GetTileCount() - 1; i >= 0; --i)
    if (m_arrTiles[static_cast<size_t>(i)].IsPresent()) arrStuck.push_back(i);
  for (MahjongTile& tile : m_arrTiles) tile.SetPresent(true);
  if (arrStuck.empty()) return true;
  m_arrRehearsed.clear();
  for (size_t k = arrStuck.size(); k-- > 0;) {
    if ((arrStuck.size() - 1 - k) % 2 != 0) continue;
    MahjongTile& stuck = m_arrTiles[static_cast<size_t>(arrStuck[k])];
    for (int32_t u = GetTileCount() - 1; u >= 0; --u) {
      MahjongTile& upper = m_arrTiles[static_cast<size_t>(u)];
      if (u == arrStuck[k] || upper.GetPosition().z <= stuck.GetPosition().z) continue;
      SwapTilePositions(stuck.GetPosition(), upper.GetPosition());
      break;
    }
  }
  return false;
}
