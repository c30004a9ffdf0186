/*
 * Reads the block the ad service shares: one function finds the image, the other copies the cell
 * ids, and each checks the view for itself.
 */
#include "engine/resources/ad_image_block.h"

#include <cstring>

namespace {

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

bool LocateAdImage(const uint8_t* pView, uint64_t nViewSize, AdImage& image) {
  image = {};
  if (!pView || nViewSize < 4)
    return false;
  const uint64_t nOffset = ReadU32(pView);
  // Below 8 the size word would overlap the offset word or start before the view.
  if (nOffset < 8 || nOffset > nViewSize)
    return false;
  const uint64_t nSize = ReadU32(pView + nOffset - 4);
  // The subtraction cannot wrap after the check above.
  if (nSize == 0 || nSize > nViewSize - nOffset)
    return false;
  // Points into the view, so it is valid only while that stays mapped.
  image.pBytes = pView + nOffset;
  image.nSize = size_t(nSize);
  return true;
}

size_t ReadAdBlockCells(const uint8_t* pView, uint64_t nViewSize,
                        uint32_t (&arrCells)[AD_BLOCK_MAX_CELLS]) {
  std::memset(arrCells, 0, sizeof(arrCells));
  if (!pView || nViewSize < 8 + 4 * AD_BLOCK_MAX_CELLS)
    return 0;
  uint32_t nCount = ReadU32(pView + 4);
  if (nCount > AD_BLOCK_MAX_CELLS)
    nCount = AD_BLOCK_MAX_CELLS;
  for (uint32_t i = 0; i < nCount; ++i)
    arrCells[i] = ReadU32(pView + 8 + 4 * i);
  return nCount;
}
