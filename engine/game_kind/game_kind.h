// What a game kind means to the engine: its game library, the room it is played in, the
// mouse bindings, the camera's limits and the splash picture. The engine holds no kind
// numbers: each client keeps one table of the kinds it plays (Tabulon's is
// tabulon/app/game_kinds.cpp), hands it to the resource library and hands the row of the
// kind it starts to the room, the camera and the render system.
#pragma once

#include <cstdint>
#include <vector>

// The hall's furnishing: the board games' room, or backgammon's with its own objects.
enum RoomVariant : uint8_t { ROOM_BOARD_GAMES, ROOM_BACKGAMMON };
// Backgammon plays with the right button, so Ctrl orbits there instead.
enum MouseBindingSet : uint8_t { BINDINGS_BOARD_GAMES, BINDINGS_BACKGAMMON };
// Backgammon's table stands lower and nearer, and the camera starts closer to it.
enum CameraLimitSet : uint8_t { LIMITS_BOARD_GAMES, LIMITS_BACKGAMMON };
enum SplashPicture : uint8_t { SPLASH_BOARD_GAMES, SPLASH_BACKGAMMON };

struct GameKindMeaning {
  uint32_t nKind = 0;
  // The kind's game library: a builder path that names szFolder belongs to szFile. Null
  // for a kind without one. The texts are the table's own literals.
  const char* szFolder = nullptr;
  const char* szFile = nullptr;
  RoomVariant eRoom = ROOM_BOARD_GAMES;
  MouseBindingSet eBindings = BINDINGS_BOARD_GAMES;
  CameraLimitSet eLimits = LIMITS_BOARD_GAMES;
  SplashPicture eSplash = SPLASH_BOARD_GAMES;
};

using GameKindTable = std::vector<GameKindMeaning>;

// The row of nKind; a kind the table does not hold means what a board game means, with no
// game library of its own.
GameKindMeaning FindGameKind(const GameKindTable& table, uint32_t nKind);
