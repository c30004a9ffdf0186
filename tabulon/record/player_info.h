#pragma once

// One side of the table as the session keeps it and the game-state record carries it.

#include <cstdint>
#include <string>

struct PlayerInfo {
  std::string m_strName;
  bool m_bRemote = false;   // the side's moves come from the lobby
  int32_t m_nScore = 0;     // backgammon: the pip count
  int32_t m_nColour = 0;    // 1 black, 2 white
  int32_t m_nTimeLeft = 0;  // seconds
  std::string m_strCaptured;
};
