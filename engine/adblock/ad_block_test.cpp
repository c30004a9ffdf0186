/*
 * Checks the block's bytes against the layout, then its limits and its handling of damaged
 * headers. MakeBlock supplies well-formed blocks through the real encoder, while PutWord
 * overwrites single words to build headers the encoder would not produce. The decoder is then
 * given a mapped size and must either return a view or refuse with the matching status.
 */
#include "engine/adblock/ad_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Writes the low byte first by hand, so the tests do not lean on the helpers the code under test
// uses.
void PutWord(std::vector<uint8_t>& arrBlock, size_t nOffset, uint32_t n) {
  for (int i = 0; i < 4; ++i) {
    arrBlock[nOffset + i] = uint8_t(n >> (8 * i));
  }
}

std::vector<uint8_t> MakeBlock(const std::vector<uint8_t>& arrImage, uint32_t nCellId) {
  // The 0xCD fill makes any header byte the encoder fails to write show up as non-zero.
  std::vector<uint8_t> arrBlock(AdBlockSize(arrImage.size()), 0xCD);
  EXPECT_TRUE(EncodeAdBlock(arrBlock.data(), arrBlock.size(), nCellId, arrImage.data(),
                            uint32_t(arrImage.size())));
  return arrBlock;
}

TEST(AdBlock, EncodedBlockHasTheClientLayoutAndDecodesBack) {
  const std::vector<uint8_t> arrImage = {0x89, 'P', 'N', 'G', 1, 2, 3};
  std::vector<uint8_t> arrBlock = MakeBlock(arrImage, 0x01020304);
  // 140 bytes of header plus 7 of image.
  ASSERT_EQ(arrBlock.size(), 147u);
  const uint8_t arrHeadExpected[] = {140, 0, 0, 0, 1, 0, 0, 0, 4, 3, 2, 1};
  EXPECT_EQ(0, std::memcmp(arrBlock.data(), arrHeadExpected, sizeof(arrHeadExpected)));
  // Bytes 12 to 135 are the 31 id entries that are not in use yet.
  for (size_t i = 12; i < 136; ++i) {
    ASSERT_EQ(arrBlock[i], 0) << "unused id entry at " << i;
  }
  EXPECT_EQ(arrBlock[136], 7);

  ASSERT_TRUE(AddAdBlockCell(arrBlock.data(), 9));
  AdBlockView view;
  ASSERT_EQ(DecodeAdBlock(arrBlock.data(), arrBlock.size(), view), ADBLOCK_OK);
  EXPECT_EQ(view.nIdCount, 2u);
  EXPECT_EQ(view.arrCellIds[0], 0x01020304u);
  EXPECT_EQ(view.arrCellIds[1], 9u);
  ASSERT_EQ(view.nContentSize, arrImage.size());
  EXPECT_EQ(std::vector<uint8_t>(view.pContent, view.pContent + view.nContentSize), arrImage);
}

TEST(AdBlock, ABlockListsAtMost32Cells) {
  std::vector<uint8_t> arrBlock = MakeBlock({1}, 100);
  // Ids 101 to 131 are 31 more cells, which with the first fill all 32 entries; 132 finds no room.
  for (uint32_t nId = 101; nId < 132; ++nId) {
    ASSERT_TRUE(AddAdBlockCell(arrBlock.data(), nId));
  }
  EXPECT_FALSE(AddAdBlockCell(arrBlock.data(), 132));
  AdBlockView view;
  ASSERT_EQ(DecodeAdBlock(arrBlock.data(), arrBlock.size(), view), ADBLOCK_OK);
  EXPECT_EQ(view.nIdCount, 32u);
  EXPECT_EQ(view.arrCellIds[31], 131u);
}

TEST(AdBlock, EncodeRefusesShortBuffersAndOversizedImages) {
  std::vector<uint8_t> arrBlock(AdBlockSize(4));
  const uint8_t arrImage[4] = {};
  EXPECT_FALSE(EncodeAdBlock(arrBlock.data(), arrBlock.size() - 1, 1, arrImage, 4));
  // The claimed block size is unlimited, so only the image limit can refuse this. It must do so
  // before copying, since arrImage holds just 4 bytes.
  EXPECT_FALSE(EncodeAdBlock(arrBlock.data(), UINT64_MAX, 1, arrImage, MAX_AD_CONTENT_SIZE + 1));
  EXPECT_EQ(AdBlockSize(0xFFFFFFFFu), 0xFFFFFFFFull + 140);
}

// Blocks come from another process: every field is checked against the mapped size.
TEST(AdBlock, DecodeRefusesBlocksThatPointOutsideTheMapping) {
  // nOffset goes into the block's first word, and nSize is planted at nSizeWordAt, normally the
  // four bytes before the image.
  struct Case {
    const char* szWhat;
    uint64_t nMappedSize;
    uint32_t nOffset;
    uint32_t nSizeWordAt;
    uint32_t nSize;
    AdBlockStatus eExpected;
  } arrCases[] = {
      {"exact fit", 150, 140, 136, 10, ADBLOCK_OK},
      {"page-rounded mapping", 4096, 140, 136, 10, ADBLOCK_OK},
      {"shorter than the header", 139, 140, 136, 0, ADBLOCK_TOO_SMALL},
      {"image one byte past the end", 150, 140, 136, 11, ADBLOCK_BAD_SIZE},
      {"size that wraps 32 bits", 150, 140, 136, 0xFFFFFFF8u, ADBLOCK_BAD_SIZE},
      {"offset without room for the size word", 150, 2, 0, 0, ADBLOCK_BAD_OFFSET},
      {"offset past the end", 150, 151, 136, 0, ADBLOCK_BAD_OFFSET},
      {"huge offset", 150, 0xFFFFFFFFu, 136, 0, ADBLOCK_BAD_OFFSET},
      {"offset at the very end, empty image", 150, 150, 146, 0, ADBLOCK_OK},
  };
  for (const Case& c : arrCases) {
    // The buffer has at least 160 bytes even when the claimed mapping is shorter, so the words can
    // be planted. With a mapping of 139, for example, the size word at 136 ends at 140.
    std::vector<uint8_t> arrBlock(c.nMappedSize < 160 ? 160 : c.nMappedSize, 0);
    PutWord(arrBlock, 0, c.nOffset);
    PutWord(arrBlock, 4, 1);
    if (c.nSizeWordAt + 4 <= arrBlock.size()) {
      PutWord(arrBlock, c.nSizeWordAt, c.nSize);
    }
    AdBlockView view;
    // The decoder is told the case's mapped size, not the size of the buffer behind it.
    EXPECT_EQ(DecodeAdBlock(arrBlock.data(), c.nMappedSize, view), c.eExpected) << c.szWhat;
    if (c.eExpected != ADBLOCK_OK) {
      EXPECT_EQ(view.pContent, nullptr) << c.szWhat;
    }
  }
}

TEST(AdBlock, DecodeReadsAnOverlongIdCountAs32) {
  std::vector<uint8_t> arrBlock = MakeBlock({7, 7}, 5);
  // The count claims far more ids than the header has entries for; the decoder must stop at 32 and
  // still return the first id intact.
  PutWord(arrBlock, 4, 0xFFFFFFFFu);
  AdBlockView view;
  ASSERT_EQ(DecodeAdBlock(arrBlock.data(), arrBlock.size(), view), ADBLOCK_OK);
  EXPECT_EQ(view.nIdCount, MAX_BLOCK_CELLS);
  EXPECT_EQ(view.arrCellIds[0], 5u);
}

TEST(AdBlock, NamesAreNumberedFromZero) {
  EXPECT_EQ(AdBlockName(0), "sharedata_0");
  EXPECT_EQ(AdBlockName(33), "sharedata_33");
}

}  // namespace
