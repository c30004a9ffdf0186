// Bodies of the lobby commands: their layouts, the size rules a received body must meet,
// and the builders of the bodies this client sends. All integers are little-endian.
//
//   u32 bodies (LOBBY_STATE, NEXT_GAME, DOUBLE_STATE, DRAW_STATE)  exactly 4 bytes
//   NETID_NEW_GAME      128 bytes: +0 name[16] +16 u32 rating +20 u8 first mover
//                       +21 3 unused +24 u32 tournament level +28 u32 game id +32 u32[24] seeds
//   NETID_GAME_RESULT   20 bytes: u32 winner (seat-coded), reason, next-game offer,
//                       next-game stake, doubling state of the next game
//   NETID_TOURNAMENT_END text up to its NUL, or none
//   NETID_CHAT          name NUL text NUL (an optional kind byte 1..31 leads the name),
//                       read within its first MAX_CHAT_BODY bytes
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/little_endian.h"

using ByteSpan = std::span<const uint8_t>;
using Bytes = std::vector<uint8_t>;

inline constexpr size_t NEW_GAME_BODY_SIZE = 128;
inline constexpr size_t GAME_RESULT_BODY_SIZE = 20;
inline constexpr size_t NUM_SHARED_SEEDS = 24;
inline constexpr size_t MAX_TOURNAMENT_TEXT = 256;
inline constexpr size_t NEW_GAME_NAME_SIZE = 16;
// A sent line is at most a name and two rows of the edit box; more is not a chat line.
inline constexpr size_t MAX_CHAT_BODY = 512;

inline constexpr uint32_t REASON_RESIGNED = 1;
inline constexpr uint32_t REASON_TERMINATED = 7;

struct NewGameCommand {
  std::string strOpponentName;
  uint32_t nOpponentRating = 0;
  uint8_t nFirstShooter = 0;
  uint32_t nTournamentLevel = 0;
  uint32_t nGameId = 0;
  std::array<uint32_t, NUM_SHARED_SEEDS> arrSeeds{};
};

struct ChatBody {
  uint8_t nKind = 0;  // 0, or the sender's mark 1..31
  std::string strName;
  std::string strText;
};

struct GameResultBody {
  uint32_t nWinner = 0;  // still seat-coded
  uint32_t nReason = 0;
  uint32_t nNextGameOffer = 0;
  uint32_t nNextGameStake = 0;
  uint32_t nNextDoubleState = 0;
};

std::optional<uint32_t> DecodeU32Body(ByteSpan body);
// Nothing for a body shorter than 128 bytes or a first mover other than 0 or 1; the first
// 128 bytes of a longer body count.
std::optional<NewGameCommand> DecodeNewGame(ByteSpan body);
// Any size but 20 reads as a termination without a winner.
GameResultBody DecodeGameResult(ByteSpan body);
std::string DecodeTournamentText(ByteSpan body);
// Nothing when either NUL lies outside the body's first nMaxBody bytes. A leading byte
// 1..31 is the kind, kept apart; control bytes in the name are dropped.
std::optional<ChatBody> DecodeChat(ByteSpan body, size_t nMaxBody = MAX_CHAT_BODY);
// The line the chat shows, "name: text", behind the sender's mark when it is one a
// receiver acts on (2 locked, 3 watching). Mark 1 would make the receiving pane send the
// player's draft in the player's name, so it and every other mark are dropped.
std::string ChatLineOf(const ChatBody& chat);

Bytes EncodeU32Body(uint32_t nValue);
Bytes EncodeU32Array(const std::vector<uint32_t>& vecWords);
Bytes EncodeGameResult(uint32_t nReason, uint32_t nWinner, uint8_t nFirstShooter);
Bytes EncodeChat(const std::string& strName, const std::string& strText, uint8_t nKind);
Bytes EncodeNewGame(const NewGameCommand& body);
Bytes EncodeGameResultNotice(const GameResultBody& body);
