/*
 * Checks the decoding of the new game and tournament end bodies. NewGameBytes builds one valid
 * body, and the refusal and name tests each spoil a copy of it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tabulon/match/lobby_bodies.h"

namespace {

std::vector<uint8_t> NewGameBytes() {
  std::vector<uint8_t> bytes(128, 0);
  const char szName[] = "Opponent";
  // The NUL is left out of the copy; the zero fill supplies it.
  std::copy(szName, szName + sizeof(szName) - 1, bytes.begin());
  auto put = [&](size_t nOffset, uint32_t nValue) {
    // Lowest byte first: 1875 is 0x753, so bytes 16 to 19 become 53 07 00 00 in hex.
    for (int i = 0; i < 4; ++i) bytes[nOffset + i] = static_cast<uint8_t>(nValue >> (8 * i));
  };
  put(16, 1875);
  bytes[20] = 1;
  put(24, 3);
  put(28, 0xDEADBEEF);
  for (uint32_t i = 0; i < 24; ++i) put(32 + 4 * i, 100 + i);
  return bytes;
}

TEST(NewGameBody, ReadsEveryField) {
  const auto game = ReadNewGameBody(NewGameBytes());
  ASSERT_TRUE(game);
  EXPECT_EQ(game->strOpponentName, "Opponent");
  EXPECT_EQ(game->nOpponentRating, 1875);
  EXPECT_EQ(game->nFirstShooter, 1);
  EXPECT_EQ(game->nTournamentLevel, 3);
  EXPECT_EQ(game->nSeed, 0xDEADBEEFu);
  EXPECT_EQ(game->arrSeeds[0], 100u);
  EXPECT_EQ(game->arrSeeds[23], 123u);
}

TEST(NewGameBody, RefusesWhatCannotBeRead) {
  auto bytes = NewGameBytes();
  EXPECT_FALSE(ReadNewGameBody(std::span(bytes).first(127)));
  bytes[20] = 2;  // a first mover is a side, 0 or 1
  EXPECT_FALSE(ReadNewGameBody(bytes));
}

TEST(NewGameBody, NameWithoutNulStopsAtItsField) {
  auto bytes = NewGameBytes();
  std::fill(bytes.begin(), bytes.begin() + 16, uint8_t{'x'});
  // The rating's bytes follow directly, so reading on past the field would lengthen the name.
  EXPECT_EQ(ReadNewGameBody(bytes)->strOpponentName, std::string(16, 'x'));
}

TEST(TournamentText, TakesTheTextUpToItsNulWithinTheBody) {
  const struct {
    std::vector<uint8_t> body;
    std::string strText;
  } kCases[] = {
      {{}, "Tournament finished."},
      {{'W', 'o', 'n', 0, 'x'}, "Won"},
      {{'N', 'o', 'N', 'u', 'l'}, "NoNul"},
      {std::vector<uint8_t>(300, 'a'), std::string(256, 'a')},
  };
  // 300 letters are cut to 256, and a text without NUL ends with its body.
  for (const auto& c : kCases) EXPECT_EQ(ReadTournamentText(c.body), c.strText);
}

}  // namespace
