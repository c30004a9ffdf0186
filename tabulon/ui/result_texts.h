// The texts that tell the player how a game ended and what the next game is played for.
// Platform-free: the game-over and next-game windows fill them in from the session.
#pragma once

#include <cstdint>
#include <string>

struct ResultFacts {
  int32_t nReason = 0;  // GameOverReason
  int32_t nWinner = 0;  // 0, 1, above 1 a draw
  bool bNetMode = false;
  bool bWatching = false;
  std::string strName0, strName1;  // empty names become "Player 1" and "Player 2"
};

std::string BuildResultText(const ResultFacts& facts);

// Hundredths as units with one decimal, ties rounded up (5 -> 0.1, 25 -> 0.3), the same
// in every build.
std::string FormatStakeTenths(int32_t nHundredths);

// Line 1 of the next-game window.
std::string BuildNextGameText(int32_t nFunMoney, int32_t nStake, bool bDoubling);
