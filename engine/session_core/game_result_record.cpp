#include "engine/session_core/game_result_record.h"

namespace {

void PutWord(uint8_t* p, uint32_t n) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(n >> (8 * i));
}

uint32_t GetWord(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

}  // namespace

std::array<uint8_t, GameResultRecord::SIZE> GameResultRecord::Encode() const {
  std::array<uint8_t, SIZE> arrBytes{};
  PutWord(&arrBytes[0], static_cast<uint32_t>(nValue));
  PutWord(&arrBytes[4], nReason);
  for (int i = 0; i < 3; ++i) PutWord(&arrBytes[8 + 4 * i], arrExtra[i]);
  return arrBytes;
}

bool GameResultRecord::Decode(const uint8_t* pData, size_t nSize) {
  if (!pData || nSize < SIZE) return false;
  nValue = static_cast<int32_t>(GetWord(pData));
  nReason = GetWord(pData + 4);
  for (int i = 0; i < 3; ++i) arrExtra[i] = GetWord(pData + 8 + 4 * i);
  return true;
}
