// Halma positions as a peer may send them; see grid_position_fuzz.h for what is checked.

#include "tabulon/grid/grid_position_fuzz.h"
#include "tabulon/halma/halma_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  return FuzzGridPosition<HalmaGame>(pData, nSize);
}
