/*
 * Hands each send to NetPlay and returns its result unchanged, converting Game's signed values to
 * the unsigned widths the link takes.
 */
#include "tabulon/app/netplay_lobby_port_win32.h"

#include "engine/netplay/netplay.h"

// Side numbers travel as u32: -1 (none, accepted) keeps all its bits.
bool NetPlayLobbyPort::IsNetMode() const { return m_net.IsNetMode(); }

bool NetPlayLobbyPort::SendGameData(const std::vector<uint8_t>& bytes) {
  return m_net.SendGameData(bytes);
}

bool NetPlayLobbyPort::SendGameResult(int32_t nReason, int32_t nWinner, int32_t nFirstMover) {
  // The first mover shrinks to one byte: 0 and 1 survive, while -1 would go out as 255.
  return m_net.SendGameResult(static_cast<uint32_t>(nReason), static_cast<uint32_t>(nWinner),
                              static_cast<uint8_t>(nFirstMover));
}

bool NetPlayLobbyPort::SendDoubleState(int32_t nState, int32_t nFirstMover) {
  return m_net.SendDoubleState(static_cast<uint32_t>(nState), static_cast<uint8_t>(nFirstMover));
}

bool NetPlayLobbyPort::SendDrawState(int32_t nState, int32_t nFirstMover) {
  return m_net.SendDrawState(static_cast<uint32_t>(nState), static_cast<uint8_t>(nFirstMover));
}

bool NetPlayLobbyPort::SendChat(const std::string& strText, int nKind) {
  // Only the low eight bits of the kind are sent, so it must lie within 0 to 255.
  return m_net.SendChat(strText, static_cast<uint8_t>(nKind));
}
