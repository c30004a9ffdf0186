#pragma once
// What each of the 38 stored Mahjong layouts must hold, and a check of a layout text
// against it. The layout tool authors the texts with these rules; the tests keep them so.
#include <cstdint>
#include <string>
#include <vector>

#include "solvane/mahjong/mahjong_tiles.h"

struct LayoutTarget {
  int32_t arrLayer[MAHJONG_LAYERS];  // positions per layer, bottom first
  int32_t nMinX, nMaxX, nMinY, nMaxY;
  int32_t nFree;      // free positions at the start, every position holding a tile
  int32_t nFloating;  // positions that lie on nothing below them
};

extern const LayoutTarget ARR_LAYOUT_TARGETS[MAHJONG_LAYOUT_COUNT];

// A layout as positions; the text form is 3400 characters of '0' and '1'.
using LayoutPositions = std::vector<TilePosition>;
std::string LayoutText(const LayoutPositions& arrPositions);
int32_t CountFreePositions(const LayoutPositions& arrPositions);
int32_t CountFloatingPositions(const LayoutPositions& arrPositions);
// Two positions of one layer closer than a tile in both directions.
int32_t CountCrowdedPairs(const LayoutPositions& arrPositions);

// Every rule the layout of that number breaks, in words; empty when it holds them all.
std::vector<std::string> CheckLayoutText(int32_t nNumber, const std::string& strText);
