#pragma once

// Each client numbers its own seat as side 0, so a side number sent to the lobby carries
// the sender's first-mover bit in bit 31; the receiver flips bit 0 when that bit differs
// from its own. An offer state 16 (own offer) so arrives as 17 (the opponent's offer).
// -1 and 255 pass unchanged both ways.

#include <cstdint>

constexpr uint32_t EncodeSeat(uint32_t nValue, uint32_t nFirstMover) {
  if (nValue == 0xFFFFFFFFu || nValue == 255) return nValue;
  return nValue | ((nFirstMover & 1u) << 31);
}

constexpr uint32_t DecodeSeat(uint32_t nValue, uint32_t nFirstMover) {
  if (nValue == 0xFFFFFFFFu || nValue == 255) return nValue;
  const uint32_t nSide = nValue & 0x7FFFFFFFu;
  return (nValue >> 31) != (nFirstMover & 1u) ? nSide ^ 1u : nSide;
}
