#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Bodies of the lobby's game commands that carry more than one word. They come from outside
// the process: every read stays inside the body.

// NETID_NEW_GAME, 128 bytes, little-endian: +0 opponent's name (16 bytes, NUL-terminated),
// +16 u32 opponent's rating, +20 u8 first mover, +21 3 bytes unused, +24 u32 tournament
// level, +28 u32 seed (the game id), +32 24 x u32 shared seeds.
struct NewGameBody {
  static constexpr size_t SIZE = 128;
  static constexpr size_t NUM_SEEDS = 24;

  std::string strOpponentName;
  int32_t nOpponentRating = 0;
  int32_t nFirstShooter = 0;
  int32_t nTournamentLevel = 0;
  uint32_t nSeed = 0;
  std::array<uint32_t, NUM_SEEDS> arrSeeds{};
};

// None for a body shorter than 128 bytes or with a first mover other than 0 or 1; the
// first 128 bytes of a longer body count.
std::optional<NewGameBody> ReadNewGameBody(std::span<const uint8_t> body);

// NETID_TOURNAMENT_END: the text up to its first NUL, at most 256 characters;
// "Tournament finished." when the command has no body.
std::string ReadTournamentText(std::span<const uint8_t> body);
