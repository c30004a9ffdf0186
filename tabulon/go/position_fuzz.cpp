// Go positions come from the peer: a read must never touch cells off the board, a
// refused text must change nothing, and an accepted one must write a text that reads back
// to itself; the rules must cope with whatever was accepted.

#include <cstddef>
#include <cstdint>
#include <string>

#include "tabulon/go/go_game.h"
#include "tabulon/grid/position_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  static GoGame s_game;
  s_game.Reset();
  s_game.LoadDefaultSetup();
  const std::string text(reinterpret_cast<const char*>(pData), nSize);
  if (!CheckPositionRoundTrip(s_game, text)) return 0;
  for (Colour nColour : {COLOUR_WHITE, COLOUR_BLACK}) s_game.GetRules().GetResult(s_game, nColour);
  std::vector<TurnEffect> effects;
  s_game.GetRules().MoveEffects(s_game, effects, COLOUR_WHITE, 0);
  return 0;
}
