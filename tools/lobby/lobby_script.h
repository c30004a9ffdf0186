// The scripted peer: what the substitute lobby sends to a client, at given times after the
// client's receiver window appeared or in answer to a command from it. One step a line:
//
//   at MS [client N] send ID BODY     on ID [client N] send ID BODY
//   at MS [client N] ping             (WM_NULL with NET_REPLY_OK)
//   at MS [client N] nodesc           (WM_COPYDATA without a descriptor)
//   when PATH [client N] send ID BODY (once the file PATH exists, a Windows path
//                                      without blanks: a test ends a session when it has
//                                      seen enough, not after a fixed time)
//   BODY: empty | u32 V... | hex HEX | text "..." with \0 \n \\ \" \xHH
//
// '#' starts a comment. Bodies may be malformed on purpose: no size rule is applied here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/netplay/lobby_bodies.h"

enum SCRIPT_TRIGGER { TRIGGER_AT, TRIGGER_ON, TRIGGER_FILE };
enum SCRIPT_ACTION { ACTION_SEND, ACTION_PING, ACTION_NODESC };

struct ScriptStep {
  SCRIPT_TRIGGER nTrigger = TRIGGER_AT;
  uint32_t nAtMs = 0;
  uint32_t nOnId = 0;
  std::string strFile;
  int nClient = 0;
  SCRIPT_ACTION nAction = ACTION_SEND;
  uint32_t nId = 0;
  Bytes vecBody;
};

// Result: the steps, or nothing with strError naming the line.
std::optional<std::vector<ScriptStep>> ParseScript(const std::string& strText,
                                                   std::string& strError);
std::optional<Bytes> ParseBody(const std::string& strBody);
