#include <cstring>

#include "engine/adblock/ad_block.h"

// A block is whatever another process left in shared memory: decoding must stay inside it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  AdBlockView view;
  if (DecodeAdBlock(pData, nSize, view) == ADBLOCK_OK) {
    volatile uint8_t nSum = 0;
    for (uint32_t i = 0; i < view.nContentSize; ++i) {
      nSum = nSum + view.pContent[i];
    }
  }
  return 0;
}
