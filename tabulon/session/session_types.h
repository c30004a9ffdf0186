#pragma once

// Values the board-games session shares with the interface and the lobby link.

#include <cstdint>

enum GameOverReason : int32_t {
  GAME_OVER_FINISHED = 0,      // by the rules, or an agreed draw
  GAME_OVER_RESIGNED = 1,
  GAME_OVER_TIMEOUT = 2,
  GAME_OVER_DISCONNECTED = 3,  // 4 to 6: connection lost, as the lobby reports
  GAME_OVER_TERMINATED = 7,    // before any result
};

constexpr int32_t WINNER_NONE = -1;
constexpr int32_t WINNER_DRAW = 255;

enum OfferState : int32_t {
  OFFER_NONE = 0,
  OFFER_ALLOWED = 1,
  OFFER_SENT = 16,
  OFFER_RECEIVED = 17,
  OFFER_REFUSED = 255,
  OFFER_ACCEPTED = -1,
};

enum TimerState : int32_t {
  TIMER_IDLE = 0,
  TIMER_STARTED = 1,
  TIMER_STOPPED = 2,
  TIMER_EXPIRED = 3,
};

// The interface's event kind that opens a window, and the windows and panes the session
// opens or refreshes itself.
constexpr int UI_EVENT_OPEN_WINDOW = 1;
constexpr int WND_GAME_OVER_ID = 2;
constexpr int WND_MAIN_MENU_ID = 4;
constexpr int PANE_TURN_ID = 0;
// The sound that start-up plays with the fly-in.
constexpr int SOUND_EVENT_FLY_IN = 7;
