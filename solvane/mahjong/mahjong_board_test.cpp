/*
 * Tests the free rule, the pair search, the hints, the shuffle and the deal of MahjongBoard, first
 * on a few tiles placed by hand, then on dealt boards. The hand-placed cases fix the geometry, and
 * the random ones compare the fast search with a plain loop over IsTileFree. The deal tests replay
 * the pairs recorded by the rehearsal and expect an empty board. Those pairs are stored as
 * positions, because the final sort by layer changes the tile indices. Random numbers come from
 * generators with fixed seeds, so a failure can be repeated.
 */
#include "solvane/mahjong/mahjong_board.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A board with the named tiles placed by hand, the rest absent.
struct HandBoard {
  MahjongBoard board;
  // The tile is used without a null check, so the index must be 0 to 143; placing a tile also
  // makes it present.
  void Put(int32_t nTile, TilePosition pos) { board.GetTile(nTile)->Place(pos); }
  bool Free(int32_t nTile) { return board.IsTileFree(nTile); }
};

TEST(MahjongBoard, SideNeighboursOnBothSidesBlockAndOneSideDoesNot) {
  struct Case {
    std::vector<TilePosition> arrOthers;
    bool bFree;
    const char* szWhy;
  };
  // The tile under test lies at {10, 6, 0}. A side neighbour is exactly 2 columns away and less
  // than 2 rows, so {8, 7} and {12, 5} block their sides while {13, 6} and {12, 8} do not. A cover
  // is one layer up and less than 2 away both ways.
  const Case ARR_CASES[] = {
      {{}, true, "alone"},
      {{{8, 6, 0}}, true, "one on the left"},
      {{{8, 6, 0}, {12, 6, 0}}, false, "one on each side"},
      {{{8, 7, 0}, {12, 5, 0}}, false, "half a row off blocks its side too"},
      {{{8, 6, 0}, {13, 6, 0}}, true, "three steps away is no neighbour"},
      {{{8, 6, 0}, {12, 8, 0}}, true, "two rows off is no neighbour"},
      {{{11, 7, 1}}, false, "covered from the layer above within one step"},
      {{{12, 6, 1}}, true, "two steps off on the layer above"},
      {{{10, 6, 2}}, true, "a tile two layers up alone does not cover"},
      {{{8, 6, 1}, {12, 6, 1}}, true, "side tiles of another layer do not block"},
  };
  for (const Case& c : ARR_CASES) {
    // Each case needs a fresh board, or tiles of an earlier case would remain and block.
    HandBoard b;
    b.Put(0, {10, 6, 0});
    for (size_t i = 0; i < c.arrOthers.size(); ++i)
      b.Put(static_cast<int32_t>(10 + i), c.arrOthers[i]);
    EXPECT_EQ(b.Free(0), c.bFree) << c.szWhy;
  }
}

TEST(MahjongBoard, RemovedTilesNeitherBlockNorCover) {
  HandBoard b;
  b.Put(0, {10, 6, 0});
  b.Put(1, {8, 6, 0});
  b.Put(2, {12, 6, 0});
  b.Put(3, {10, 6, 1});
  EXPECT_FALSE(b.Free(0));
  b.board.RemoveTile(3);
  // With the cover gone, the neighbours on both sides still block; taking one of them away is
  // enough.
  EXPECT_FALSE(b.Free(0));
  b.board.RemoveTile(2);
  EXPECT_TRUE(b.Free(0));
  EXPECT_FALSE(b.Free(2)) << "a removed tile is not free";
  b.board.RemoveTile(2);
  EXPECT_FALSE(b.board.GetTile(2)->IsPresent());
}

TEST(MahjongBoard, MissingAndRemovedTilesIgnoreSelection) {
  HandBoard b;
  b.Put(0, {10, 6, 0});
  b.board.ToggleSelection(0);
  EXPECT_TRUE(b.board.GetTile(0)->IsSelected());
  b.board.RemoveTile(0);
  EXPECT_FALSE(b.board.GetTile(0)->IsSelected());
  b.board.SetSelection(0, true);
  b.board.ToggleSelection(0);
  EXPECT_FALSE(b.board.GetTile(0)->IsSelected());
  // 144 is the first index past the end, and -1 becomes a very large number when taken unsigned,
  // so one comparison rejects both.
  for (int32_t n : {144, 1000, -1}) {
    EXPECT_EQ(b.board.GetTile(n), nullptr);
    EXPECT_FALSE(b.board.IsTileFree(n));
    b.board.ToggleSelection(n);
    b.board.RemoveTile(n);
    // The list starts with an entry to show that it is cleared even when the index names no tile.
    std::vector<int32_t> arr{7};
    b.board.CollectHintTiles(n, arr);
    EXPECT_TRUE(arr.empty());
  }
}

TEST(MahjongBoard, PairsAndHintsTakeTheHighestFreeIndices) {
  HandBoard b;
  b.Put(0, {2, 2, 0});    // bamboo_1
  b.Put(1, {6, 2, 0});    // bamboo_1
  b.Put(2, {10, 2, 0});   // bamboo_1
  b.Put(4, {14, 2, 0});   // bamboo_2, its partner blocked below
  b.Put(5, {14, 10, 0});  // bamboo_2
  b.Put(40, {12, 10, 0});
  b.Put(44, {16, 10, 0});  // two blockers of different groups
  TilePair pair{-7, -7};
  ASSERT_TRUE(b.board.FindFreePair(pair));
  // The scan runs from the last index down. Tiles 44, 40 and 4 each open a group that finds no
  // partner, 5 is blocked, and then 2 and 1 complete the first pair; 0 comes too late.
  EXPECT_EQ(pair, (TilePair{2, 1}));
  std::vector<int32_t> arr;
  b.board.CollectHintTiles(0, arr);
  EXPECT_EQ(arr, (std::vector<int32_t>{0, 2, 1}));
  b.board.CollectHintTiles(5, arr);
  EXPECT_TRUE(arr.empty()) << "a blocked tile has no hint";
  // Tiles 0, 4, 40 and 44 stay free but belong to four groups, so no pair remains.
  b.board.RemoveTile(1);
  b.board.RemoveTile(2);
  pair = {-7, -7};
  EXPECT_FALSE(b.board.FindFreePair(pair));
  EXPECT_EQ(pair, (TilePair{-7, -7})) << "left alone without a pair";
}

// The one-pass search must answer as the plain double loop over IsTileFree does.
TEST(MahjongBoard, PairSearchAgreesWithTheDoubleLoopOnRandomBoards) {
  std::mt19937 rng(11);
  for (int32_t nBoard = 0; nBoard < 300; ++nBoard) {
    MahjongBoard board;
    std::vector<uint32_t> arrMasks;
    ReadMahjongLayout(rng(), arrMasks);
    board.Deal(arrMasks, [&] { return static_cast<uint32_t>(rng()); });
    // About a third of the tiles go regardless of whether they were free, which gives gaps and
    // overhangs that ordinary play would not reach.
    for (int32_t i = 0; i < 144; ++i)
      if (rng() % 3 == 0) board.RemoveTile(i);
    TilePair expected{-1, -1};
    // A blocked tile i skips the inner loop, and the outer loop stops once a pair is found. The
    // result is the highest free tile that has a partner, with its highest partner second.
    for (int32_t i = 143; i >= 0 && expected.first < 0; --i)
      for (int32_t j = i - 1; j >= 0 && board.IsTileFree(i); --j)
        if (board.IsTileFree(j) && board.GetTile(i)->Matches(board.GetTile(j))) {
          expected = {i, j};
          break;
        }
    TilePair pair{-1, -1};
    EXPECT_EQ(board.FindFreePair(pair), expected.first >= 0) << nBoard;
    EXPECT_EQ(pair, expected) << nBoard;
  }
}

TEST(MahjongBoard, ShuffleTenRoundsOfExchanges) {
  std::vector<TilePair> arr{{0, 1}, {2, 3}, {4, 5}};
  uint32_t nDraws = 0;
  // The draw counter goes up and the value returned is 0. Three pairs need two exchanges a round,
  // so ten rounds make 20 draws.
  ShuffleTilePairs(arr, [&] { return nDraws++, 0u; });
  EXPECT_EQ(nDraws, 20u) << "two draws a round";
  std::vector<TilePair> arrEmpty;
  // An empty list must return without drawing; a pass that starts from the size less one would
  // otherwise wrap round.
  ShuffleTilePairs(arrEmpty, [&] { return nDraws++, 0u; });
  EXPECT_EQ(nDraws, 20u);
}

// 1000 seeds of each layout: distinct positions, layers in order, and a successful
// rehearsal's pairs, taken again in order, clear the board.
class MahjongDealOfLayout : public ::testing::TestWithParam<uint32_t> {};

TEST_P(MahjongDealOfLayout, ThousandDealsAreCompleteOrderedAndReplayable) {
  int32_t nRehearsed = 0, nDeals = 0;
  const uint32_t nLayout = GetParam();
  {
    std::vector<uint32_t> arrMasks;
    ReadMahjongLayout(nLayout, arrMasks);
    const std::vector<TilePosition> arrLayout = MahjongPositions(arrMasks);
    for (uint32_t nSeed = 0; nSeed < 1000; ++nSeed) {
      // The seeds differ between all runs of all layouts as long as there are at most 38 layouts.
      std::mt19937 rng(nSeed * 38 + nLayout);
      MahjongBoard board;
      board.Deal(arrMasks, [&] { return static_cast<uint32_t>(rng()); });
      ++nDeals;
      // One entry for each place of 32 columns, 18 rows and 5 layers, indexed by (z * 18 + y) * 32
      // + x.
      std::vector<bool> arrUsed(32 * 18 * 5, false);
      for (int32_t i = 0; i < 144; ++i) {
        const MahjongTile& t = *board.GetTile(i);
        ASSERT_TRUE(t.IsPresent());
        ASSERT_FALSE(t.IsSelected());
        const TilePosition& p = t.GetPosition();
        ASSERT_NE(std::find(arrLayout.begin(), arrLayout.end(), p), arrLayout.end());
        const size_t nCell = static_cast<size_t>((p.z * 18 + p.y) * 32 + p.x);
        ASSERT_FALSE(arrUsed[nCell]) << "two tiles on one place";
        arrUsed[nCell] = true;
        if (i == 0) continue;
        const MahjongTile& prev = *board.GetTile(i - 1);
        ASSERT_LE(prev.GetPosition().z, p.z);
        // A stable sort keeps the tiles of a layer in their index order, group by group.
        if (prev.GetPosition().z == p.z) {
          ASSERT_LE(prev.GetMatchId(), t.GetMatchId());
        }
      }
      // An empty list means that the rehearsal did not succeed. The deal is still complete and
      // ordered, so it is merely left out of the replay and of the success count.
      if (board.GetRehearsedPairs().empty()) continue;
      ++nRehearsed;
      for (const auto& [a, b] : board.GetRehearsedPairs()) {
        int32_t ia = -1, ib = -1;
        for (int32_t i = 0; i < 144; ++i) {
          // Only present tiles are matched, since a removed tile keeps its position.
          if (board.GetTile(i)->IsPresent() && board.GetTile(i)->GetPosition() == a) ia = i;
          if (board.GetTile(i)->IsPresent() && board.GetTile(i)->GetPosition() == b) ib = i;
        }
        // Both tiles must be free before either is taken; a tile freed only by removing its
        // partner would not be a legal pair.
        ASSERT_TRUE(ia >= 0 && ib >= 0 && board.IsTileFree(ia) && board.IsTileFree(ib));
        ASSERT_TRUE(board.GetTile(ia)->Matches(board.GetTile(ib)));
        board.RemoveTile(ia);
        board.RemoveTile(ib);
      }
      for (int32_t i = 0; i < 144; ++i) ASSERT_FALSE(board.GetTile(i)->IsPresent());
    }
  }
  // With 1000 deals for a layout, at least 901 must have a rehearsed solution.
  EXPECT_GT(nRehearsed, nDeals * 9 / 10) << "nearly every deal rehearses a solution";
}

// Each layout becomes a test of its own, so a failure names the layout; the end of the range is
// not included.
INSTANTIATE_TEST_SUITE_P(EveryLayout, MahjongDealOfLayout,
                         ::testing::Range(0u, static_cast<uint32_t>(MAHJONG_LAYOUT_COUNT)));

// The same seeds deal the same board whatever the standard library's sort would do.
TEST(MahjongDeal, TheSameSeedsDealTheSameBoard) {
  std::vector<uint32_t> arrMasks;
  ReadMahjongLayout(0, arrMasks);
  // Two generators with one seed, rather than one shared, so that both deals see the same numbers
  // from the start.
  std::mt19937 a(99), b(99);
  MahjongBoard one, two;
  one.Deal(arrMasks, [&] { return static_cast<uint32_t>(a()); });
  two.Deal(arrMasks, [&] { return static_cast<uint32_t>(b()); });
  for (int32_t i = 0; i < 144; ++i) {
    EXPECT_EQ(one.GetTile(i)->GetName(), two.GetTile(i)->GetName());
    EXPECT_EQ(one.GetTile(i)->GetPosition(), two.GetTile(i)->GetPosition());
  }
}

}  // namespace
