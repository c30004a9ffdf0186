#pragma once
// The 144 tiles of one Mahjong game on the positions of a layout: the free rule, pairs,
// hints, and the deal that rehearses a solution so that nearly every deal can be cleared.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "solvane/mahjong/mahjong_tiles.h"

using MahjongRandom = std::function<uint32_t()>;
using TilePair = std::pair<int32_t, int32_t>;

class MahjongBoard {
 public:
  MahjongBoard() : m_arrTiles(BuildMahjongTiles()) {}

  int32_t GetTileCount() const { return static_cast<int32_t>(m_arrTiles.size()); }
  // None for an index that, taken unsigned, is not below the count.
  MahjongTile* GetTile(int32_t nIndex);
  const MahjongTile* GetTile(int32_t nIndex) const;
  // Present, nothing on the layer directly above within one step, and not side
  // neighbours two steps away on both sides (a half-row offset counts as a side).
  bool IsTileFree(int32_t nIndex) const;
  // The free pair with the highest first index, and its highest partner; the pair is
  // left alone when there is none.
  bool FindFreePair(TilePair& pair) const;
  // The tile, then every other free tile of its group from the last index down; empty for
  // a missing or blocked tile.
  void CollectHintTiles(int32_t nIndex, std::vector<int32_t>& arrOut) const;
  void ToggleSelection(int32_t nIndex);
  void SetSelection(int32_t nIndex, bool bSelected);
  void RemoveTile(int32_t nIndex);

  // Deals the tiles onto the masks' positions, drawing from the generator; every tile ends
  // present and unselected, the vector ordered by layer.
  void Deal(const std::vector<uint32_t>& arrMasks, const MahjongRandom& fnRandom);
  // Clears the board greedily, repairing stuck ends by exchanging tile positions; undoes
  // its removals. True when the arrangement it leaves can be cleared.
  bool RehearseSolution(const MahjongRandom& fnRandom);
  // Where the pairs that the last successful rehearsal removed lie, in removal order; a
  // removed tile never moves again, so the places hold after the deal's sort too.
  const std::vector<std::pair<TilePosition, TilePosition>>& GetRehearsedPairs() const {
    return m_arrRehearsed;
  }

 private:
  std::vector<bool> FreeTiles() const;
  bool RepairOnce(const MahjongRandom& fnRandom);
  bool FinishRehearsal();

  std::vector<MahjongTile> m_arrTiles;
  std::vector<std::pair<TilePosition, TilePosition>> m_arrRehearsed;
};

// Ten rounds of a Fisher-Yates pass over the pairs.
void ShuffleTilePairs(std::vector<TilePair>& arrPairs, const MahjongRandom& fnRandom);
