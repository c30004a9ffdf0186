#pragma once

// What the session sends to the lobby; the lobby link adapts NetPlay to it. Side numbers
// and offer states are seat-coded by the sender (seat_coding.h) with the first mover given.

#include <cstdint>
#include <string>
#include <vector>

class LobbyPort {
 public:
  virtual ~LobbyPort() = default;
  virtual bool IsNetMode() const = 0;
  virtual bool SendGameData(const std::vector<uint8_t>& bytes) = 0;
  virtual bool SendGameResult(int32_t nReason, int32_t nWinner, int32_t nFirstMover) = 0;
  virtual bool SendDoubleState(int32_t nState, int32_t nFirstMover) = 0;
  virtual bool SendDrawState(int32_t nState, int32_t nFirstMover) = 0;
  virtual bool SendChat(const std::string& strText, int nKind) = 0;
};
