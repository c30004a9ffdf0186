#pragma once
// The small value types of Gems: piece kinds with their coins and points, the move record
// the rules hand to the renderer, and the cell collections the rules pass around. The
// field stores a kind in each cell's kind word; row 0 is the bottom row.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "arcadion/action/cell_field.h"

enum GemPiece : int32_t {
  GEM_CLUB,
  GEM_HEART,
  GEM_SPADE,
  GEM_DIAMOND,
  GEM_SEVEN,
  GEM_CLOVER,
  GEM_HORSESHOE,
  GEM_CROWN,
  GEM_POT_EMPTY,
  GEM_POT_GOLD_01,
  GEM_POT_GOLD_02,
  GEM_POT_GOLD_03,
  GEM_POT_GOLD_04,
  GEM_JOKER,
  GEM_COIN_10,
  GEM_COIN_25,
  GEM_COIN_50,
  GEM_NONE,  // an empty cell, and every position outside the field
  NUM_GEM_KINDS = GEM_NONE,
  NUM_RANDOM_GEMS = GEM_POT_EMPTY,  // random pieces are the kinds below it
};
static_assert(GEM_NONE == CELL_KIND_NONE, "a new cell holds no piece");

constexpr int32_t GEMS_WIDTH = 10;
constexpr int32_t GEMS_HEIGHT = 8;

// The coin a piece turns into in a run, and what a cell marked with a kind is worth.
int32_t GemCoinOf(int32_t nKind);
uint32_t GemPointsOf(int32_t nKind);
bool IsGemCoin(int32_t nKind);
// The name the renderer builds the kind's mesh and texture names from.
const char* GemPieceName(int32_t nKind);

struct GemMove {
  int32_t nKindBefore = GEM_NONE;
  int32_t nKindAfter = GEM_NONE;
  CellPos from;  // may lie above the field for a piece that falls in
  CellPos to;    // none in the two records of a swap
  bool operator==(const GemMove&) const = default;
};

using GemMarks = std::map<CellPos, int32_t>;  // marked cell -> the kind it receives
using GemCells = std::set<CellPos>;
using GemMoves = std::vector<GemMove>;

constexpr CellPos NO_CELL{-1, -1};
inline bool IsCell(CellPos pos) { return pos.x != -1; }
