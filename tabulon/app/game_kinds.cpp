/*
 * Builds the table on the first call and hands that same object to every caller.
 */
#include "tabulon/app/game_kinds.h"

#include "tabulon/board/board_types.h"

const GameKindTable& TabulonGameKinds() {
  // Being static, it outlives the call, so the returned reference stays valid. Rows that stop
  // after the library leave the other fields at their defaults.
  static const GameKindTable s_arrKinds = {
      {GAME_TYPE_CHESS, "BoardGames", "resources2.dat"},
      {GAME_TYPE_CHECKERS, "BoardGames", "resources2.dat"},
      {GAME_TYPE_HALMA, "BoardGames", "resources2.dat"},
      {GAME_TYPE_BACKGAMMON, "Backgammon", "resources8.dat", ROOM_BACKGAMMON, BINDINGS_BACKGAMMON,
       LIMITS_BACKGAMMON, SPLASH_BACKGAMMON},
      {GAME_TYPE_GO, "BoardGames", "resources2.dat"},
      {GAME_TYPE_REVERSI, "BoardGames", "resources2.dat"},
      {GAME_TYPE_GOMOKU, "BoardGames", "resources2.dat"},
  };
  return s_arrKinds;
}
