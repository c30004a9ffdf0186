#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The 32-bit hash under which every named object of the renderer is registered.
// For each byte: h = rotl(h, 8) + the byte read as a SIGNED char, so bytes from
// 0x80 up subtract. Case-sensitive; a null name hashes to 0. Two names with the
// same hash cannot both be registered in a cache, so names must differ in hash.
//
//   uint32_t nHash = NameHash("txtr_room_floor");
//   uint32_t nSame = NameHash::OfString(strName);
class NameHash {
 public:
  constexpr explicit NameHash(const char* szName) : m_nValue(OfNullTerminated(szName)) {}
  constexpr operator uint32_t() const { return m_nValue; }

  static constexpr uint32_t OfString(std::string_view str) {
    uint32_t nHash = 0;
    for (char ch : str) nHash = Step(nHash, ch);
    return nHash;
  }

 private:
  static constexpr uint32_t Step(uint32_t nHash, char ch) {
    return std::rotl(nHash, 8) +
           static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(ch)));
  }
  static constexpr uint32_t OfNullTerminated(const char* szName) {
    uint32_t nHash = 0;
    for (; szName && *szName; ++szName) nHash = Step(nHash, *szName);
    return nHash;
  }

  uint32_t m_nValue;
};

static_assert(NameHash("abc") == 0x00616263u);
static_assert(NameHash("abcde") == 0x626364C6u);
