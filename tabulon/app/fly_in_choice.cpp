/*
 * Backgammon is tested first, so its path ignores the side; any nonzero side shares one path.
 */
#include "tabulon/app/fly_in_choice.h"

#include "tabulon/board/board_types.h"

FLY_IN_PATH ChooseFlyInPath(uint32_t nGameKind, int nActiveSide) {
  if (nGameKind == GAME_TYPE_BACKGAMMON) return FLY_IN_BACKGAMMON;
  return nActiveSide == 0 ? FLY_IN_SIDE_0 : FLY_IN_OTHER_SIDE;
}
