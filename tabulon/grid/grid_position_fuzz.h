// The body of the grid games' position fuzz targets. Positions come from the peer: a read
// must never touch cells off the board, a refused text must change nothing, and an
// accepted one must write a text that reads back to itself; the rules must then cope with
// whatever was accepted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tabulon/board/board_types.h"
#include "tabulon/grid/position_round_trip.h"

template <class TGame>
int FuzzGridPosition(const uint8_t* pData, size_t nSize) {
  static TGame s_game;
  s_game.Reset();
  s_game.LoadDefaultSetup();
  const std::string text(reinterpret_cast<const char*>(pData), nSize);
  if (!CheckPositionRoundTrip(s_game, text)) return 0;
  for (Colour nColour : {COLOUR_WHITE, COLOUR_BLACK}) s_game.GetRules().GetResult(s_game, nColour);
  std::vector<TurnEffect> effects;
  s_game.GetRules().MoveEffects(s_game, effects, COLOUR_WHITE, 0);
  return 0;
}
