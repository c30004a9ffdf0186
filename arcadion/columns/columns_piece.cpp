/*
 * Fills, empties and cycles a column's three cells in place, swapping neighbours and counting the
 * cycles.
 */
#include "arcadion/columns/columns_piece.h"

#include <utility>

void ColumnsPiece::SetColours(const int32_t (&arrColours)[NUM_CUBES]) {
  for (int32_t i = 0; i < NUM_CUBES; ++i) CellAt(0, i).nValue = arrColours[i];
}

void ColumnsPiece::Clear() {
  for (int32_t i = 0; i < NUM_CUBES; ++i) CellAt(0, i).nValue = CELL_EMPTY;
}

void ColumnsPiece::CycleUp() {
  std::swap(CellAt(0, 0), CellAt(0, 1));
  std::swap(CellAt(0, 1), CellAt(0, 2));
  ++m_nCycleCount;
}

void ColumnsPiece::CycleDown() {
  // Undoes CycleUp by making its swaps in reverse order: 2, 3, 1 becomes 1, 2, 3 again.
  std::swap(CellAt(0, 1), CellAt(0, 2));
  std::swap(CellAt(0, 0), CellAt(0, 1));
  --m_nCycleCount;
}
