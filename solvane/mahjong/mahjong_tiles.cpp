#include "solvane/mahjong/mahjong_tiles.h"

#include <utility>

void SwapTilePositions(TilePosition& a, TilePosition& b) {
  if (&a != &b) std::swap(a, b);
}

// A kind with one copy of each value is one match group; any other kind makes a group of
// each value.
std::vector<MahjongTile> BuildMahjongTiles() {
  const MahjongTileKind ARR_KINDS[] = {{"bamboo", 9, 4}, {"character", 9, 4}, {"circle", 9, 4},
                                       {"dragon", 3, 4}, {"flower", 4, 1},    {"season", 4, 1},
                                       {"wind", 4, 4}};
  std::vector<MahjongTile> arrTiles;
  arrTiles.reserve(144);
  int32_t nMatchId = 0;
  for (const MahjongTileKind& kind : ARR_KINDS) {
    for (int32_t v = 1; v <= kind.nValues; ++v) {
      const std::string strName = kind.strName + "_" + static_cast<char>('1' + (v - 1));
      for (int32_t c = 0; c < kind.nCopies; ++c) arrTiles.emplace_back(strName, nMatchId);
      if (kind.nCopies > 1) ++nMatchId;
    }
    if (kind.nCopies == 1) ++nMatchId;
  }
  return arrTiles;
}

namespace {

const char* const ARR_LAYOUTS[MAHJONG_LAYOUT_COUNT] = {
#include "solvane/mahjong/mahjong_layouts.inc"
};

}  // namespace

const char* GetMahjongLayout(uint32_t nNumber) {
  return ARR_LAYOUTS[nNumber % MAHJONG_LAYOUT_COUNT];
}

void ReadMahjongLayout(uint32_t nNumber, std::vector<uint32_t>& arrMasks) {
  ReadMahjongLayoutText(GetMahjongLayout(nNumber), arrMasks);
}

// Each row gives one mask from its first 32 characters, the leftmost character bit 0; the
// two padding characters of a row and the two padding rows of a layer are skipped.
void ReadMahjongLayoutText(const char* szText, std::vector<uint32_t>& arrMasks) {
  const char* p = szText;
  for (int32_t nRow = 1; *p != '\0'; ++nRow) {
    uint32_t dwMask = 0;
    for (int32_t c = 0; c < MAHJONG_COLUMNS && p[c] != '\0'; ++c)
      dwMask |= static_cast<uint32_t>(p[c] == '1') << c;
    arrMasks.push_back(dwMask);
    for (int32_t n = 0; n < MAHJONG_TEXT_ROW && *p != '\0'; ++n) ++p;
    if (nRow % MAHJONG_ROWS == 0)
      for (int32_t n = 0; n < 2 * MAHJONG_TEXT_ROW && *p != '\0'; ++n) ++p;
  }
}

std::vector<TilePosition> MahjongPositions(const std::vector<uint32_t>& arrMasks) {
  std::vector<TilePosition> arrPositions;
  for (size_t m = 0; m < arrMasks.size(); ++m)
    for (int32_t c = 0; c < MAHJONG_COLUMNS; ++c)
      if (arrMasks[m] >> c & 1u)
        arrPositions.push_back(
            {c, static_cast<int32_t>(m % MAHJONG_ROWS), static_cast<int32_t>(m / MAHJONG_ROWS)});
  return arrPositions;
}
