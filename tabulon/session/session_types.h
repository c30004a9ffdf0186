#pragma once

// Values the board-games session shares with the interface and the lobby link.

#include <cstdint>

#include "engine/base/ui_ids.h"
#include "engine/timers/timer_state.h"
#include "tabulon/match/offer_state.h"

// The interface's event kind that opens a window.
constexpr int UI_EVENT_OPEN_WINDOW = 1;
// The sound that start-up plays with the fly-in.
constexpr int SOUND_EVENT_FLY_IN = 7;
