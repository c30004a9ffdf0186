// What the room builder asks of the ad link while it builds the ad boards.
#pragma once

#include <cstdint>

class RenderResource;

class AdBoardBinder {
 public:
  virtual ~AdBoardBinder() = default;
  // A cell of that group and kind for a board, the preferred one when free; 0 for none.
  virtual uint32_t BindBoardCells(uint16_t nGroup, uint16_t nKind, uint32_t nPreferred) = 0;
  // The texture of the block that shows the cell, or null.
  virtual RenderResource* FindCell(uint32_t nCellId) = 0;
  // A board face whose visibility is tracked for the cell.
  virtual void AddBoard(RenderResource* pMesh, uint32_t nCellId) = 0;
};
