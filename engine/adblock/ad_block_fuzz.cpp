#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/adblock/ad_block.h"

// A block is whatever another process left in shared memory: decoding must stay inside it.
// What a reader takes from a block must be what the service would write: the same image
// and cells, encoded afresh, decode to the same view.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  AdBlockView view;
  if (DecodeAdBlock(pData, nSize, view) != ADBLOCK_OK) return 0;
  if (view.nIdCount > MAX_BLOCK_CELLS) std::abort();
  if (view.nContentSize > 0 &&
      (view.pContent < pData || view.pContent + view.nContentSize > pData + nSize))
    std::abort();
  // The service always lists a cell and refuses larger images.
  if (view.nIdCount == 0 || view.nContentSize > MAX_AD_CONTENT_SIZE) return 0;
  std::vector<uint8_t> arrBlock(AdBlockSize(view.nContentSize));
  if (!EncodeAdBlock(arrBlock.data(), arrBlock.size(), view.arrCellIds[0], view.pContent,
                     view.nContentSize))
    std::abort();
  for (uint32_t i = 1; i < view.nIdCount; ++i)
    if (!AddAdBlockCell(arrBlock.data(), view.arrCellIds[i])) std::abort();
  AdBlockView again;
  if (DecodeAdBlock(arrBlock.data(), arrBlock.size(), again) != ADBLOCK_OK) std::abort();
  if (again.nIdCount != view.nIdCount || again.nContentSize != view.nContentSize) std::abort();
  if (std::memcmp(again.arrCellIds, view.arrCellIds, view.nIdCount * sizeof(uint32_t)) != 0)
    std::abort();
  if (view.nContentSize > 0 && std::memcmp(again.pContent, view.pContent, view.nContentSize) != 0)
    std::abort();
  return 0;
}
