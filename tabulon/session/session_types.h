#pragma once

// Values the board-games session shares with the interface and the lobby link.

#include <cstdint>

#include "engine/timers/timer_state.h"
#include "tabulon/match/offer_state.h"





// The interface's event kind that opens a window, and the windows and panes the session
// opens or refreshes itself.
constexpr int UI_EVENT_OPEN_WINDOW = 1;
constexpr int WND_GAME_OVER_ID = 2;
constexpr int WND_NEXT_GAME_ID = 3;
constexpr int WND_MAIN_MENU_ID = 4;
constexpr int WND_DOUBLE_SENT_ID = 7;
constexpr int WND_DOUBLE_OFFERED_ID = 8;
constexpr int WND_NET_RESTORE_ID = 9;
constexpr int WND_WAIT_NEXT_GAME_ID = 10;
constexpr int WND_NEXT_GAME_REFUSED_ID = 11;
constexpr int WND_ROUND_FINISHED_ID = 13;
constexpr int WND_MESSAGE_ID = 14;
constexpr int WND_DRAW_SENT_ID = 17;
constexpr int WND_DRAW_OFFERED_ID = 18;
constexpr int PANE_TURN_ID = 0;
constexpr int PANE_TIMER_ID = 1;
constexpr int PANE_MESSAGE_ID = 5;
constexpr int PANE_INFO_RATING_ID = 9;
constexpr int PANE_INFO_MONEY_ID = 10;
constexpr int PANE_INFO_LEVEL_ID = 11;
constexpr int PANE_INFO_DOUBLING_ID = 12;
constexpr int PANE_INFO_GAME_ID_ID = 14;
constexpr int PANE_TEXT_ID = 16;
// The sound that start-up plays with the fly-in.
constexpr int SOUND_EVENT_FLY_IN = 7;
