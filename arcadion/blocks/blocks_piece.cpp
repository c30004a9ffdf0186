/*
 * Builds the tetromino grids and turns them in place. A piece is a small square CellField filled
 * from a shape table, and each turn rotates its cells and moves the caller's field position by the
 * difference between two table offsets. The piece does not store its position or test for
 * collisions, so the caller does both.
 */
#include "arcadion/blocks/blocks_piece.h"

namespace {

struct Offset {
  int32_t dx, dy;
};

constexpr int32_t ARR_SIZES[NUM_PIECE_KINDS] = {4, 2, 3, 3, 3, 3, 3};

// Filled cells (x, y) of each shape in rotation 0.
constexpr Offset ARR_SHAPES[NUM_PIECE_KINDS][4] = {
    {{0, 1}, {1, 1}, {2, 1}, {3, 1}},  // I
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},  // O
    {{1, 0}, {0, 1}, {1, 1}, {2, 1}},  // T
    {{1, 0}, {2, 0}, {0, 1}, {1, 1}},  // S
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}},  // Z
    {{0, 0}, {0, 1}, {1, 1}, {2, 1}},  // J
    {{2, 0}, {0, 1}, {1, 1}, {2, 1}},  // L
};

constexpr Offset ARR_ROTATION_OFFSETS[NUM_PIECE_KINDS][4] = {
    {{0, 0}, {-1, 0}, {0, -1}, {0, 0}},    // I
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}},      // O
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}},      // T
    {{0, 0}, {-1, 0}, {0, -1}, {0, 0}},    // S
    {{0, 0}, {-1, 0}, {0, -1}, {0, 0}},    // Z
    {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}},  // J
    {{0, 0}, {0, -1}, {1, -1}, {1, 1}},    // L
};

// PIECE_NONE lies outside the table as well, so it also becomes an I.
int32_t ValidKind(int32_t nKind) { return nKind >= 0 && nKind < NUM_PIECE_KINDS ? nKind : PIECE_I; }

}  // namespace

int32_t BlocksPiece::SizeOf(int32_t nKind) { return ARR_SIZES[ValidKind(nKind)]; }

BlocksPiece::BlocksPiece(int32_t nKind)
    : CellField(SizeOf(nKind), SizeOf(nKind)), m_nKind(ValidKind(nKind)) {
  for (const Offset& cell : ARR_SHAPES[m_nKind])
    CellAt(cell.dx, cell.dy).nValue = ColourOf(m_nKind);
}

void BlocksPiece::ApplyOffset(int32_t& x, int32_t& y, int32_t nSign) const {
  const Offset& offset = ARR_ROTATION_OFFSETS[m_nKind][m_nRotation];
  x += nSign * offset.dx;
  y += nSign * offset.dy;
}

void BlocksPiece::Rotate(int32_t& x, int32_t& y) {
  ApplyOffset(x, y, -1);
  m_nRotation = (m_nRotation + 1) % 4;
  RotateClockwise();
  ApplyOffset(x, y, +1);
}

void BlocksPiece::RotateBack(int32_t& x, int32_t& y) {
  ApplyOffset(x, y, -1);
  // Adding 3 steps back by one modulo 4 without a negative remainder.
  m_nRotation = (m_nRotation + 3) % 4;
  RotateCounterClockwise();
  ApplyOffset(x, y, +1);
}
