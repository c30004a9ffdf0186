/*
 * Checks FindGameKind with a small table of two kinds: a listed kind gives its own row, and an
 * unlisted one gives the board-game defaults.
 */
#include "engine/game_kind/game_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two kinds as a client's table has them: one plays in the board games' room, one in its own.
const GameKindTable TABLE = {
    {1, "BoardGames", "resources2.dat"},
    {2, "Backgammon", "resources8.dat", ROOM_BACKGAMMON, BINDINGS_BACKGAMMON, LIMITS_BACKGAMMON,
     SPLASH_BACKGAMMON},
};

TEST(GameKind, AKindMeansItsRowAndAnUnknownKindMeansABoardGameWithoutALibrary) {
  GameKindMeaning backgammon = FindGameKind(TABLE, 2);
  EXPECT_EQ(std::string(backgammon.szFile), "resources8.dat");
  EXPECT_EQ(backgammon.eRoom, ROOM_BACKGAMMON);
  EXPECT_EQ(backgammon.eBindings, BINDINGS_BACKGAMMON);
  EXPECT_EQ(backgammon.eLimits, LIMITS_BACKGAMMON);
  EXPECT_EQ(backgammon.eSplash, SPLASH_BACKGAMMON);
  // This row names only its number and library, so the room comes from the member's default.
  EXPECT_EQ(FindGameKind(TABLE, 1).eRoom, ROOM_BOARD_GAMES);

  // The empty table is tried too: a client without any kinds must get the same defaults as one
  // that lacks just this kind.
  for (const GameKindTable& table : {TABLE, GameKindTable{}}) {
    GameKindMeaning unknown = FindGameKind(table, 7);
    // The result carries the number asked for, not the default 0.
    EXPECT_EQ(unknown.nKind, 7u);
    EXPECT_EQ(unknown.szFile, nullptr);
    EXPECT_EQ(unknown.eRoom, ROOM_BOARD_GAMES);
    EXPECT_EQ(unknown.eBindings, BINDINGS_BOARD_GAMES);
    EXPECT_EQ(unknown.eLimits, LIMITS_BOARD_GAMES);
    EXPECT_EQ(unknown.eSplash, SPLASH_BOARD_GAMES);
  }
}

}  // namespace
