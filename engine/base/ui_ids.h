// The one numbering of the playing screen that the engine, the interface and every client
// share: the game windows (also the code of the event that opens one), the window buttons'
// commands, and the slots of the indicator panes and control buttons.
#pragma once

#include <cstdint>

enum WINDOW_ID : int32_t {
  WND_EXIT = 1,
  WND_GAME_OVER = 2,
  WND_NEXT_GAME = 3,
  WND_MAIN_MENU = 4,
  WND_RESIGN = 5,
  WND_DOUBLE_STAKES = 6,
  WND_DOUBLE_SENT = 7,
  WND_DOUBLE_OFFERED = 8,
  WND_NET_RESTORE = 9,
  WND_WAIT_NEXT_GAME = 10,
  WND_NEXT_GAME_REFUSED = 11,
  WND_SETTINGS = 12,
  WND_ROUND_FINISHED = 13,
  WND_MESSAGE = 14,
  WND_PROMOTION = 15,
  WND_OFFER_DRAW = 16,
  WND_DRAW_SENT = 17,
  WND_DRAW_OFFERED = 18,
};

enum COMMAND_ID : int32_t {
  CMD_OFFER_DOUBLE = 19,
  CMD_RESIGN_GAME = 21,
  CMD_SETTINGS = 22,
  CMD_HELP = 23,
  CMD_BACK_TO_PLAY = 24,
  CMD_ACCEPT_DOUBLE = 25,
  CMD_REFUSE_DOUBLE = 26,
  CMD_OFFER_DRAW = 27,
  CMD_ACCEPT_DRAW = 28,
  CMD_CONTINUE_PLAY = 29,
  CMD_EXIT = 30,
  CMD_RETURN = 31,
  CMD_CLOSE = 32,
  CMD_NEXT_GAME_YES = 33,
  CMD_NEXT_GAME_NO = 34,
  CMD_CHAT_EDIT = 35,
  CMD_APPLY = 36,
  CMD_CANCEL = 37,
  CMD_PROMOTE = 38,
};

// Panes and control buttons share one slot space.
enum PANE_ID : int32_t {
  PANE_TURN = 0,
  PANE_TIMER = 1,
  PANE_CHAT = 4,
  PANE_MESSAGE = 5,
  PANE_INFO_RATING = 9,
  PANE_INFO_MONEY = 10,
  PANE_INFO_LEVEL = 11,
  PANE_INFO_DOUBLING = 12,
  PANE_INFO_GAME_ID = 14,
  PANE_TEXT = 16,
  PANE_SMILES = 32,
  PANE_MAX = 33,
};

enum BUTTON_ID : int32_t {
  BTN_WINMODE = 17,
  BTN_DOUBLE = 20,
  BTN_SURRENDER = 21,
  BTN_DRAW = 22,
  BTN_SHOW_PANES = 23,
  BTN_BGM_MOVE = 24,
  BTN_BGM_ROLL = 25,
  BTN_BGM_UNDO = 26,
  BTN_CHAT_LOCK = 27,
  BTN_SMILES = 28,
  BTN_CHAT_MUTE = 29,
  BTN_CHAT_MINIMIZE = 30,
  BTN_SMILES_PANEL = 31,
};

constexpr int32_t NUM_PANES = PANE_MAX;
