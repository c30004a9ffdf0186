#pragma once

// Value types of backgammon: points, checker moves and their text form, the numbering of
// points, and the commands and message pictures the game shares with the interface.
//
// The game keeps 26 points in the orientation of this client's seat (side 0): index 0 is
// the borne-off tray of both colours, 25 the bar of both colours, 1 to 24 the board. The
// side-0 colour moves from 24 towards 1; the other colour from 1 towards 24. Texts use each
// colour's own numbers, in which 24 is always the point farthest from home.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tabulon/board/board_types.h"

constexpr int BG_TRAY = 0;
constexpr int BG_BAR = 25;
constexpr int NUM_BG_POINTS = 26;
constexpr int BG_CHECKERS = 15;
constexpr int BG_HOME_SIZE = 6;

// The game's state word.
enum BgState : int {
  BG_STATE_TURN = 0,     // a new turn, a load without dice, a watcher
  BG_STATE_PLAYING = 1,  // the opening animation has ended
  BG_STATE_OPENING_ROLLED = 2,
  BG_STATE_OPENING = 3,  // after Reset: the opening roll is due
};

// The interface's control buttons that reach the game as commands.
enum BgCommand : int {
  BG_COMMAND_END_TURN = 24,
  BG_COMMAND_ROLL = 25,
  BG_COMMAND_UNDO = 26,
};

// Pictures of the message pane: 0 and 1 announce the side that starts, 2 a turn without
// a move.
constexpr int BG_PICTURE_NO_MOVE = 2;

struct BgPoint {
  int nWhite = 0;
  int nBlack = 0;
  uint8_t bExclusive = 0;  // a board point holds checkers of one colour only

  int Count(int nColour) const { return nColour == COLOUR_WHITE ? nWhite : nBlack; }
  int& CountRef(int nColour) { return nColour == COLOUR_WHITE ? nWhite : nBlack; }
  // What a position reader does: on a board point the other colour is cleared.
  void SetCount(int nColour, int nCount);
};

struct BgMove {
  int nFrom = 0;  // index
  int nTo = 0;    // index; 0 for bearing off
  uint8_t bHit = 0;

  bool operator==(const BgMove&) const = default;
};

// A colour's own number of a point, and back: the same mapping both ways.
inline int BgOwnNumber(int nIndex, bool bSideZeroColour) {
  return bSideZeroColour || nIndex == BG_TRAY || nIndex == BG_BAR ? nIndex : BG_BAR - nIndex;
}

// "13/7*": from, '/', to, '*' when the move hit.
std::string BgMoveText(const BgMove& move);
// The move a text names, in the same numbers as the text; none unless from is 1 .. 25, to
// is 0 .. 24 and the text holds nothing else.
std::optional<BgMove> ParseBgMove(std::string_view strText);
// A plain decimal number of at most two digits, none otherwise.
std::optional<int> ParseSmallNumber(std::string_view strText);
