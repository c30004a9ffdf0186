#include "tabulon/app/game_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tabulon/board/board_types.h"

namespace {

TEST(TabulonGameKinds, BackgammonHasItsOwnLibraryAndTheOtherBoardGamesShareOne) {
  std::set<uint32_t> setKinds;
  for (const GameKindLibrary& row : TabulonGameKinds()) {
    EXPECT_TRUE(setKinds.insert(row.nKind).second) << "kind " << row.nKind << " twice";
    bool bBackgammon = row.nKind == GAME_TYPE_BACKGAMMON;
    EXPECT_EQ(std::string(row.szFolder), bBackgammon ? "Backgammon" : "BoardGames");
    EXPECT_EQ(std::string(row.szFile), bBackgammon ? "resources8.dat" : "resources2.dat");
  }
  EXPECT_EQ(setKinds, (std::set<uint32_t>{GAME_TYPE_CHESS, GAME_TYPE_CHECKERS, GAME_TYPE_HALMA,
                                          GAME_TYPE_BACKGAMMON, GAME_TYPE_GO, GAME_TYPE_REVERSI,
                                          GAME_TYPE_GOMOKU}));
}

}  // namespace
