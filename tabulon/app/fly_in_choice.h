// Which fly-in path a board-games session lands on: backgammon's own table, else the
// seat that the side moving first looks from.
#pragma once

#include <cstdint>

#include "engine/cinematograph/cinematograph.h"

FLY_IN_PATH ChooseFlyInPath(uint32_t nGameKind, int nActiveSide);
