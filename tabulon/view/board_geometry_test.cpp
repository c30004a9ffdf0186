/*
 * Runs PickCell, GetCellCenter and MakeBoardGeometry through tables of cases, one fresh geometry
 * per case, so no case depends on another. The picking table probes the edges of each grid, and
 * the second table pins the numbers every game kind must carry.
 */
#include "tabulon/view/board_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tabulon/board/board_types.h"

namespace {

struct PickCase {
  int nGameKind;
  float fX, fZ;
  CellPos expected;  // (-1, -1): nothing picked
};

// Chess at (900, 1500) divides by 200 to 4.5 and 7.5, hence (4, 7). Go first adds half a cell:
// (-49, 1249) becomes (1, 1299) and picks (0, 12), while -50 becomes 0 and misses.
const PickCase PICK_CASES[] = {
    {GAME_TYPE_CHESS, 1599.9f, 0.1f, {7, 0}},
    {GAME_TYPE_CHESS, 1600, 100, {}},  // the far edge belongs to no cell
    {GAME_TYPE_CHESS, 0, 100, {}},     // nor does the near edge
    {GAME_TYPE_CHESS, 100, 0, {}},
    {GAME_TYPE_CHESS, 0.01f, 0.01f, {0, 0}},
    {GAME_TYPE_CHESS, 900, 1500, {4, 7}},
    {GAME_TYPE_CHESS, -5, 500, {}},
    {GAME_TYPE_CHECKERS, 250, 399, {1, 1}},
    {GAME_TYPE_REVERSI, 1599, 1599, {7, 7}},
    {GAME_TYPE_HALMA, 999.5f, 50, {9, 0}},
    {GAME_TYPE_HALMA, 1000, 50, {}},
    {GAME_TYPE_GO, -49, 1249, {0, 12}},  // the nearest crossing, half a cell outside
    {GAME_TYPE_GO, -50, 0, {}},
    {GAME_TYPE_GO, 49, 51, {0, 1}},
    {GAME_TYPE_GO, 1249, 1249, {12, 12}},
    {GAME_TYPE_GO, 1250, 0, {}},
    {GAME_TYPE_GOMOKU, 1499, 0.5f, {14, 0}},
    {GAME_TYPE_CHESS, 3e38f, 100, {}},  // far beyond the board: no overflow into a cell
    {GAME_TYPE_CHESS, std::numeric_limits<float>::quiet_NaN(), 100, {}},
};

TEST(BoardGeometry, PicksTheCellUnderThePoint) {
  for (const PickCase& c : PICK_CASES) {
    auto pGeometry = MakeBoardGeometry(c.nGameKind);
    ASSERT_TRUE(pGeometry);
    // Starts on a real cell, so a miss also proves that PickCell resets its output to none.
    CellPos cell{5, 5};
    EXPECT_EQ(pGeometry->PickCell(c.fX, c.fZ, cell), !c.expected.IsNone())
        << c.nGameKind << " " << c.fX << "," << c.fZ;
    EXPECT_EQ(cell, c.expected) << c.nGameKind << " " << c.fX << "," << c.fZ;
  }
}

struct KindCase {
  int nGameKind, nKind, nCells;
  unsigned nCellSize;
  float fCentre, fExtent, fOffset;
  bool bTrack, bIntersections;
};

const KindCase KIND_CASES[] = {
    {GAME_TYPE_CHESS, GEOMETRY_CHECKERED, 8, 200, 800, 2200, 100, true, false},
    {GAME_TYPE_CHECKERS, GEOMETRY_CHECKERED, 8, 200, 800, 2200, 100, true, false},
    {GAME_TYPE_REVERSI, GEOMETRY_REVERSI, 8, 200, 800, 1900, 100, false, false},
    {GAME_TYPE_HALMA, GEOMETRY_HALMA, 10, 100, 500, 1262, 50, true, false},
    {GAME_TYPE_GO, GEOMETRY_GO, 13, 100, 600, 1540, 0, false, true},
    {GAME_TYPE_GOMOKU, GEOMETRY_GOMOKU, 15, 100, 750, 1850, 50, false, false},
};

TEST(BoardGeometry, EachGridKindHasItsBoard) {
  for (const KindCase& c : KIND_CASES) {
    auto p = MakeBoardGeometry(c.nGameKind);
    ASSERT_TRUE(p) << c.nGameKind;
    EXPECT_EQ(p->nKind, c.nKind);
    EXPECT_EQ(p->nCells, c.nCells);
    EXPECT_EQ(p->nCellSize, c.nCellSize);
    EXPECT_EQ(p->fCentreX, c.fCentre);
    EXPECT_EQ(p->fCentreZ, c.fCentre);
    EXPECT_EQ(p->fExtentX, c.fExtent);
    EXPECT_EQ(p->fExtentZ, c.fExtent);
    EXPECT_EQ(p->bTrackWhilePressed, c.bTrack);
    EXPECT_EQ(p->bPickIntersections, c.bIntersections);
    float fX, fZ;
    // Column and row differ so that swapped axes would fail: chess gives 500 and 700, go with its
    // offset of 0 gives 200 and 300.
    p->GetCellCenter(2, 3, fX, fZ);
    EXPECT_EQ(fX, 2.0f * c.nCellSize + c.fOffset);
    EXPECT_EQ(fZ, 3.0f * c.nCellSize + c.fOffset);
  }
}

// Kinds without a row in the geometry table yield a null pointer, which callers must check before
// use.
TEST(BoardGeometry, BackgammonAndUnknownKindsHaveNone) {
  EXPECT_FALSE(MakeBoardGeometry(GAME_TYPE_BACKGAMMON));
  EXPECT_FALSE(MakeBoardGeometry(0));
  EXPECT_FALSE(MakeBoardGeometry(6));
}

}  // namespace
