// The board-games client's dispatcher of received lobby commands: the size rules of each
// body, the seat decoding and the link-state changes, ending in one call of the session.
// Unknown ids and bodies of the wrong size are dropped.
#pragma once

#include <cstdint>

#include "engine/netplay/lobby_session.h"
#include "engine/netplay/netplay_ids.h"
#include "engine/netplay/received_commands.h"

void DispatchLobbyCommand(const ReceivedCommand& command, LobbySession& session,
                          int32_t& nLinkState);
