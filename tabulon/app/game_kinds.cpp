#include "tabulon/app/game_kinds.h"

#include "tabulon/board/board_types.h"

const std::vector<GameKindLibrary>& TabulonGameKinds() {
  static const std::vector<GameKindLibrary> s_arrKinds = {
      {GAME_TYPE_CHESS, "BoardGames", "resources2.dat"},
      {GAME_TYPE_CHECKERS, "BoardGames", "resources2.dat"},
      {GAME_TYPE_HALMA, "BoardGames", "resources2.dat"},
      {GAME_TYPE_BACKGAMMON, "Backgammon", "resources8.dat"},
      {GAME_TYPE_GO, "BoardGames", "resources2.dat"},
      {GAME_TYPE_REVERSI, "BoardGames", "resources2.dat"},
      {GAME_TYPE_GOMOKU, "BoardGames", "resources2.dat"},
  };
  return s_arrKinds;
}
