// Any block another process may write: the image found must lie inside the view.
#include <cstdlib>

#include "engine/resources/ad_image_block.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  AdImage image;
  if (LocateAdImage(pData, nSize, image)) {
    if (image.pBytes < pData || image.nSize == 0 || image.pBytes + image.nSize > pData + nSize)
      std::abort();
    volatile uint8_t nLast = image.pBytes[image.nSize - 1];
    (void)nLast;
  }
  uint32_t arrCells[AD_BLOCK_MAX_CELLS];
  if (ReadAdBlockCells(pData, nSize, arrCells) > AD_BLOCK_MAX_CELLS)
    std::abort();
  return 0;
}
