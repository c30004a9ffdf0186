/*
 * Sets point counts and turns moves into text and back; the numbers pass through unchanged, so
 * callers convert between indices and a colour's own numbers.
 */
#include "tabulon/backgammon/backgammon_types.h"

void BgPoint::SetCount(int nColour, int nCount) {
  CountRef(nColour) = nCount;
  // Even a count of 0 clears the other colour here, so ParsePoints skips zero items.
  if (bExclusive) CountRef(OtherColour(nColour)) = 0;
}

std::string BgMoveText(const BgMove& move) {
  std::string strText = std::to_string(move.nFrom) + '/' + std::to_string(move.nTo);
  if (move.bHit) strText += '*';
  return strText;
}

std::optional<int> ParseSmallNumber(std::string_view strText) {
  if (strText.empty() || strText.size() > 2) return std::nullopt;
  int nValue = 0;
  for (char c : strText) {
    if (c < '0' || c > '9') return std::nullopt;
    nValue = nValue * 10 + (c - '0');
  }
  return nValue;
}

std::optional<BgMove> ParseBgMove(std::string_view strText) {
  const size_t nSlash = strText.find('/');
  if (nSlash == std::string_view::npos) return std::nullopt;
  std::string_view strTo = strText.substr(nSlash + 1);
  BgMove move;
  // The mark must go before the number is parsed: ParseSmallNumber accepts "7" but refuses "7*".
  if (!strTo.empty() && strTo.back() == '*') {
    move.bHit = 1;
    strTo.remove_suffix(1);
  }
  const std::optional<int> nFrom = ParseSmallNumber(strText.substr(0, nSlash));
  const std::optional<int> nTo = ParseSmallNumber(strTo);
  // nTo needs no lower check, as a minus sign is already refused as a non-digit.
  if (!nFrom || !nTo || *nFrom < 1 || *nFrom > BG_BAR || *nTo > BG_BAR - 1) return std::nullopt;
  move.nFrom = *nFrom;
  move.nTo = *nTo;
  return move;
}
