/*
 * Builds the log line for one message as JSON text. MessageLine writes the outer fields and leaves
 * the body to DecodeBodyJson, which picks a decoder by message id. Text from a body passes through
 * JsonString, and a body that fails its decoder's check is written by Hex, so odd input still
 * gives a valid object. The functions share no state and add no newline; the caller ends the line.
 */
#include "tools/lobby/lobby_log.h"

#include <cstdio>

#include "engine/netplay/netplay_ids.h"

std::string JsonString(const std::string& strText) {
  std::string strOut = "\"";
  // The unsigned type matters: as a negative char, byte E9 would pass the c < 0x20 test and print
  // as ffffffe9.
  for (unsigned char c : strText) {
    if (c == '"' || c == '\\') {
      strOut += '\\';
      strOut += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char szEscape[8];
      std::snprintf(szEscape, sizeof(szEscape), "\\u%04x", c);
      strOut += szEscape;
    } else {
      strOut += static_cast<char>(c);
    }
  }
  return strOut + "\"";
}

const char* NetIdName(uint32_t nId) {
  switch (nId) {
    case NETID_EXIT_CODE:
      return "NETID_EXIT_CODE";
    case NETID_LOBBY_STATE:
      return "NETID_LOBBY_STATE";
    case NETID_NEXT_GAME:
      return "NETID_NEXT_GAME";
    case NETID_NEW_GAME:
      return "NETID_NEW_GAME";
    case NETID_TOURNAMENT_END:
      return "NETID_TOURNAMENT_END";
    case NETID_AD_STATS:
      return "NETID_AD_STATS";
    case NETID_GAME_DATA:
      return "NETID_GAME_DATA";
    case NETID_CHAT:
      return "NETID_CHAT";
    case NETID_GAME_RESULT:
      return "NETID_GAME_RESULT";
    case NETID_DOUBLE_STATE:
      return "NETID_DOUBLE_STATE";
    case NETID_DRAW_STATE:
      return "NETID_DRAW_STATE";
    default:
      return "unknown";
  }
}

static std::string Hex(ByteSpan body) {
  std::string strOut;
  char szByte[4];
  for (uint8_t b : body) {
    std::snprintf(szByte, sizeof(szByte), "%02x", b);
    strOut += szByte;
  }
  return "{\"hex\":\"" + strOut + "\"}";
}

// Expects a length divisible by four, which DecodeBodyJson checks first; the loop would drop
// leftover bytes. An empty body gives an empty list.
static std::string Words(ByteSpan body) {
  std::string strOut = "{\"words\":[";
  for (size_t i = 0; i + 4 <= body.size(); i += 4)
    strOut += (i ? "," : "") + std::to_string(ReadU32(&body[i]));
  return strOut + "]}";
}

static std::string ChatJson(ByteSpan body) {
  if (!DecodeChat(body, body.size())) return Hex(body);
  const std::string strAll(body.begin(), body.end());
  const size_t nNul = strAll.find('\0');
  // For "Ada\0hi\0" the NULs are at 3 and 6, so the text starts at 4 and has 6 - 3 - 1 = 2 bytes.
  const std::string strText = strAll.substr(nNul + 1, strAll.find('\0', nNul + 1) - nNul - 1);
  return "{\"name\":" + JsonString(strAll.substr(0, nNul)) + ",\"text\":" + JsonString(strText) +
         "}";
}

static std::string ResultJson(ByteSpan body) {
  if (body.size() != GAME_RESULT_BODY_SIZE) return Hex(body);
  const GameResultBody r = DecodeGameResult(body);
  return "{\"winner\":" + std::to_string(r.nWinner) + ",\"reason\":" + std::to_string(r.nReason) +
         ",\"offer\":" + std::to_string(r.nNextGameOffer) +
         ",\"stake\":" + std::to_string(r.nNextGameStake) +
         ",\"double\":" + std::to_string(r.nNextDoubleState) + "}";
}

std::string DecodeBodyJson(uint32_t nId, ByteSpan body) {
  switch (nId) {
    case NETID_EXIT_CODE:
    case NETID_LOBBY_STATE:
    case NETID_NEXT_GAME:
    case NETID_DOUBLE_STATE:
    case NETID_DRAW_STATE:
      if (auto nValue = DecodeU32Body(body)) return "{\"value\":" + std::to_string(*nValue) + "}";
      return Hex(body);
    case NETID_AD_STATS:
      return body.size() % 4 == 0 ? Words(body) : Hex(body);
    case NETID_GAME_DATA:
    case NETID_TOURNAMENT_END:
      // These bodies have no size rule here; unprintable bytes are escaped, so the hex form isn't
      // needed.
      return "{\"text\":" + JsonString(std::string(body.begin(), body.end())) + "}";
    case NETID_CHAT:
      return ChatJson(body);
    case NETID_GAME_RESULT:
      return ResultJson(body);
    default:
      return Hex(body);
  }
}

// pszDirection is inserted without escaping, so it must contain no quotes or backslashes.
std::string MessageLine(uint32_t nTimeMs, const char* pszDirection, int nClient, uint32_t nId,
                        ByteSpan body) {
  return "{\"t\":" + std::to_string(nTimeMs) + ",\"dir\":\"" + pszDirection +
         "\",\"client\":" + std::to_string(nClient) + ",\"id\":" + std::to_string(nId) +
         ",\"name\":\"" + NetIdName(nId) + "\",\"size\":" + std::to_string(body.size()) +
         ",\"body\":" + DecodeBodyJson(nId, body) + "}";
}
