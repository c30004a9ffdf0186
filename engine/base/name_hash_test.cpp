#include "engine/base/name_hash.h"

#include <gtest/gtest.h>

#include <string>

TEST(NameHash, GivesTheReferenceValues) {
  struct Case {
    const char* szName;
    uint32_t nHash;
  };
  const Case arrCases[] = {
      {"", 0u},
      {"a", 0x61u},
      {"abc", 0x00616263u},
      {"abcd", 0x61626364u},
      {"abcde", 0x626364C6u},  // 'a' rotated round to the low byte and added to
      {"\x80", 0xFFFFFF80u},   // a byte of 0x80 or more counts as negative
      {"a\xFF", 0x000060FFu},
      {"\xE9t\xE9", 0xFFEA73E8u},
  };
  for (const Case& c : arrCases) {
    EXPECT_EQ(uint32_t(NameHash(c.szName)), c.nHash) << c.szName;
    EXPECT_EQ(NameHash::OfString(c.szName), c.nHash) << c.szName;
  }
}

TEST(NameHash, NullNameHashesToZero) { EXPECT_EQ(uint32_t(NameHash(nullptr)), 0u); }

TEST(NameHash, IsCaseSensitive) {
  EXPECT_NE(uint32_t(NameHash("txtr_Cue1")), uint32_t(NameHash("txtr_cue1")));
}

TEST(NameHash, OfStringStopsAtTheStringsLengthNotAtItsFirstNul) {
  // A C string ends at its NUL; a string's characters are all hashed.
  const std::string strWithNul("ab\0c", 4);
  EXPECT_EQ(uint32_t(NameHash(strWithNul.c_str())), NameHash::OfString("ab"));
  EXPECT_EQ(NameHash::OfString(strWithNul), 0x61620063u);
}
