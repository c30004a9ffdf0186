// Go positions as a peer may send them; see grid_position_fuzz.h for what is checked.

#include "tabulon/go/go_game.h"
#include "tabulon/grid/grid_position_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  return FuzzGridPosition<GoGame>(pData, nSize);
}
