// The promise every position reader keeps, checked by the fuzz targets: a refused text
// changes nothing, and what a game writes it reads back unchanged. Aborts on a breach.
#pragma once

#include <cstdlib>
#include <string>

// True when the text was read (the game now holds it), false when it was refused.
template <class TGame>
bool CheckPositionRoundTrip(TGame& game, const std::string& strText) {
  const std::string strBefore = game.SavePosition();
  if (!game.LoadPosition(strText)) {
    if (game.SavePosition() != strBefore) std::abort();
    return false;
  }
  const std::string strWritten = game.SavePosition();
  if (!game.LoadPosition(strWritten) || game.SavePosition() != strWritten) std::abort();
  return true;
}
