#include "arcadion/gems/gems_view.h"

#include <cmath>

// Rounding down rather than toward zero: a point half a cell left of column 0 lies outside.
CellPos PickFieldCell(float fLocalX, float fLocalZ, int32_t nWidth, int32_t nHeight) {
  const double dX = std::floor(static_cast<double>(fLocalX) / 100.0 + 0.5);
  const double dY = std::floor(static_cast<double>(fLocalZ) / 100.0 + 0.5);
  if (!(dX >= 0.0 && dX < nWidth && dY >= 0.0 && dY < nHeight)) return NO_CELL;
  return {static_cast<int32_t>(dX), static_cast<int32_t>(dY)};
}
