#pragma once
// The square grid that ColorLines and Sapper play on. A cell carries nothing but a flags
// word whose bits each game defines for itself; the board never interprets them.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/cell_pos.h"
#include "solvane/solo/solo_game.h"

class BoardCell {
 public:
  BoardCell(int32_t x, int32_t y, int32_t nIndex) : m_nX(x), m_nY(y), m_nIndex(nIndex) {}

  bool HasAll(uint32_t dwMask) const { return (m_dwFlags & dwMask) == dwMask; }
  bool HasNone(uint32_t dwMask) const { return (m_dwFlags & dwMask) == 0; }
  uint32_t GetFlags() const { return m_dwFlags; }
  uint32_t GetMasked(uint32_t dwMask) const { return m_dwFlags & dwMask; }
  void SetFlags(uint32_t dwMask) { m_dwFlags |= dwMask; }
  void ClearFlags(uint32_t dwMask) { m_dwFlags &= ~dwMask; }
  void ResetFlags() { m_dwFlags = 0; }
  void AssignFlags(uint32_t dwValue) { m_dwFlags = dwValue; }
  CellPos GetPos() const { return {m_nX, m_nY}; }
  int32_t GetIndex() const { return m_nIndex; }

 private:
  int32_t m_nX;
  int32_t m_nY;
  int32_t m_nIndex;  // y * width + x
  uint32_t m_dwFlags = 0;
};

class CellBoard {
 public:
  // Cells are made row by row, so element i is the cell whose index is i.
  CellBoard(int32_t nWidth, int32_t nHeight);

  CellPos GetSize() const { return {m_nWidth, m_nHeight}; }
  int32_t GetCount() const { return m_nWidth * m_nHeight; }
  // None for a position off the board, whatever index it would compute to.
  BoardCell* GetCell(CellPos pos);
  const BoardCell* GetCell(CellPos pos) const;
  // None for an index that, taken unsigned, is not below the count (so -1 too).
  BoardCell* GetCellAt(int32_t nIndex);
  const BoardCell* GetCellAt(int32_t nIndex) const;
  // Left, right, upper row, lower row, where they exist.
  void GetNeighbours4(int32_t nIndex, std::vector<BoardCell*>& arrOut);
  // The 3 x 3 window clipped to the board, row by row, without the cell itself.
  void GetNeighbours8(int32_t nIndex, std::vector<BoardCell*>& arrOut);

 private:
  int32_t m_nWidth;
  int32_t m_nHeight;
  std::vector<BoardCell> m_arrCells;
};

// The base of the games on a cell board: the board, and the questions its renderer and
// the cell picker ask of any such game.
class CellBoardGame : public SoloGame {
 public:
  CellBoardGame(SoloHost& host, uint32_t nKind, std::string strTitle, CellPos size,
                uint32_t dwActiveMask);

  CellBoard* GetBoard() const { return m_pBoard.get(); }
  virtual bool IsComplete() const { return true; }
  // Called by the renderer when a move's animation has ended.
  virtual void AfterMove() {}
  // The cell exists and has every bit of the game's active mask.
  virtual bool IsCellActive(CellPos pos) const;
  // Buttons as the picker passes them: 1 primary, 2 secondary.
  virtual bool CanAct(CellPos pos, int32_t nButton) const = 0;
  virtual void OnCellClick(CellPos pos, int32_t nButton) = 0;
  // The first cell in index order with every bit of the mask; none without a board.
  BoardCell* FindCell(uint32_t dwMask) const;

 protected:
  std::unique_ptr<CellBoard> m_pBoard;
  uint32_t m_dwActiveMask;
};
