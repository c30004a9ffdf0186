/*
 * Holds the target row of each stored layout and tests a layout text against it. CheckLayoutText
 * first makes sure of the size and the characters, then reads the text into row masks and
 * positions, and compares the counts made by the functions above it with the row. Broken rules are
 * collected as sentences rather than ending the check at the first one, except that a malformed
 * text is not read further. LayoutText goes the other way, from positions to text.
 */
#include "tools/mahjong/layout_rules.h"

// Sections: the table; the text form; counts; the check.
#include <algorithm>
#include <cstdlib>

#include "solvane/mahjong/mahjong_board.h"

// Positions per layer, x and y ranges, free positions at the start, floating positions.
const LayoutTarget ARR_LAYOUT_TARGETS[MAHJONG_LAYOUT_COUNT] = {
    {{87, 36, 16, 4, 1}, 2, 30, 2, 16, 35, 0},   {{63, 41, 24, 12, 4}, 4, 28, 3, 15, 63, 0},
    {{60, 54, 25, 5, 0}, 2, 30, 2, 16, 31, 0},   {{74, 40, 12, 10, 8}, 3, 27, 2, 16, 14, 0},
    {{61, 58, 19, 4, 2}, 4, 28, 1, 17, 23, 0},   {{64, 51, 21, 8, 0}, 2, 28, 1, 16, 24, 0},
    {{82, 36, 20, 5, 1}, 2, 28, 2, 16, 47, 0},   {{53, 41, 33, 12, 5}, 10, 26, 3, 15, 19, 0},
    {{58, 46, 24, 16, 0}, 8, 26, 3, 15, 34, 0},  {{68, 62, 14, 0, 0}, 2, 30, 2, 16, 32, 0},
    {{86, 43, 14, 1, 0}, 1, 31, 2, 16, 15, 0},   {{67, 48, 17, 10, 2}, 2, 30, 1, 17, 28, 0},
    {{24, 38, 40, 32, 10}, 2, 30, 1, 17, 12, 0}, {{69, 62, 12, 1, 0}, 1, 31, 2, 16, 41, 0},
    {{44, 30, 28, 26, 16}, 0, 31, 4, 14, 36, 0}, {{76, 48, 16, 4, 0}, 1, 31, 2, 16, 24, 0},
    {{72, 43, 29, 0, 0}, 1, 31, 2, 16, 33, 0},   {{85, 37, 17, 5, 0}, 2, 30, 1, 17, 32, 0},
    {{78, 40, 18, 6, 2}, 1, 31, 1, 17, 48, 0},   {{24, 50, 70, 0, 0}, 1, 29, 2, 16, 32, 0},
    {{63, 50, 31, 0, 0}, 1, 31, 1, 17, 26, 0},   {{72, 38, 17, 12, 5}, 1, 31, 2, 16, 34, 0},
    {{55, 46, 27, 9, 7}, 4, 29, 3, 15, 34, 0},   {{85, 37, 17, 5, 0}, 2, 30, 2, 16, 34, 0},
    {{84, 40, 12, 8, 0}, 4, 26, 2, 16, 40, 0},   {{54, 49, 29, 6, 6}, 5, 25, 2, 16, 31, 0},
    {{52, 42, 27, 16, 7}, 1, 31, 3, 15, 13, 0},  {{66, 47, 22, 9, 0}, 3, 29, 2, 16, 55, 0},
    {{68, 45, 21, 7, 3}, 2, 30, 2, 16, 49, 0},   {{48, 41, 24, 21, 10}, 4, 26, 3, 15, 19, 2},
    {{49, 41, 23, 17, 14}, 4, 25, 1, 17, 20, 0}, {{40, 35, 30, 25, 14}, 2, 28, 1, 17, 16, 0},
    {{45, 45, 45, 9, 0}, 8, 24, 1, 17, 19, 0},   {{74, 40, 21, 8, 1}, 3, 29, 2, 16, 39, 0},
    {{52, 41, 28, 17, 6}, 7, 23, 3, 15, 39, 0},  {{65, 44, 23, 9, 3}, 1, 31, 3, 16, 21, 0},
    {{81, 40, 21, 2, 0}, 1, 29, 1, 17, 71, 0},   {{22, 34, 34, 34, 20}, 5, 25, 2, 16, 20, 0},
};

// The character index is layer, then row, then column: position x 5, y 2, z 1 lands at 680 + 2 *
// 34 + 5 = 753. Positions must lie inside the board, since the index is used unchecked; a
// duplicate sets the same character again and is lost.
std::string LayoutText(const LayoutPositions& arrPositions) {
  std::string strText(MAHJONG_TEXT_SIZE, '0');
  for (const TilePosition& p : arrPositions)
    strText[static_cast<size_t>(p.z * MAHJONG_TEXT_LAYER + p.y * MAHJONG_TEXT_ROW + p.x)] = '1';
  return strText;
}

// By the board's own free rule, with a tile on every position.
int32_t CountFreePositions(const LayoutPositions& arrPositions) {
  MahjongBoard board;
  const int32_t nCount =
      std::min<int32_t>(board.GetTileCount(), static_cast<int32_t>(arrPositions.size()));
  // Every tile is placed before the first one is asked about, because a neighbour or a tile on top
  // placed later would change the answer. Positions beyond the number of tiles of the board are
  // left out.
  for (int32_t i = 0; i < nCount; ++i)
    board.GetTile(i)->Place(arrPositions[static_cast<size_t>(i)]);
  int32_t nFree = 0;
  for (int32_t i = 0; i < nCount; ++i) nFree += board.IsTileFree(i);
  return nFree;
}

// A tile is two units wide and high, so it rests on another when both offsets are below 2. The top
// of the turtle at (15, 9) is held by (14, 8) one layer down, with offsets 1 and 1. Only the layer
// directly below counts, and layer 0 never floats.
int32_t CountFloatingPositions(const LayoutPositions& arrPositions) {
  int32_t nFloating = 0;
  for (const TilePosition& p : arrPositions) {
    if (p.z == 0) continue;
    const bool bHeld =
        std::any_of(arrPositions.begin(), arrPositions.end(), [&](const TilePosition& q) {
          return q.z == p.z - 1 && std::abs(q.x - p.x) < 2 && std::abs(q.y - p.y) < 2;
        });
    nFloating += !bHeld;
  }
  return nFloating;
}

// Starting j after i counts each pair once. In one row, x 4 and x 5 are crowded while x 4 and x 6
// just touch; the same position listed twice is crowded too.
int32_t CountCrowdedPairs(const LayoutPositions& arrPositions) {
  int32_t nCrowded = 0;
  for (size_t i = 0; i < arrPositions.size(); ++i)
    for (size_t j = i + 1; j < arrPositions.size(); ++j) {
      const TilePosition &p = arrPositions[i], &q = arrPositions[j];
      nCrowded += p.z == q.z && std::abs(p.x - q.x) < 2 && std::abs(p.y - q.y) < 2;
    }
  return nCrowded;
}

namespace {

// The wording of strRule is part of the contract: the tests look broken rules up by their exact
// text.
void Expect(std::vector<std::string>& arrBroken, bool bHolds, const std::string& strRule) {
  if (!bHolds) arrBroken.push_back(strRule);
}

// Characters 32 and 33 of every row and rows 18 and 19 of every layer hold '0'.
bool PaddingIsZero(const std::string& strText) {
  for (size_t i = 0; i < strText.size(); ++i) {
    // Index 617 gives row 617 % 680 / 34 = 18 and column 617 % 34 = 5, which is padding because of
    // its row.
    const size_t nRow = i % MAHJONG_TEXT_LAYER / MAHJONG_TEXT_ROW, nColumn = i % MAHJONG_TEXT_ROW;
    if ((nRow >= MAHJONG_ROWS || nColumn >= MAHJONG_COLUMNS) && strText[i] != '0') return false;
  }
  return true;
}

}  // namespace

// nNumber indexes the table directly and must be 0 to 37.
std::vector<std::string> CheckLayoutText(int32_t nNumber, const std::string& strText) {
  std::vector<std::string> arrBroken;
  const LayoutTarget& t = ARR_LAYOUT_TARGETS[nNumber];
  Expect(arrBroken, strText.size() == MAHJONG_TEXT_SIZE, "the text holds 3400 characters");
  Expect(arrBroken, strText.find_first_not_of("01") == std::string::npos,
         "every character is '0' or '1'");
  // The reader below receives a bare pointer without a length, so a text of the wrong size must
  // not get past this point.
  if (!arrBroken.empty()) return arrBroken;
  Expect(arrBroken, PaddingIsZero(strText), "padding columns and rows hold '0'");
  std::vector<uint32_t> arrMasks;
  ReadMahjongLayoutText(strText.c_str(), arrMasks);
  const LayoutPositions arrPos = MahjongPositions(arrMasks);
  // 18 rows in each of 5 layers.
  Expect(arrBroken, arrMasks.size() == 90, "the text reads into 90 row masks");
  Expect(arrBroken, arrPos.size() == 144, "exactly 144 positions");
  for (int32_t z = 0; z < MAHJONG_LAYERS; ++z) {
    const auto n = std::count_if(arrPos.begin(), arrPos.end(),
                                 [z](const TilePosition& p) { return p.z == z; });
    Expect(arrBroken, n == t.arrLayer[z],
           "layer " + std::to_string(z) + " holds " + std::to_string(t.arrLayer[z]) + " positions");
  }
  auto range = [&](auto get, int32_t nMin, int32_t nMax, const char* szAxis) {
    // Both start values lie outside the board, so a layout without positions fails the range rule
    // instead of matching by accident.
    int32_t nLow = 99, nHigh = -1;
    for (const TilePosition& p : arrPos)
      nLow = std::min(nLow, get(p)), nHigh = std::max(nHigh, get(p));
    Expect(arrBroken, nLow == nMin && nHigh == nMax,
           std::string(szAxis) + " runs " + std::to_string(nMin) + "-" + std::to_string(nMax));
  };
  range([](const TilePosition& p) { return p.x; }, t.nMinX, t.nMaxX, "x");
  range([](const TilePosition& p) { return p.y; }, t.nMinY, t.nMaxY, "y");
  Expect(arrBroken, CountCrowdedPairs(arrPos) == 0, "no two positions of a layer overlap");
  Expect(arrBroken, CountFloatingPositions(arrPos) == t.nFloating,
         std::to_string(t.nFloating) + " positions lie on nothing below");
  Expect(arrBroken, CountFreePositions(arrPos) == t.nFree,
         std::to_string(t.nFree) + " positions are free at the start");
  return arrBroken;
}
