#pragma once

// Counts the leaf positions of the move tree of a grid game to a given depth: the standard
// check of a move generator against published counts. A chess promotion counts as four
// moves (one per piece), and the 31-half-move draw does not stop the count.

#include <cstdint>
#include <string>

class ChessGame;

struct PerftRequest {
  int nKind = 5;
  std::string strPosition;
  int nDepth = 1;
  int nMoverColour = 2;  // the position string does not say who moves: white by default
};

// False, with the reason in strError, for a kind without a perft, a refused position or a
// negative depth.
bool RunPerft(const PerftRequest& request, uint64_t& nLeaves, std::string& strError);

// The chess count on a game already holding the position.
uint64_t ChessPerft(ChessGame& game, int nMoverColour, int nDepth);
