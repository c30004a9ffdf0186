#pragma once

// Small value types shared by the board games: game kinds, colours, directions and the
// records through which a rules object describes a move and the grid game replays it.

#include <cstdint>

#include "engine/base/ui_ids.h"

// The game kind of the setup record and of every game object.
enum GameType : int32_t {
  GAME_TYPE_CHESS = 5,
  GAME_TYPE_CHECKERS = 7,
  GAME_TYPE_HALMA = 9,
  GAME_TYPE_BACKGAMMON = 10,
  GAME_TYPE_GO = 11,
  GAME_TYPE_REVERSI = 12,
  GAME_TYPE_GOMOKU = 15,
};

// A cell of the square board by its index, y * size + x; CELL_NONE for none. A type of its
// own, as a chess engine's square is, so that a count, a colour or a cell number (index + 1,
// as position strings and notation write it) is not taken for a cell by accident.
enum Cell : int {
  CELL_NONE = -1,
  CELL_FIRST = 0,
};

constexpr Cell ToCell(int nIndex) { return static_cast<Cell>(nIndex); }
// A cell plus a step (a column, a row or both as an index offset) is a cell; the distance
// of two cells is a step.
constexpr Cell operator+(Cell cell, int nStep) { return ToCell(static_cast<int>(cell) + nStep); }
constexpr Cell operator-(Cell cell, int nStep) { return ToCell(static_cast<int>(cell) - nStep); }
constexpr int operator-(Cell a, Cell b) { return static_cast<int>(a) - static_cast<int>(b); }
inline Cell& operator+=(Cell& cell, int nStep) { return cell = cell + nStep; }
inline Cell& operator++(Cell& cell) { return cell = cell + 1; }

// Colour codes of the session's player records; a token's letter case carries the same.
enum Colour : int {
  COLOUR_NONE = 0,
  COLOUR_BLACK = 1,
  COLOUR_WHITE = 2,
};

inline Colour OtherColour(Colour nColour) {
  return nColour == COLOUR_WHITE ? COLOUR_BLACK : COLOUR_WHITE;
}
// The session's player records and backgammon's points keep their colour codes as ints.
inline int OtherColour(int nColour) { return OtherColour(static_cast<Colour>(nColour)); }

// Eight directions; even ones orthogonal, odd ones diagonal. White moves towards higher rows.
enum Direction : int {
  DIR_UP = 0,          // y + 1
  DIR_UP_RIGHT = 1,    // x + 1, y + 1
  DIR_RIGHT = 2,       // x + 1
  DIR_DOWN_RIGHT = 3,  // x + 1, y - 1
  DIR_DOWN = 4,        // y - 1
  DIR_DOWN_LEFT = 5,   // x - 1, y - 1
  DIR_LEFT = 6,        // x - 1
  DIR_UP_LEFT = 7,     // x - 1, y + 1
  NUM_DIRECTIONS = 8,
};

inline int OppositeDirection(int nDir) { return (nDir + 4) % NUM_DIRECTIONS; }

// Which targets `Token::GenerateMoves` lists. Bit 1 plain moves, bit 2 captures (for chess
// the attacked cells); MOVES_NOW is what the piece may do now.
enum MoveMode : int {
  MOVES_NOW = 0,
  MOVES_PLAIN = 1,
  MOVES_CAPTURE = 2,
  MOVES_BOTH = 3,
};

// Cell state bits.
enum CellState : int {
  CELL_SELECTED = 1,
  CELL_CHAIN = 2,  // the piece on this cell must go on jumping
};

enum ChangeKind : int {
  CHANGE_MOVE = 0,     // a piece goes from cell A to cell B
  CHANGE_REMOVE = 1,   // the piece on cell A leaves the board
  CHANGE_CREATE = 2,   // a piece of the letter appears on the cell played
  CHANGE_REPLACE = 3,  // the piece on cell B becomes a piece of the letter
};

// One change decided by the rules.
struct MoveChange {
  int nKind = CHANGE_MOVE;
  Cell nCellA = CELL_NONE;
  Cell nCellB = CELL_NONE;
  char cLetter = 0;
  int nOrder = 0;  // staggers the flips of one line
};

// One carried-out change as the move notation records it; cells are numbers (index + 1),
// 0 for none.
struct TurnActionItem {
  int nKind = CHANGE_MOVE;
  char cLetter = 0;
  int nFrom = 0;
  int nTo = 0;

  bool operator==(const TurnActionItem&) const = default;
};

// A consequence of a finished move: a replacement (promotion) or a window to open.
struct TurnEffect {
  Cell nCell = CELL_NONE;
  char cLetter = 0;
  int nWindow = 0;
};

// What a finished turn means for the session.
enum TurnResult : int {
  TURN_AGAIN = 0,
  TURN_NEXT = 1,
  TURN_MOVER_WINS = 2,
  TURN_DRAW = 3,
  TURN_OTHER_WINS = 4,
};
