#pragma once
// The lobby's setup record as the solo clients read it. Some bytes mean something else to
// these clients than to the board games: the fun-money byte (offset 68) is the play mode,
// the stake word (offset 70) the next game's stake, and the low word of side 0's rating
// (offset 56) the stake.
#include "engine/session_core/session_core.h"
#include "engine/setup/setup_record.h"

SessionSetup ReadSessionSetup(const SetupRecord& record);
