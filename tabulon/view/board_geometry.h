#pragma once

// The cell grid of a square-grid game as the view sees it: where each cell lies on the
// table and which cell a point of the table plane picks. The board lies in the plane
// y = 0 with the corner of cell (0, 0) at the origin, columns along +x and rows along +z.

#include <memory>

#include "engine/base/cell_pos.h"

enum GeometryKind : int {
  GEOMETRY_NONE = 0,
  GEOMETRY_CHECKERED = 1,  // chess, checkers
  GEOMETRY_REVERSI = 2,
  GEOMETRY_HALMA = 3,
  GEOMETRY_GO = 4,  // stones on the line crossings
  GEOMETRY_GOMOKU = 5,
};

struct BoardGeometry {
  int nKind = GEOMETRY_NONE;
  int nCells = 0;  // the board is nCells x nCells
  unsigned nCellSize = 0;
  float fCentreX = 0, fCentreZ = 0;
  float fExtentX = 0, fExtentZ = 0;  // the board with its frame
  float fOffsetX = 0, fOffsetZ = 0;  // from a cell's corner to where its piece stands
  bool bTrackWhilePressed = true;    // the tracker follows the mouse during a press
  bool bPickIntersections = false;   // cells are the line crossings, not the squares

  // The cell under the point (x, z) of the table plane; false and (-1, -1) when none.
  bool PickCell(float fX, float fZ, CellPos& cell) const;
  void GetCellCenter(int nColumn, int nRow, float& fX, float& fZ) const;
};

// The geometry of a game kind, or none for a kind the view cannot show.
std::unique_ptr<BoardGeometry> MakeBoardGeometry(int nGameKind);
