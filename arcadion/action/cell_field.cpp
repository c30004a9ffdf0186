/*
 * Does the grid arithmetic for both the playing field and its pieces, a piece being a small grid
 * laid over a larger one at an offset. Collides, Place and Remove share one rule: only filled
 * piece cells that fall inside the field count. The row methods and Settle rely on the border that
 * Walled builds and leave it untouched. CellAt does not check its coordinates, so code that may
 * step outside asks Contains first.
 */
#include "arcadion/action/cell_field.h"

#include <algorithm>
#include <cassert>
#include <utility>

// One dimension of zero or less turns both into zero, so the stored size always matches the empty
// vector.
CellField::CellField(int32_t nWidth, int32_t nHeight)
    : m_arrCells(static_cast<size_t>(nWidth > 0 && nHeight > 0 ? nWidth * nHeight : 0)),
      m_nWidth(nWidth > 0 && nHeight > 0 ? nWidth : 0),
      m_nHeight(nWidth > 0 && nHeight > 0 ? nHeight : 0) {}

CellField CellField::Walled(int32_t nWidth, int32_t nHeight) {
  // The two extra columns are the side walls and the extra row is the floor, so playable columns
  // start at 1 while playable rows start at 0.
  CellField field(nWidth + 2, nHeight + 1);
  for (int32_t y = 0; y < field.m_nHeight; ++y) {
    field.CellAt(0, y).nValue = CELL_WALL;
    field.CellAt(nWidth + 1, y).nValue = CELL_WALL;
  }
  for (int32_t x = 0; x < field.m_nWidth; ++x) field.CellAt(x, nHeight).nValue = CELL_WALL;
  return field;
}

int32_t CellField::GetKind(int32_t x, int32_t y) const {
  return Contains(x, y) ? CellAt(x, y).nKind : CELL_KIND_NONE;
}

void CellField::SwapCells(CellPos a, CellPos b) {
  assert(Contains(a) && Contains(b));
  std::swap(CellAt(a), CellAt(b));
}

bool CellField::Collides(const CellField& piece, int32_t x, int32_t y) const {
  for (int32_t py = 0; py < piece.m_nHeight; ++py)
    for (int32_t px = 0; px < piece.m_nWidth; ++px)
      if (piece.CellAt(px, py).nValue != CELL_EMPTY && Contains(x + px, y + py) &&
          CellAt(x + px, y + py).nValue != CELL_EMPTY)
        return true;
  return false;
}

// Copies value and kind together and overwrites whatever is there; a caller that must not
// overwrite asks Collides first.
void CellField::Place(const CellField& piece, int32_t x, int32_t y) {
  for (int32_t py = 0; py < piece.m_nHeight; ++py)
    for (int32_t px = 0; px < piece.m_nWidth; ++px)
      if (piece.CellAt(px, py).nValue != CELL_EMPTY && Contains(x + px, y + py))
        CellAt(x + px, y + py) = piece.CellAt(px, py);
}

void CellField::Remove(const CellField& piece, int32_t x, int32_t y) {
  for (int32_t py = 0; py < piece.m_nHeight; ++py)
    for (int32_t px = 0; px < piece.m_nWidth; ++px)
      if (piece.CellAt(px, py).nValue != CELL_EMPTY && Contains(x + px, y + py))
        CellAt(x + px, y + py).nValue = CELL_EMPTY;
}

void CellField::RotateClockwise() {
  assert(m_nWidth == m_nHeight);
  // The turn reads from a copy, because writing in place would destroy cells that are still to be
  // read. With n = 3, the new (2, 0) comes from the old (0, 3 - 1 - 2) = (0, 0).
  const CellField old = *this;
  const int32_t n = m_nWidth;
  for (int32_t y = 0; y < n; ++y)
    for (int32_t x = 0; x < n; ++x) CellAt(x, y) = old.CellAt(y, n - 1 - x);
}

void CellField::RotateCounterClockwise() {
  assert(m_nWidth == m_nHeight);
  const CellField old = *this;
  const int32_t n = m_nWidth;
  for (int32_t y = 0; y < n; ++y)
    for (int32_t x = 0; x < n; ++x) CellAt(x, y) = old.CellAt(n - 1 - y, x);
}

bool CellField::IsRowFull(int32_t y) const {
  for (int32_t x = 1; x < m_nWidth - 1; ++x) {
    const int32_t v = CellAt(x, y).nValue;
    if (v == CELL_EMPTY || v == CELL_WALL) return false;
  }
  return true;
}

void CellField::ClearRow(int32_t y) {
  for (int32_t x = 1; x < m_nWidth - 1; ++x) CellAt(x, y).nValue = CELL_EMPTY;
}

void CellField::CollapseRow(int32_t y) {
  // Runs from row y upwards so that each row is copied down before it is itself overwritten. Row 0
  // has nothing above it and is reset afterwards, value and kind.
  for (int32_t r = y; r >= 1; --r)
    for (int32_t x = 1; x < m_nWidth - 1; ++x) CellAt(x, r) = CellAt(x, r - 1);
  for (int32_t x = 1; x < m_nWidth - 1; ++x) CellAt(x, 0) = Cell{};
}

void CellField::ClearInterior() {
  for (int32_t y = 0; y < m_nHeight - 1; ++y) ClearRow(y);
}

void CellField::Settle() {
  for (int32_t x = 1; x < m_nWidth - 1; ++x) {
    // Climbs from the floor to the lowest empty cell. In a column without a gap it ends at -1 and
    // the loop below does not run.
    int32_t nTarget = m_nHeight - 1;  // the floor counts as the lowest filled cell
    while (nTarget >= 0 && CellAt(x, nTarget).nValue != CELL_EMPTY) --nTarget;
    // All cells between y and nTarget are empty, so each filled cell drops straight to nTarget and
    // the order is kept. With the floor in row 5 and values in rows 0 and 2, row 2 moves to row 4,
    // then row 0 to row 3. Only values move; kinds stay in place.
    for (int32_t y = nTarget - 1; y >= 0; --y) {
      if (CellAt(x, y).nValue == CELL_EMPTY) continue;
      CellAt(x, nTarget).nValue = CellAt(x, y).nValue;
      CellAt(x, y).nValue = CELL_EMPTY;
      --nTarget;
    }
  }
}

// Walls count as filled here, so on a walled field the bounds include the border.
CellBounds CellField::GetBounds() const {
  CellBounds b;
  for (int32_t y = 0; y < m_nHeight; ++y)
    for (int32_t x = 0; x < m_nWidth; ++x) {
      if (CellAt(x, y).nValue == CELL_EMPTY) continue;
      b.nMinX = std::min(b.nMinX, x), b.nMaxX = std::max(b.nMaxX, x);
      b.nMinY = std::min(b.nMinY, y), b.nMaxY = std::max(b.nMaxY, y);
    }
  return b;
}

CellPos CellField::GetExtent() const {
  const CellBounds b = GetBounds();
  // Both bounds are inclusive, hence the + 1: columns 0 to 2 are 3 wide.
  return {b.nMaxX - b.nMinX + 1, b.nMaxY - b.nMinY + 1};
}

void CellField::GetCentre(float& fX, float& fY) const {
  const CellBounds b = GetBounds();
  fX = (static_cast<float>(b.nMinX) + static_cast<float>(b.nMaxX)) * 0.5f;
  fY = (static_cast<float>(b.nMinY) + static_cast<float>(b.nMaxY)) * 0.5f;
}

// The row just above the first gap under a filled cell, over the deepest column: for
// every tetromino in every rotation that is the bottom row of the shape.
int32_t CellField::GetLowestRow() const {
  int32_t nLowest = -1;
  for (int32_t x = 0; x < m_nWidth; ++x)
    for (int32_t y = 1; y < m_nHeight; ++y)
      if (CellAt(x, y).nValue == CELL_EMPTY && CellAt(x, y - 1).nValue != CELL_EMPTY) {
        nLowest = std::max(nLowest, y);
        break;
      }
  // nLowest holds the empty row under the shape, so the shape ends one row higher. Without any
  // gap, as with an upright bar filling rows 0 to 3, the last row is the answer.
  return nLowest < 0 ? m_nHeight - 1 : nLowest - 1;
}

void CellField::SetValues(const std::set<CellPos>& setCells, int32_t nValue) {
  for (const CellPos& pos : setCells)
    if (Contains(pos)) CellAt(pos).nValue = nValue;
}

void CellField::SetKinds(const std::set<CellPos>& setCells, int32_t nKind) {
  for (const CellPos& pos : setCells)
    if (Contains(pos)) CellAt(pos).nKind = nKind;
}

void CellField::SetKindsFrom(const std::map<CellPos, int32_t>& mapKinds) {
  for (const auto& [pos, nKind] : mapKinds)
    if (Contains(pos)) CellAt(pos).nKind = nKind;
}
