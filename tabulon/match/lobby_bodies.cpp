/*
 * Decodes two lobby commands from raw bytes into plain values. The size of the body is settled
 * before any offset is read, because ReadU32 and subspan check nothing themselves.
 */
#include "tabulon/match/lobby_bodies.h"

#include <algorithm>

namespace {

uint32_t ReadU32(std::span<const uint8_t> body, size_t nOffset) {
  return static_cast<uint32_t>(body[nOffset]) | static_cast<uint32_t>(body[nOffset + 1]) << 8 |
         static_cast<uint32_t>(body[nOffset + 2]) << 16 |
         static_cast<uint32_t>(body[nOffset + 3]) << 24;
}

std::string ReadText(std::span<const uint8_t> field) {
  // With no NUL the whole field is the text.
  const auto itEnd = std::find(field.begin(), field.end(), uint8_t{0});
  return std::string(field.begin(), itEnd);
}

}  // namespace

std::optional<NewGameBody> ReadNewGameBody(std::span<const uint8_t> body) {
  if (body.size() < NewGameBody::SIZE || body[20] > 1) return std::nullopt;
  NewGameBody game;
  game.strOpponentName = ReadText(body.subspan(0, 16));
  game.nOpponentRating = static_cast<int32_t>(ReadU32(body, 16));
  game.nFirstShooter = body[20];
  game.nTournamentLevel = static_cast<int32_t>(ReadU32(body, 24));
  game.nSeed = ReadU32(body, 28);
  // The last seed starts at 32 + 4 * 23 = 124 and ends with byte 127, the last one the size check
  // covers.
  for (size_t i = 0; i < NewGameBody::NUM_SEEDS; ++i) game.arrSeeds[i] = ReadU32(body, 32 + 4 * i);
  return game;
}

std::string ReadTournamentText(std::span<const uint8_t> body) {
  if (body.empty()) return "Tournament finished.";
  return ReadText(body.first(std::min<size_t>(body.size(), 256)));
}
