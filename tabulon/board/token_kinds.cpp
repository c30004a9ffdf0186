/*
 * Lists the cells each kind of piece can reach, by combining the board's walks with different
 * directions and step limits. Each generator starts from the token's own cell, returns at once
 * when there is none, and appends to the caller's list without changing the board. Chess pieces
 * pass walk results straight on, while Man and Tower collect plain moves and captures apart and
 * let ChooseByMode decide which are offered. A capture by those two is listed as its landing cell,
 * not the cell of the piece taken.
 */
#include "tabulon/board/token_kinds.h"

#include "tabulon/board/board_types.h"
#include "tabulon/board/game_board.h"

namespace {

constexpr int ORTHOGONAL[] = {DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT};
constexpr int DIAGONAL[] = {DIR_UP_RIGHT, DIR_DOWN_RIGHT, DIR_DOWN_LEFT, DIR_UP_LEFT};

// Any colour but white counts as moving down the rows.
bool IsForwardDiagonal(int nDir, Colour nColour) {
  return nColour == COLOUR_WHITE ? (nDir == DIR_UP_RIGHT || nDir == DIR_UP_LEFT)
                                 : (nDir == DIR_DOWN_RIGHT || nDir == DIR_DOWN_LEFT);
}

// Mode 0 offers captures when there are any, else the plain moves (checkers obliges).
void ChooseByMode(std::vector<Cell>& list, const std::vector<Cell>& plain,
                  const std::vector<Cell>& captures, int nMode) {
  if (nMode == MOVES_NOW) {
    const std::vector<Cell>& chosen = captures.empty() ? plain : captures;
    list.insert(list.end(), chosen.begin(), chosen.end());
    return;
  }
  // The bits are independent: MOVES_BOTH appends captures first and then plain moves, with no
  // obligation applied.
  if (nMode & MOVES_CAPTURE) list.insert(list.end(), captures.begin(), captures.end());
  if (nMode & MOVES_PLAIN) list.insert(list.end(), plain.begin(), plain.end());
}

}  // namespace

void Pawn::GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const {
  const Cell i = GetCellIndex();
  if (i == CELL_NONE) return;
  const bool bWhite = GetColour() == COLOUR_WHITE;
  if (nMode == MOVES_NOW || (nMode & MOVES_PLAIN)) {
    const int nRow = i / board.GetSize();
    // The start row is 1 for white and 6 for black on a board of 8. The two-step ray still ends at
    // the first occupied cell, so a pawn cannot pass over a piece.
    const bool bStart = nRow == (bWhite ? 1 : board.GetSize() - 2);
    board.Ray(list, i, bWhite ? DIR_UP : DIR_DOWN, bStart ? 2 : 1, COLOUR_NONE);
  }
  if (nMode == MOVES_NOW || (nMode & MOVES_CAPTURE)) {
    // A limit of 0 lists the diagonal only if an opponent piece stands there. The forward ray
    // above uses COLOUR_NONE, so it never captures.
    board.Ray(list, i, bWhite ? DIR_UP_RIGHT : DIR_DOWN_RIGHT, 0, GetCaptureColour());
    board.Ray(list, i, bWhite ? DIR_UP_LEFT : DIR_DOWN_LEFT, 0, GetCaptureColour());
  }
}

// The mode is ignored, and cells that the other side attacks are listed too.
void King::GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int) const {
  const Cell i = GetCellIndex();
  if (i == CELL_NONE) return;
  for (int d = 0; d < NUM_DIRECTIONS; ++d) board.Ray(list, i, d, 1, GetCaptureColour());
}

void Queen::GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int) const {
  const Cell i = GetCellIndex();
  if (i == CELL_NONE) return;
  for (int d = 0; d < NUM_DIRECTIONS; ++d) board.Ray(list, i, d, -1, GetCaptureColour());
}

void Rook::GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int) const {
  const Cell i = GetCellIndex();
  if (i == CELL_NONE) return;
  for (int d : ORTHOGONAL) board.Ray(list, i, d, -1, GetCaptureColour());
}

void Bishop::GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int) const {
  const Cell i = GetCellIndex();
  if (i == CELL_NONE) return;
  for (int d : DIAGONAL) board.Ray(list, i, d, -1, GetCaptureColour());
}

void Knight::GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int) const {
  const Cell i = GetCellIndex();
  if (i >= 0) board.KnightJumps(list, i, GetCaptureColour());
}

void Man::GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const {
  const Cell i = GetCellIndex();
  if (i == CELL_NONE) return;
  std::vector<Cell> plain, captures, reached;
  for (int d : DIAGONAL) {
    reached.clear();
    // One ray serves both purposes: forward it yields an empty cell or an adjacent opponent,
    // backward only the opponent. It holds one cell at most, so front() is the whole result.
    board.Ray(reached, i, d, IsForwardDiagonal(d, GetColour()) ? 1 : 0, GetCaptureColour());
    if (reached.empty()) continue;
    const Cell j = reached.front();
    if (board.TokenAt(j)) {
      // The landing must be the empty cell right behind the piece. For a man on (3, 3) and an
      // opponent on (2, 2) it is (1, 1); if that is occupied, the direction offers nothing.
      const Cell nLanding = board.Neighbour(j, d, true);
      if (nLanding >= 0) captures.push_back(nLanding);
    } else {
      plain.push_back(j);
    }
  }
  ChooseByMode(list, plain, captures, nMode);
}

// A further capture from a landing: some diagonal other than the way back ends on an
// opponent piece with an empty cell beyond it. The piece just jumped is still on the board.
bool Tower::CanCaptureFrom(const GameBoard& board, Cell nLanding, int nCameFrom) const {
  std::vector<Cell> ray;
  for (int d : DIAGONAL) {
    // Looking back would find the piece just jumped. From (0, 0) over (2, 2) to (3, 3), the way
    // back meets (2, 2) with (1, 1) empty, which would pass as a second capture.
    if (d == nCameFrom) continue;
    ray.clear();
    board.Ray(ray, nLanding, d, -1, GetCaptureColour());
    // Ray stops at the first piece, so only its last cell can be occupied, and then by an
    // opponent.
    if (!ray.empty() && board.TokenAt(ray.back()) && board.Neighbour(ray.back(), d, true) >= 0)
      return true;
  }
  return false;
}

void Tower::GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const {
  const Cell i = GetCellIndex();
  if (i == CELL_NONE) return;
  std::vector<Cell> plain, captures, ray, landings, chained;
  for (int d : DIAGONAL) {
    ray.clear();
    board.Ray(ray, i, d, -1, GetCaptureColour());
    for (Cell j : ray) {
      if (!board.TokenAt(j)) plain.push_back(j);
    }
    if (ray.empty() || !board.TokenAt(ray.back())) continue;
    landings.clear();
    chained.clear();
    // The second walk starts from the jumped piece and lists the empty cells behind it up to the
    // next piece. It stays empty when the piece is covered, and then no capture is added.
    board.Ray(landings, ray.back(), d, -1, COLOUR_NONE);
    for (Cell j : landings) {
      if (CanCaptureFrom(board, j, OppositeDirection(d))) chained.push_back(j);
    }
    // The preference for landings that capture again holds within one direction; captures along
    // another diagonal stay on offer even if they do not chain.
    const std::vector<Cell>& offered = chained.empty() ? landings : chained;
    captures.insert(captures.end(), offered.begin(), offered.end());
  }
  ChooseByMode(list, plain, captures, nMode);
}

// Steps to an empty neighbour or jumps over an occupied one to the empty cell right behind it. The
// colour of the piece jumped is never looked at.
void Keg::GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int) const {
  const Cell i = GetCellIndex();
  if (i == CELL_NONE) return;
  const bool bInChain = GetCell()->HasState(CELL_CHAIN);
  for (int d = 0; d < NUM_DIRECTIONS; ++d) {
    const Cell j = board.Neighbour(i, d, false);
    if (j == CELL_NONE) continue;
    if (!board.TokenAt(j)) {
      // With CELL_CHAIN set on its cell the piece may only jump, so the list is empty when no
      // further jump exists.
      if (!bInChain) list.push_back(j);
    } else {
      const Cell k = board.Neighbour(j, d, true);
      if (k != CELL_NONE) list.push_back(k);
    }
  }
}
