/*
 * Converts the ad-cell list between its byte layout and a vector of records, holding no state.
 */
#include "engine/adblock/ad_cell_list.h"

#include <algorithm>

#include "engine/base/little_endian.h"

std::vector<AdCellInfo> ParseAdCellList(const uint8_t* pBytes, size_t nSize) {
  std::vector<AdCellInfo> arrCells;
  if (!pBytes || nSize < 4) return arrCells;
  // The smaller of the claimed and the fitting count wins: 20 bytes hold (20 - 4) / 8 = 2 records,
  // even if the count says 1000.
  uint64_t nCount = std::min<uint64_t>(ReadU32(pBytes), (nSize - 4) / AD_CELL_RECORD_SIZE);
  for (uint64_t i = 0; i < nCount; ++i) {
    const uint8_t* p = pBytes + 4 + i * AD_CELL_RECORD_SIZE;
    arrCells.push_back({ReadU32(p), ReadU16(p + 4), ReadU16(p + 6)});
  }
  return arrCells;
}

std::vector<uint8_t> EncodeAdCellList(const std::vector<AdCellInfo>& arrCells) {
  std::vector<uint8_t> arrBytes;
  AppendU32(arrBytes, static_cast<uint32_t>(arrCells.size()));
  for (const AdCellInfo& cell : arrCells) {
    AppendU32(arrBytes, cell.nCellId);
    // The kind sits in the high half so that the group's bytes come first: group 2 and kind 1 give
    // 0x00010002.
    AppendU32(arrBytes, static_cast<uint32_t>(cell.nGroup) | static_cast<uint32_t>(cell.nKind)
                                                                 << 16);
  }
  return arrBytes;
}
