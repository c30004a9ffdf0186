#include "tabulon/view/board_geometry.h"

#include "tabulon/board/board_types.h"

namespace {

struct GeometryRow {
  int nGameKind;
  int nKind, nCells;
  unsigned nCellSize;
  float fCentre, fExtent;
  bool bTrackWhilePressed, bPickIntersections;
};

// Go's stones sit on the lines: its offset is 0, every other kind's half a cell.
constexpr GeometryRow GEOMETRIES[] = {
    {GAME_TYPE_CHESS, GEOMETRY_CHECKERED, 8, 200, 800, 2200, true, false},
    {GAME_TYPE_CHECKERS, GEOMETRY_CHECKERED, 8, 200, 800, 2200, true, false},
    {GAME_TYPE_REVERSI, GEOMETRY_REVERSI, 8, 200, 800, 1900, false, false},
    {GAME_TYPE_HALMA, GEOMETRY_HALMA, 10, 100, 500, 1262, true, false},
    {GAME_TYPE_GO, GEOMETRY_GO, 13, 100, 600, 1540, false, true},
    {GAME_TYPE_GOMOKU, GEOMETRY_GOMOKU, 15, 100, 750, 1850, false, false},
};

}  // namespace

std::unique_ptr<BoardGeometry> MakeBoardGeometry(int nGameKind) {
  for (const GeometryRow& row : GEOMETRIES) {
    if (row.nGameKind != nGameKind) continue;
    auto pGeometry = std::make_unique<BoardGeometry>();
    pGeometry->nKind = row.nKind;
    pGeometry->nCells = row.nCells;
    pGeometry->nCellSize = row.nCellSize;
    pGeometry->fCentreX = pGeometry->fCentreZ = row.fCentre;
    pGeometry->fExtentX = pGeometry->fExtentZ = row.fExtent;
    const float fOffset = row.bPickIntersections ? 0.0f : static_cast<float>(row.nCellSize) / 2;
    pGeometry->fOffsetX = pGeometry->fOffsetZ = fOffset;
    pGeometry->bTrackWhilePressed = row.bTrackWhilePressed;
    pGeometry->bPickIntersections = row.bPickIntersections;
    return pGeometry;
  }
  return nullptr;
}

// A point exactly on the near edges picks nothing; in go the nearest crossing is picked,
// up to half a cell outside the outer lines on the near sides.
bool BoardGeometry::PickCell(float fX, float fZ, CellPos& cell) const {
  cell = CellPos{};
  const float fSize = static_cast<float>(nCellSize);
  if (bPickIntersections) {
    fX += fSize / 2;
    fZ += fSize / 2;
  }
  if (!(fX > 0 && fZ > 0) || nCellSize == 0) return false;
  // Beyond the board the quotient can exceed an int; compare before truncating.
  const float fColumn = fX / fSize, fRow = fZ / fSize;
  if (fColumn >= static_cast<float>(nCells) || fRow >= static_cast<float>(nCells)) return false;
  const int nColumn = static_cast<int>(fColumn), nRow = static_cast<int>(fRow);
  if (nColumn >= nCells || nRow >= nCells) return false;
  cell = {nColumn, nRow};
  return true;
}

void BoardGeometry::GetCellCenter(int nColumn, int nRow, float& fX, float& fZ) const {
  const float fSize = static_cast<float>(nCellSize);
  fX = fSize * static_cast<float>(nColumn) + fOffsetX;
  fZ = fSize * static_cast<float>(nRow) + fOffsetZ;
}
