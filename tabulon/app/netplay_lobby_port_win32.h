// The lobby link behind the session's port: what Game sends goes out through NetPlay.
#pragma once

#include "tabulon/session/lobby_port.h"

class NetPlay;

class NetPlayLobbyPort : public LobbyPort {
 public:
  explicit NetPlayLobbyPort(NetPlay& net) : m_net(net) {}

  bool IsNetMode() const override;
  bool SendGameData(const std::vector<uint8_t>& bytes) override;
  bool SendGameResult(int32_t nReason, int32_t nWinner, int32_t nFirstMover) override;
  bool SendDoubleState(int32_t nState, int32_t nFirstMover) override;
  bool SendDrawState(int32_t nState, int32_t nFirstMover) override;
  bool SendChat(const std::string& strText, int nKind) override;

 private:
  NetPlay& m_net;
};
