/*
 * The encoding is pinned to literal bytes, then a round trip and the refusal of short or null
 * input are checked.
 */
#include "engine/session_core/game_result_record.h"

#include <gtest/gtest.h>

namespace {

TEST(GameResultRecord, EncodesTwentyLittleEndianBytes) {
  GameResultRecord record;
  record.nValue = 12345;
  record.nReason = GAME_OVER_FINISHED;
  // 12345 is 0x3039, so 0x39 comes first.
  const std::array<uint8_t, 20> arrExpected = {0x39, 0x30, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0,    0,    0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(record.Encode(), arrExpected);

  record.nValue = -2;
  record.nReason = GAME_OVER_TIMEOUT;
  record.arrExtra[2] = 0x01020304;
  // -2 is 0xFFFFFFFE in two's complement, and the last extra word starts at offset 16.
  const std::array<uint8_t, 20> arrNegative = {0xFE, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0,
                                               0,    0,    0,    0,    0, 0, 4, 3, 2, 1};
  EXPECT_EQ(record.Encode(), arrNegative);
}

TEST(GameResultRecord, DecodesWhatItEncodesAndRefusesShortBodies) {
  GameResultRecord record;
  record.nValue = -7;
  // No enumerator has the value 5; the plain integer field must carry it unchanged.
  record.nReason = 5;
  record.arrExtra[0] = 9, record.arrExtra[1] = 0xFFFFFFFF;
  const auto arrBytes = record.Encode();
  GameResultRecord decoded;
  ASSERT_TRUE(decoded.Decode(arrBytes.data(), arrBytes.size()));
  EXPECT_EQ(decoded.Encode(), arrBytes);
  GameResultRecord untouched;
  EXPECT_FALSE(untouched.Decode(arrBytes.data(), 19));
  EXPECT_FALSE(untouched.Decode(nullptr, 20));
  // The default reason is still there, so the refused calls wrote nothing to it.
  EXPECT_EQ(untouched.nReason, GAME_OVER_TERMINATED);
}

}  // namespace
