/*
 * Each field is written and read at its own byte offset, so the struct's memory layout never
 * reaches the wire.
 */
#include "engine/session_core/game_result_record.h"

#include "engine/base/little_endian.h"

std::array<uint8_t, GameResultRecord::SIZE> GameResultRecord::Encode() const {
  std::array<uint8_t, SIZE> arrBytes{};
  WriteU32(&arrBytes[0], static_cast<uint32_t>(nValue));
  WriteU32(&arrBytes[4], nReason);
  for (int i = 0; i < 3; ++i) WriteU32(&arrBytes[8 + 4 * i], arrExtra[i]);
  return arrBytes;
}

bool GameResultRecord::Decode(const uint8_t* pData, size_t nSize) {
  // The check precedes every write, so a refusal changes nothing; bytes beyond the first 20 are
  // ignored.
  if (!pData || nSize < SIZE) return false;
  nValue = static_cast<int32_t>(ReadU32(pData));
  nReason = ReadU32(pData + 4);
  for (int i = 0; i < 3; ++i) arrExtra[i] = ReadU32(pData + 8 + 4 * i);
  return true;
}
