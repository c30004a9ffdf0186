#pragma once

// Counts the leaf positions of the move tree of a grid game to a given depth: the standard
// check of a move generator against published counts or a second implementation.
//
// A move is one whole turn: a chess promotion counts as four moves (one per piece), a
// checkers capture chain as one move per distinct path, a halma turn as one move per
// distinct cell its keg can end on (a step, or any number of jumps). In go and reversi a
// side without a placement passes (one move) while the other can place. Game ends by the
// rules' counters, goals, rows or captured stones do not stop the count.

#include <cstdint>
#include <string>

#include "tabulon/board/board_types.h"

class ChessGame;
class GridGame;

// Deeper counts than this are refused: the per-depth scratch would not be worth holding.
constexpr int PERFT_MAX_DEPTH = 64;

struct PerftRequest {
  int nKind = 5;
  std::string strPosition;
  int nDepth = 1;
  Colour nMoverColour =
      COLOUR_WHITE;  // the position string does not say who moves: white by default
};

// False, with the reason in strError, for a kind without a perft, a depth out of range or
// a position the game refuses.
bool RunPerft(const PerftRequest& request, uint64_t& nLeaves, std::string& strError);

// The chess count on a game already holding the position.
uint64_t ChessPerft(ChessGame& game, Colour nMoverColour, int nDepth);

// The count of any other grid game holding the position, through its rules' operations.
// The game's host is replaced for the count and left unset.
uint64_t GridPerft(GridGame& game, Colour nMoverColour, int nDepth);
