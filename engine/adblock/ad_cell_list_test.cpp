/*
 * Pins the ad-cell list's exact bytes and checks that parsing them gives the same records back.
 */
#include "engine/adblock/ad_cell_list.h"

#include <gtest/gtest.h>

namespace {

TEST(AdCellList, EncodedListHasTheLittleEndianLayoutAndReadsBack) {
  // Multi-byte values with differing bytes expose a swapped byte order or exchanged group and
  // kind.
  const std::vector<AdCellInfo> arrCells = {{0x01020304, 2, 1}, {9, 0x0A0B, 0x0C0D}};
  const std::vector<uint8_t> arrBytes = EncodeAdCellList(arrCells);
  const std::vector<uint8_t> arrExpected = {2, 0, 0, 0, 4, 3, 2,    1,    2,    0,
                                            1, 0, 9, 0, 0, 0, 0x0B, 0x0A, 0x0D, 0x0C};
  EXPECT_EQ(arrBytes, arrExpected);
  const std::vector<AdCellInfo> arrRead = ParseAdCellList(arrBytes.data(), arrBytes.size());
  ASSERT_EQ(arrRead.size(), 2u);
  for (size_t i = 0; i < arrRead.size(); ++i) {
    EXPECT_EQ(arrRead[i].nCellId, arrCells[i].nCellId);
    EXPECT_EQ(arrRead[i].nGroup, arrCells[i].nGroup);
    EXPECT_EQ(arrRead[i].nKind, arrCells[i].nKind);
  }
  // An empty list still has its count word.
  EXPECT_EQ(EncodeAdCellList({}), (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
