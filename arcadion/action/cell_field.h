#pragma once
// The rectangular grid that every action game plays on, and also the small grid of a
// falling piece. Row 0 is the top row in Blocks and Columns; Gems stores its field upside
// down. A walled field carries the wall value in its outer columns and bottom row.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/base/cell_pos.h"

struct Cell {
  int32_t nValue = 0;
  int32_t nKind = 17;
  bool operator==(const Cell&) const = default;
};

constexpr int32_t CELL_EMPTY = 0;
constexpr int32_t CELL_WALL = 8;
constexpr int32_t CELL_KIND_NONE = 17;

struct CellBounds {
  int32_t nMinX = INT32_MAX, nMinY = INT32_MAX;
  int32_t nMaxX = INT32_MIN, nMaxY = INT32_MIN;
};

class CellField {
 public:
  CellField() = default;
  CellField(int32_t nWidth, int32_t nHeight);
  virtual ~CellField() = default;
  CellField(const CellField&) = default;
  CellField& operator=(const CellField&) = default;

  // A playable area of nWidth x nHeight with side walls and a floor around it.
  static CellField Walled(int32_t nWidth, int32_t nHeight);

  Cell& CellAt(int32_t x, int32_t y) { return m_arrCells[Index(x, y)]; }
  const Cell& CellAt(int32_t x, int32_t y) const { return m_arrCells[Index(x, y)]; }
  Cell& CellAt(CellPos pos) { return CellAt(pos.x, pos.y); }
  const Cell& CellAt(CellPos pos) const { return CellAt(pos.x, pos.y); }
  int32_t GetKind(int32_t x, int32_t y) const;
  bool Contains(int32_t x, int32_t y) const {
    return x >= 0 && x < m_nWidth && y >= 0 && y < m_nHeight;
  }
  bool Contains(CellPos pos) const { return Contains(pos.x, pos.y); }
  void SwapCells(CellPos a, CellPos b);
  int32_t GetWidth() const { return m_nWidth; }
  int32_t GetHeight() const { return m_nHeight; }

  // Piece operations; (x, y) is where the piece's cell (0, 0) lies. Piece cells outside
  // the field are ignored, so a piece may stick out above the top without colliding.
  bool Collides(const CellField& piece, int32_t x, int32_t y) const;
  void Place(const CellField& piece, int32_t x, int32_t y);
  void Remove(const CellField& piece, int32_t x, int32_t y);
  virtual void RotateClockwise();
  virtual void RotateCounterClockwise();

  // Walled-field rows and columns: only the interior columns 1 .. width - 2 change.
  bool IsRowFull(int32_t y) const;
  void ClearRow(int32_t y);
  void CollapseRow(int32_t y);
  void ClearInterior();
  void Settle();

  CellBounds GetBounds() const;
  CellPos GetExtent() const;
  void GetCentre(float& fX, float& fY) const;
  int32_t GetLowestRow() const;

  void SetValues(const std::set<CellPos>& setCells, int32_t nValue);
  void SetKinds(const std::set<CellPos>& setCells, int32_t nKind);
  void SetKindsFrom(const std::map<CellPos, int32_t>& mapKinds);

 private:
  size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * m_nWidth + x; }

  std::vector<Cell> m_arrCells;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
};
