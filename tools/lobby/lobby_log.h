// The substitute lobby's log: one JSON object a line, so tests read it with any JSON
// reader. A message line: {"t":ms,"dir":"in"|"out","client":n,"id":n,"name":"NETID_...",
// "size":n,"body":{decoded}}; an event line: {"t":ms,"event":"...",...}.
#pragma once

#include <cstdint>
#include <string>

#include "engine/netplay/lobby_bodies.h"

std::string JsonString(const std::string& strText);
const char* NetIdName(uint32_t nId);
// The decoded body as a JSON object; a body that breaks its size rule shows as hex.
std::string DecodeBodyJson(uint32_t nId, ByteSpan body);
std::string MessageLine(uint32_t nTimeMs, const char* pszDirection, int nClient, uint32_t nId,
                        ByteSpan body);
