/*
 * Checks the ad block reader on blocks built in memory. Block lays out a block with a chosen
 * offset, size and cell count, and the tests then read it whole, damaged or cut short.
 */
#include "engine/resources/ad_image_block.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void PutU32(std::vector<uint8_t>& v, size_t nAt, uint32_t n) {
  for (int i = 0; i < 4; ++i)
    v[nAt + i] = uint8_t(n >> (8 * i));
}

// The arguments are written unchecked, so a test can claim an offset or size the vector does not
// have; listed cells get the ids 100, 101 and so on.
std::vector<uint8_t> Block(uint32_t nOffset, uint32_t nSize, size_t nImage, uint32_t nCells) {
  std::vector<uint8_t> v(140 + nImage, 0xAB);
  PutU32(v, 0, nOffset);
  PutU32(v, 4, nCells);
  for (uint32_t i = 0; i < 32; ++i)
    PutU32(v, 8 + 4 * i, i < nCells ? 100 + i : 0);
  PutU32(v, 136, nSize);
  return v;
}

TEST(AdImageBlock, ImageIsFoundOnlyInsideTheView) {
  struct Case {
    const char* szName;
    uint32_t nOffset, nSize;
    size_t nImage;
    bool bOk;
  };
  // Each view is 140 + 50 = 190 bytes, so 50 is the largest size that fits at offset 140.
  const Case cases[] = {
      {"service's own layout", 140, 50, 50, true},
      {"image shorter than the view", 140, 10, 50, true},
      {"size past the end", 140, 51, 50, false},
      {"size wraps in 32 bits", 140, 0xFFFFFFF0u, 50, false},
      {"offset past the end", 0x7FFFFFFF, 1, 50, false},
      {"offset leaves no room for the size word", 2, 1, 50, false},
      {"offset overlaps the offset word", 4, 1, 50, false},
      {"empty image", 140, 0, 50, false},
      {"offset at the very end", 190, 0, 50, false},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> v = Block(c.nOffset, c.nSize, c.nImage, 1);
    AdImage image;
    EXPECT_EQ(LocateAdImage(v.data(), v.size(), image), c.bOk) << c.szName;
    if (c.bOk) {
      EXPECT_EQ(image.pBytes, v.data() + 140);
      EXPECT_EQ(image.nSize, c.nSize);
    }
  }
  AdImage image;
  EXPECT_FALSE(LocateAdImage(nullptr, 100, image));
  // Three bytes cannot hold even the offset word.
  uint8_t arrTiny[3] = {8, 0, 0};
  EXPECT_FALSE(LocateAdImage(arrTiny, sizeof(arrTiny), image));
}

TEST(AdImageBlock, CellCountIsCappedAtThirtyTwo) {
  uint32_t arrCells[AD_BLOCK_MAX_CELLS];
  std::vector<uint8_t> v = Block(140, 4, 4, 3);
  ASSERT_EQ(ReadAdBlockCells(v.data(), v.size(), arrCells), 3u);
  // The third id is 100 + 2; the slots after the count stay zero.
  EXPECT_EQ(arrCells[2], 102u);
  EXPECT_EQ(arrCells[3], 0u);
  v = Block(140, 4, 4, 32);
  PutU32(v, 4, 0xFFFFFFFFu);
  EXPECT_EQ(ReadAdBlockCells(v.data(), v.size(), arrCells), 32u);
  // 100 bytes are fewer than the 8 + 4 * 32 = 136 that the full id table needs.
  EXPECT_EQ(ReadAdBlockCells(v.data(), 100, arrCells), 0u);
}

}  // namespace
