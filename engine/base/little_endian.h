// Little-endian words, as every record the clients share with the lobby and the ad
// service stores them (lobby bodies, the ad-cell list, ad blocks, the game result record),
// whatever the byte order of the machine that builds the program.
#pragma once

#include <cstdint>
#include <vector>

inline uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

inline uint32_t ReadU32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

inline void WriteU32(uint8_t* p, uint32_t nValue) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(nValue >> (8 * i));
}

inline void AppendU32(std::vector<uint8_t>& vecOut, uint32_t nValue) {
  uint8_t arrWord[4];
  WriteU32(arrWord, nValue);
  vecOut.insert(vecOut.end(), arrWord, arrWord + 4);
}
