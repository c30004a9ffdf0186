/*
 * Converts lobby message bodies between raw bytes and structs or text. Decoders check the length
 * or the terminators before reading fields, and report a bad body as an empty optional or, for a
 * game result, as a terminated game. Encoders write the same layouts, so field order and offsets
 * must change on both sides together.
 */
#include "engine/netplay/lobby_bodies.h"

#include <algorithm>
#include <cstring>

#include "engine/netplay/seat_coding.h"

std::optional<uint32_t> DecodeU32Body(ByteSpan body) {
  if (body.size() != 4) return std::nullopt;
  return ReadU32(body.data());
}

// The text ends at the first zero byte or at nMax, whichever comes first, so a field filled to the
// end needs no terminator.
static std::string BoundedText(ByteSpan bytes, size_t nMax) {
  const size_t nLimit = std::min(bytes.size(), nMax);
  const auto itEnd = std::find(bytes.begin(), bytes.begin() + nLimit, uint8_t{0});
  return std::string(bytes.begin(), itEnd);
}

std::optional<NewGameCommand> DecodeNewGame(ByteSpan body) {
  // The first mover picks who moves first in this client's numbering: only 0 or 1 mean one.
  if (body.size() < NEW_GAME_BODY_SIZE || body[20] > 1) return std::nullopt;
  NewGameCommand out;
  out.strOpponentName = BoundedText(body.first(NEW_GAME_NAME_SIZE), NEW_GAME_NAME_SIZE);
  out.nOpponentRating = ReadU32(&body[16]);
  out.nFirstShooter = body[20];
  out.nTournamentLevel = ReadU32(&body[24]);
  out.nGameId = ReadU32(&body[28]);
  for (size_t i = 0; i < NUM_SHARED_SEEDS; ++i) out.arrSeeds[i] = ReadU32(&body[32 + 4 * i]);
  return out;
}

GameResultBody DecodeGameResult(ByteSpan body) {
  if (body.size() != GAME_RESULT_BODY_SIZE) return {SEAT_NONE, REASON_TERMINATED, 0, 0, 0};
  return {ReadU32(&body[0]), ReadU32(&body[4]), ReadU32(&body[8]), ReadU32(&body[12]),
          ReadU32(&body[16])};
}

std::string DecodeTournamentText(ByteSpan body) { return BoundedText(body, MAX_TOURNAMENT_TEXT); }

// Expects an optional kind byte, the name, a zero, the text and a zero. Both zeros must lie within
// the first nMaxBody bytes, otherwise nothing is returned.
std::optional<ChatBody> DecodeChat(ByteSpan body, size_t nMaxBody) {
  body = body.first(std::min(body.size(), nMaxBody));
  const auto itNameEnd = std::find(body.begin(), body.end(), uint8_t{0});
  if (itNameEnd == body.end()) return std::nullopt;
  const auto itTextEnd = std::find(itNameEnd + 1, body.end(), uint8_t{0});
  if (itTextEnd == body.end()) return std::nullopt;
  ChatBody chat;
  auto itName = body.begin();
  // Only a leading control byte is the kind; later ones are dropped from the name. The bytes 2,
  // 'A', 7, 'n' give kind 2 and the name "An".
  if (itName != itNameEnd && *itName >= 1 && *itName <= 31) chat.nKind = *itName++;
  for (; itName != itNameEnd; ++itName)
    if (*itName >= 32) chat.strName += char(*itName);
  chat.strText.assign(itNameEnd + 1, itTextEnd);
  return chat;
}

std::string ChatLineOf(const ChatBody& chat) {
  // Kinds 2 and 3 stay in front of the line as a single byte, while other kinds leave no trace in
  // it.
  const bool bMark = chat.nKind == 2 || chat.nKind == 3;
  return (bMark ? std::string(1, char(chat.nKind)) : "") + chat.strName + ": " + chat.strText;
}

Bytes EncodeU32Body(uint32_t nValue) {
  Bytes vecOut;
  AppendU32(vecOut, nValue);
  return vecOut;
}

Bytes EncodeU32Array(const std::vector<uint32_t>& vecWords) {
  Bytes vecOut;
  for (uint32_t nWord : vecWords) AppendU32(vecOut, nWord);
  return vecOut;
}

Bytes EncodeGameResult(uint32_t nReason, uint32_t nWinner, uint8_t nFirstShooter) {
  return EncodeGameResultNotice({EncodeSeat(nWinner, nFirstShooter), nReason, 0, 0, 0});
}

Bytes EncodeGameResultNotice(const GameResultBody& body) {
  Bytes vecOut;
  // This order has to match the offsets 0 to 16 that DecodeGameResult reads.
  for (uint32_t n : {body.nWinner, body.nReason, body.nNextGameOffer, body.nNextGameStake,
                     body.nNextDoubleState})
    AppendU32(vecOut, n);
  return vecOut;
}

Bytes EncodeChat(const std::string& strName, const std::string& strText, uint8_t nKind) {
  Bytes vecOut;
  // A kind of 0 is left out, as its byte would end the name at once.
  if (nKind >= 1 && nKind <= 31) vecOut.push_back(nKind);
  vecOut.insert(vecOut.end(), strName.begin(), strName.end());
  vecOut.push_back(0);
  vecOut.insert(vecOut.end(), strText.begin(), strText.end());
  vecOut.push_back(0);
  return vecOut;
}

Bytes EncodeNewGame(const NewGameCommand& body) {
  Bytes vecOut(NEW_GAME_BODY_SIZE, 0);
  // At most one byte less than the field is copied, so the zero fill always terminates the name.
  std::memcpy(vecOut.data(), body.strOpponentName.data(),
              std::min(body.strOpponentName.size(), NEW_GAME_NAME_SIZE - 1));
  auto put = [&](size_t nAt, uint32_t n) {
    // The low byte goes first: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) vecOut[nAt + i] = static_cast<uint8_t>(n >> (8 * i));
  };
  put(16, body.nOpponentRating);
  vecOut[20] = body.nFirstShooter;
  put(24, body.nTournamentLevel);
  put(28, body.nGameId);
  for (size_t i = 0; i < NUM_SHARED_SEEDS; ++i) put(32 + 4 * i, body.arrSeeds[i]);
  return vecOut;
}
