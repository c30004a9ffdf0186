/*
 * Packs an ad image and the ids of the cells that show it into one flat run of bytes, and unpacks
 * it again. EncodeAdBlock writes the header with a single id, AddAdBlockCell appends more in
 * place, and DecodeAdBlock returns a view that borrows from the caller's bytes. No state is kept
 * between calls.
 */
#include "engine/adblock/ad_block.h"

#include <cstdio>
#include <cstring>

#include "engine/base/little_endian.h"

namespace {

constexpr uint32_t OFFSET_HEADER_SIZE = 0;
constexpr uint32_t OFFSET_ID_COUNT = 4;
constexpr uint32_t OFFSET_CELL_IDS = 8;
constexpr uint32_t OFFSET_CONTENT_SIZE = 136;

}  // namespace

std::string AdBlockName(int nIndex) {
  char szName[64];
  std::snprintf(szName, sizeof(szName), "sharedata_%d", nIndex);
  return szName;
}

uint64_t AdBlockSize(uint64_t nContentSize) {
  // Saturates instead of wrapping, so a huge content size cannot turn into a small block size.
  return nContentSize > UINT64_MAX - SHARED_BLOCK_HEADER_SIZE
             ? UINT64_MAX
             : SHARED_BLOCK_HEADER_SIZE + nContentSize;
}

bool EncodeAdBlock(uint8_t* pBlock, uint64_t nBlockSize, uint32_t nCellId, const void* pContent,
                   uint32_t nContentSize) {
  if (pBlock == nullptr || nContentSize > MAX_AD_CONTENT_SIZE ||
      nBlockSize < AdBlockSize(nContentSize) || (pContent == nullptr && nContentSize != 0)) {
    return false;
  }
  // Only the first id is written below; this leaves the other 31 entries 0.
  std::memset(pBlock, 0, SHARED_BLOCK_HEADER_SIZE);
  WriteU32(pBlock + OFFSET_HEADER_SIZE, SHARED_BLOCK_HEADER_SIZE);
  WriteU32(pBlock + OFFSET_ID_COUNT, 1);
  WriteU32(pBlock + OFFSET_CELL_IDS, nCellId);
  WriteU32(pBlock + OFFSET_CONTENT_SIZE, nContentSize);
  if (nContentSize != 0) {
    std::memcpy(pBlock + SHARED_BLOCK_HEADER_SIZE, pContent, nContentSize);
  }
  return true;
}

bool AddAdBlockCell(uint8_t* pBlock, uint32_t nCellId) {
  const uint32_t nCount = ReadU32(pBlock + OFFSET_ID_COUNT);
  if (nCount >= MAX_BLOCK_CELLS) {
    return false;
  }
  // The id goes in before the count that makes it visible to a reader.
  WriteU32(pBlock + OFFSET_CELL_IDS + 4 * nCount, nCellId);
  WriteU32(pBlock + OFFSET_ID_COUNT, nCount + 1);
  return true;
}

AdBlockStatus DecodeAdBlock(const uint8_t* pBlock, uint64_t nMappedSize, AdBlockView& view) {
  // Reset first, so a refused block leaves a null pContent and no ids.
  view = AdBlockView();
  if (pBlock == nullptr || nMappedSize < SHARED_BLOCK_HEADER_SIZE) {
    return ADBLOCK_TOO_SMALL;
  }
  const uint64_t nOffset = ReadU32(pBlock + OFFSET_HEADER_SIZE);
  if (nOffset < 4 || nOffset > nMappedSize) {
    return ADBLOCK_BAD_OFFSET;
  }
  const uint64_t nSize = ReadU32(pBlock + nOffset - 4);
  // In 64 bits 140 + 0xFFFFFFF8 is 4294967428 and fails; in 32 bits it would wrap to 132 and pass.
  if (nOffset + nSize > nMappedSize) {
    return ADBLOCK_BAD_SIZE;
  }
  // Read once into a local, so a count that grows meanwhile cannot move the loop's bound.
  uint32_t nCount = ReadU32(pBlock + OFFSET_ID_COUNT);
  view.nIdCount = nCount > MAX_BLOCK_CELLS ? MAX_BLOCK_CELLS : nCount;
  for (uint32_t i = 0; i < view.nIdCount; ++i) {
    view.arrCellIds[i] = ReadU32(pBlock + OFFSET_CELL_IDS + 4 * i);
  }
  view.pContent = pBlock + nOffset;
  view.nContentSize = uint32_t(nSize);
  return ADBLOCK_OK;
}
