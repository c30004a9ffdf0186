// Seat coding of side numbers and offer states on the lobby link (board games).
//
// Each client numbers its own seat as side 0; its first-mover byte says which side moves
// first in its own numbering, so the two clients of one game hold opposite values. A value
// travels as v | (first << 31); the receiver clears bit 31 and flips bit 0 when that bit
// differs from its own first mover. Side 1 of the sender thus arrives as side 0 of the
// receiver, and an own offer (16) arrives as a received offer (17). -1 (none, accepted)
// and 255 (draw, refused) mean the same to both clients and pass unchanged.
#pragma once

#include <cstdint>

inline constexpr uint32_t SEAT_NONE = 0xFFFFFFFF;
inline constexpr uint32_t SEAT_DRAW = 255;
inline constexpr uint32_t SEAT_SENDER_BIT = 0x80000000;

constexpr uint32_t EncodeSeat(uint32_t nValue, uint8_t nFirstShooter) {
  if (nValue == SEAT_NONE || nValue == SEAT_DRAW) return nValue;
  return nValue | (static_cast<uint32_t>(nFirstShooter & 1) << 31);
}

constexpr uint32_t DecodeSeat(uint32_t nValue, uint8_t nFirstShooter) {
  if (nValue == SEAT_NONE || nValue == SEAT_DRAW) return nValue;
  const uint32_t nSenderFirst = nValue >> 31;
  uint32_t nPlain = nValue & ~SEAT_SENDER_BIT;
  if (nSenderFirst != static_cast<uint32_t>(nFirstShooter & 1)) nPlain ^= 1;
  return nPlain;
}
