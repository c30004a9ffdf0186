// The ad-cell list: which ad cells a room may show, in the shared memory the lobby
// creates under AD_CELL_LIST_NAME before it starts a client, and the client's ad link
// reads. Layout, little-endian: u32 count, then count records {u32 id, u16 group, u16 kind}.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct AdCellInfo {
  uint32_t nCellId = 0;
  uint16_t nGroup = 0;
  uint16_t nKind = 0;
};

constexpr const char* AD_CELL_LIST_NAME = "C51030BB-2121-40df-A651-C15DB1223D45";
constexpr size_t AD_CELL_RECORD_SIZE = 8;

// Records that do not lie wholly inside the nSize bytes are not read: the count comes
// from another process.
std::vector<AdCellInfo> ParseAdCellList(const uint8_t* pBytes, size_t nSize);

std::vector<uint8_t> EncodeAdCellList(const std::vector<AdCellInfo>& arrCells);
