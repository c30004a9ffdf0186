#pragma once
// The falling column of Columns: three cubes, row 0 the top one. The cycle counter only
// tells that the colours changed.
#include <cstdint>

#include "arcadion/action/cell_field.h"

class ColumnsPiece : public CellField {
 public:
  static constexpr int32_t NUM_CUBES = 3;

  ColumnsPiece() : CellField(1, NUM_CUBES) {}

  void SetColours(const int32_t (&arrColours)[NUM_CUBES]);
  void Clear();
  int32_t GetColour(int32_t nCube) const { return CellAt(0, nCube).nValue; }
  // Up: each cube takes the colour of the one below, the bottom cube the old top colour.
  void CycleUp();
  void CycleDown();
  int32_t GetCycleCount() const { return m_nCycleCount; }

 private:
  int32_t m_nCycleCount = 0;
};
