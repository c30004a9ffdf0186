/*
 * Pins down the fixed data that the deal builds on: the order and match groups of the 144 tiles,
 * and the reading of stored layout text into row masks and then positions. Changing the order of
 * the kinds or the text format breaks these tests first.
 */
#include "solvane/mahjong/mahjong_tiles.h"

#include <gtest/gtest.h>

namespace {

TEST(MahjongTiles, The144TilesComeInIndexOrderWithTheirGroups) {
  const std::vector<MahjongTile> arr = BuildMahjongTiles();
  ASSERT_EQ(arr.size(), 144u);
  struct Case {
    size_t nIndex;
    const char* szName;
    int32_t nMatchId;
  };
  // The cases sit at the edges of the kinds. Three kinds of 36 tiles fill 0 to 107 with groups 0
  // to 26, dragons take groups 27 to 29, all flowers share 30, all seasons 31, and winds end at
  // 35.
  const Case ARR_CASES[] = {{0, "bamboo_1", 0},    {3, "bamboo_1", 0},     {4, "bamboo_2", 1},
                            {35, "bamboo_9", 8},   {36, "character_1", 9}, {72, "circle_1", 18},
                            {107, "circle_9", 26}, {108, "dragon_1", 27},  {119, "dragon_3", 29},
                            {120, "flower_1", 30}, {123, "flower_4", 30},  {124, "season_1", 31},
                            {127, "season_4", 31}, {128, "wind_1", 32},    {143, "wind_4", 35}};
  for (const Case& c : ARR_CASES) {
    EXPECT_EQ(arr[c.nIndex].GetName(), c.szName) << c.nIndex;
    EXPECT_EQ(arr[c.nIndex].GetMatchId(), c.nMatchId) << c.nIndex;
  }
  // The deal places tiles 2k and 2k + 1 as a pair, so each of the 72 pairs must match.
  for (size_t k = 0; k < 72; ++k) EXPECT_TRUE(arr[2 * k].Matches(&arr[2 * k + 1])) << k;
  for (const MahjongTile& t : arr) {
    EXPECT_FALSE(t.IsPresent());
    EXPECT_FALSE(t.IsSelected());
    EXPECT_EQ(t.GetPosition(), (TilePosition{0, 0, 0}));
  }
}

TEST(MahjongTiles, MatchingFollowsTheGroupsNeverTheTileItself) {
  const std::vector<MahjongTile> arr = BuildMahjongTiles();
  EXPECT_TRUE(arr[120].Matches(&arr[123])) << "flower_1 and flower_4";
  EXPECT_TRUE(arr[125].Matches(&arr[126])) << "season_2 and season_3";
  EXPECT_FALSE(arr[120].Matches(&arr[124])) << "a flower and a season";
  EXPECT_FALSE(arr[0].Matches(&arr[0]));
  EXPECT_FALSE(arr[0].Matches(nullptr));
  int32_t nPartners = 0;
  for (const MahjongTile& t : arr) nPartners += arr[0].Matches(&t);
  EXPECT_EQ(nPartners, 3) << "bamboo_1 matches the three other bamboo_1 only";
}

TEST(MahjongLayouts, NumbersSelectModulo38AsUnsigned) {
  // These compare pointers, not text: equal means the same entry of the layout table.
  EXPECT_EQ(GetMahjongLayout(38), GetMahjongLayout(0));
  EXPECT_EQ(GetMahjongLayout(76), GetMahjongLayout(0));
  EXPECT_EQ(GetMahjongLayout(4294967295u), GetMahjongLayout(5));
  EXPECT_NE(GetMahjongLayout(5), GetMahjongLayout(0));
}

TEST(MahjongLayouts, EveryLayoutReadsInto90MasksAnd144Positions) {
  for (uint32_t n = 0; n < MAHJONG_LAYOUT_COUNT; ++n) {
    std::vector<uint32_t> arrMasks{0xDEAD};  // reading appends
    ReadMahjongLayout(n, arrMasks);
    // The value already in the vector plus 90 masks, 18 for each of 5 layers. It is erased below,
    // since it would shift every row by one.
    ASSERT_EQ(arrMasks.size(), 91u) << n;
    arrMasks.erase(arrMasks.begin());
    const std::vector<TilePosition> arrPos = MahjongPositions(arrMasks);
    EXPECT_EQ(arrPos.size(), 144u) << n;
    for (size_t i = 1; i < arrPos.size(); ++i) EXPECT_LE(arrPos[i - 1].z, arrPos[i].z) << n;
  }
}

// The classic turtle's telling rows, all 34 characters.
TEST(MahjongLayouts, LayoutZeroIsTheTurtle) {
  const std::string strText = GetMahjongLayout(0);
  ASSERT_EQ(strText.size(), 3400u);
  // A layer is 20 text rows of 34 characters, hence 680.
  auto row = [&](int32_t z, int32_t r) { return strText.substr(z * 680 + r * 34, 34); };
  EXPECT_EQ(row(0, 2), "0000101010101010101010101010000000");
  EXPECT_EQ(row(0, 9), "0010000000000000000000000000101000");
  EXPECT_EQ(row(4, 9), "0000000000000001000000000000000000");
  std::vector<uint32_t> arrMasks;
  ReadMahjongLayout(0, arrMasks);
  EXPECT_EQ(arrMasks[2], 0x5555550u) << "bits 4, 6 .. 26";
  // Masks leave out the two padding rows of each layer, so row 9 of layer 4 is mask 81, although
  // it is text row 89.
  EXPECT_EQ(arrMasks[4 * 18 + 9], 1u << 15);
}

TEST(MahjongLayouts, ATextCutShortStopsAtItsEnd) {
  std::vector<uint32_t> arrMasks;
  // Characters 1 and 2 are set, giving 2 + 4 = 6. The short row still yields one mask, and reading
  // stops at the terminator.
  ReadMahjongLayoutText("0110", arrMasks);
  EXPECT_EQ(arrMasks, (std::vector<uint32_t>{0x6u}));
}

}  // namespace
