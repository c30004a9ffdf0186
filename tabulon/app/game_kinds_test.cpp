/*
 * Walks the table twice: once for the names and the set of kinds, once for the engine meanings
 * that most rows leave to defaults.
 */
#include "tabulon/app/game_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tabulon/board/board_types.h"

namespace {

TEST(TabulonGameKinds, BackgammonHasItsOwnLibraryAndTheOtherBoardGamesShareOne) {
  std::set<uint32_t> setKinds;
  for (const GameKindMeaning& row : TabulonGameKinds()) {
    // insert reports false for a kind already present. The set comparison below could not show a
    // repeated row, because a set keeps one copy.
    EXPECT_TRUE(setKinds.insert(row.nKind).second) << "kind " << row.nKind << " twice";
    bool bBackgammon = row.nKind == GAME_TYPE_BACKGAMMON;
    // Wrapping in std::string compares the text; two char pointers would compare addresses.
    EXPECT_EQ(std::string(row.szFolder), bBackgammon ? "Backgammon" : "BoardGames");
    EXPECT_EQ(std::string(row.szFile), bBackgammon ? "resources8.dat" : "resources2.dat");
  }
  // Fails on a missing kind and on an extra one, so a new row in the table needs its kind added
  // here.
  EXPECT_EQ(setKinds, (std::set<uint32_t>{GAME_TYPE_CHESS, GAME_TYPE_CHECKERS, GAME_TYPE_HALMA,
                                          GAME_TYPE_BACKGAMMON, GAME_TYPE_GO, GAME_TYPE_REVERSI,
                                          GAME_TYPE_GOMOKU}));
}

// Only backgammon's right button plays, its table stands lower and it shows its own room
// and splash; every other board game means the same to the engine.
TEST(TabulonGameKinds, BackgammonAloneHasItsOwnRoomBindingsLimitsAndSplash) {
  for (const GameKindMeaning& row : TabulonGameKinds()) {
    bool bBackgammon = row.nKind == GAME_TYPE_BACKGAMMON;
    EXPECT_EQ(row.eRoom, bBackgammon ? ROOM_BACKGAMMON : ROOM_BOARD_GAMES) << row.nKind;
    EXPECT_EQ(row.eBindings, bBackgammon ? BINDINGS_BACKGAMMON : BINDINGS_BOARD_GAMES) << row.nKind;
    EXPECT_EQ(row.eLimits, bBackgammon ? LIMITS_BACKGAMMON : LIMITS_BOARD_GAMES) << row.nKind;
    EXPECT_EQ(row.eSplash, bBackgammon ? SPLASH_BACKGAMMON : SPLASH_BOARD_GAMES) << row.nKind;
  }
}

}  // namespace
