#pragma once

// The square board of the grid games and the walks that move generation is built from.
// Cell index = y * n + x; position strings and notation use the cell number, index + 1.

#include <vector>

#include "tabulon/board/board_types.h"

class Token;

struct BoardCell {
  int nX = -1;
  int nY = -1;
  Cell nIndex = CELL_NONE;
  Colour nColour = COLOUR_NONE;  // black or white on the checkered board
  Token* pToken = nullptr;
  int nState = 0;  // CellState bits

  bool IsEmpty() const { return pToken == nullptr; }
  Token* GetToken() const { return pToken; }
  // A cell and its token point to each other: the token leaves its old cell and any
  // token standing here loses its link.
  void SetToken(Token* p);
  void AddState(int nBits) { nState |= nBits; }
  bool HasState(int nBits) const { return (nState & nBits) == nBits; }
};

class GameBoard {
 public:
  GameBoard(int nSize, bool bCheckered);
  GameBoard(const GameBoard&) = delete;
  GameBoard& operator=(const GameBoard&) = delete;

  int GetSize() const { return m_nSize; }
  int CellCount() const { return m_nSize * m_nSize; }
  bool IsValidIndex(int i) const { return i >= 0 && i < CellCount(); }
  bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_nSize && y < m_nSize; }
  BoardCell& CellAt(int x, int y) { return m_arrCells[y * m_nSize + x]; }
  BoardCell& CellAtIndex(Cell i) { return m_arrCells[i]; }
  const BoardCell& CellAtIndex(Cell i) const { return m_arrCells[i]; }
  Token* TokenAt(Cell i) const { return m_arrCells[i].pToken; }
  // The cells in index order, for the walks that must be fast even in a debug build.
  const BoardCell* Cells() const { return m_arrCells.data(); }
  static int StepX(int nDir);
  static int StepY(int nDir);

  void Select(Cell nIndex);
  void ClearSelection();
  BoardCell* GetSelection() const { return m_pSelection; }
  bool HasSelection() const { return m_pSelection != nullptr; }
  // Every cell's token link set to none (the tokens keep theirs until they are placed).
  void ClearTokens();

  // The walks; each appends cell indices to the list.
  Cell Neighbour(Cell i, int nDir, bool bMustBeEmpty) const;
  void Ray(std::vector<Cell>& list, Cell i, int nDir, int nMaxSteps, Colour nCaptureColour) const;
  void KnightJumps(std::vector<Cell>& list, Cell i, Colour nCaptureColour) const;
  void FlipLine(std::vector<Cell>& list, Cell i, int nDir, Colour nOtherColour) const;
  void Run(std::vector<Cell>& list, Cell i, int nDir, Colour nColour) const;
  void OrthogonalNeighbours(std::vector<Cell>& list, Cell i) const;
  bool IsOnFarRow(Cell i, Colour nColour) const;
  bool IsOnHomeRow(Cell i, Colour nColour) const;

 private:
  int m_nSize;
  std::vector<BoardCell> m_arrCells;
  BoardCell* m_pSelection = nullptr;
};
