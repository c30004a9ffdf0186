/*
 * Builds the closing result and score texts, and flips the mute in the host and the stored setting
 * together.
 */
#include "arcadion/action/action_game.h"

uint32_t RatePerMinute(int32_t nCount, uint32_t dwElapsedMs) {
  if (dwElapsedMs == 0) return 0;
  const uint64_t nCountU = static_cast<uint32_t>(nCount);
  // Multiplying before dividing keeps the precision: 7 lines in 120000 ms give 420000 / 120000,
  // truncated to 3.
  return static_cast<uint32_t>(nCountU * 60000u / dwElapsedMs);
}

std::string FormatActionResult(int32_t nLevel, const char* szCountLabel, const char* szRateLabel,
                               int32_t nCount, uint32_t dwElapsedMs) {
  return "\r\nFinished on Level: " + std::to_string(nLevel) + szCountLabel +
         std::to_string(nCount) + szRateLabel + std::to_string(RatePerMinute(nCount, dwElapsedMs));
}

std::string FormatScoreLine(int32_t nScore) { return "Total Score: " + std::to_string(nScore); }

void ToggleMuteSetting(ActionHost& host) {
  const bool bMute = !host.IsMuted();
  host.SetMute(bMute);
  host.SetSetting(PROP_SND_MUTE, bMute ? 1u : 0u);
}
