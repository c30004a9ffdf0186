#pragma once
// The result that a solo client sends to the lobby at the end of a game, and the lobby's
// notice of the same shape: NETID_GAME_RESULT (138), 20 bytes, little-endian, no side
// coding:
//   offset 0   int32   value (the action client's score, the card client's total)
//   offset 4   uint32  GameOverReason
//   offset 8   3 x uint32 extra words, zero when sent, passed on unchanged when received
#include <array>
#include <cstddef>
#include <cstdint>

constexpr uint32_t NETID_LOBBY_STATE = 2;
constexpr uint32_t NETID_GAME_RESULT = 138;

enum GameOverReason : uint32_t {
  GAME_OVER_FINISHED = 0,
  GAME_OVER_RESIGNED = 1,
  GAME_OVER_TIMEOUT = 2,
  GAME_OVER_DISCONNECTED = 3,
  GAME_OVER_TERMINATED = 7,
};

struct GameResultRecord {
  static constexpr size_t SIZE = 20;

  int32_t nValue = 0;
  uint32_t nReason = GAME_OVER_TERMINATED;
  uint32_t arrExtra[3] = {0, 0, 0};

  std::array<uint8_t, SIZE> Encode() const;
  // False, leaving the record alone, when fewer than 20 bytes arrived.
  bool Decode(const uint8_t* pData, size_t nSize);
};
