/*
 * Checks both directions of the seat coding against tables of value, own first-mover byte and
 * expected result, then sends values through both functions as two clients would.
 */
#include "engine/netplay/seat_coding.h"

#include <gtest/gtest.h>

struct SeatCase {
  uint32_t nValue;
  uint8_t nFirst;
  uint32_t nExpected;
};

TEST(SeatCoding, EncodeTagsTheSendersFirstMover) {
  // First mover 1 sets bit 31, so 16 becomes 0x80000010; 255 and -1 stay untagged.
  const SeatCase arrCases[] = {
      {1, 1, 0x80000001}, {0, 1, 0x80000000},          {1, 0, 1},     {16, 1, 0x80000010},
      {255, 1, 255},      {0xFFFFFFFF, 1, 0xFFFFFFFF}, {255, 0, 255},
  };
  for (const SeatCase& c : arrCases)
    EXPECT_EQ(EncodeSeat(c.nValue, c.nFirst), c.nExpected) << c.nValue << "/" << int(c.nFirst);
}

TEST(SeatCoding, DecodeFlipsSideWhenFirstMoverDiffers) {
  const SeatCase arrCases[] = {
      {0x80000001, 0, 0}, {0x80000001, 1, 1}, {0x00000000, 1, 1},          {0x00000000, 0, 0},
      {255, 0, 255},      {255, 1, 255},      {0xFFFFFFFF, 0, 0xFFFFFFFF},
  };
  for (const SeatCase& c : arrCases)
    EXPECT_EQ(DecodeSeat(c.nValue, c.nFirst), c.nExpected) << std::hex << c.nValue;
}

TEST(SeatCoding, OwnOfferArrivesAsReceivedOfferAtTheOtherClient) {
  // The two clients of one game always hold opposite first-mover bytes.
  for (uint8_t nSender : {0, 1}) {
    const uint8_t nReceiver = 1 - nSender;
    // With sender 1 and receiver 0, 16 travels as 0x80000010; the first movers differ, so bit 0 is
    // flipped and 17 comes out.
    EXPECT_EQ(DecodeSeat(EncodeSeat(16, nSender), nReceiver), 17u);
    EXPECT_EQ(DecodeSeat(EncodeSeat(0, nSender), nReceiver), 1u);
    EXPECT_EQ(DecodeSeat(EncodeSeat(1, nSender), nReceiver), 0u);
  }
}
