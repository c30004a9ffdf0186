/*
 * Keeps a grid of flag cells in one row-by-row vector and answers lookups by position, index,
 * neighbourhood or flag mask. Lookups by position are checked against both edges, turned into an
 * index and passed on to the lookup by index. The game base class owns its board and puts its
 * questions to it through these lookups.
 */
#include "solvane/cellboard/cell_board.h"

CellBoard::CellBoard(int32_t nWidth, int32_t nHeight) : m_nWidth(nWidth), m_nHeight(nHeight) {
  // The vector is filled here and does not grow afterwards, so cell pointers handed out stay good
  // as long as the board lives.
  m_arrCells.reserve(static_cast<size_t>(nWidth) * nHeight);
  for (int32_t y = 0; y < nHeight; ++y)
    for (int32_t x = 0; x < nWidth; ++x) m_arrCells.emplace_back(x, y, y * nWidth + x);
}

// A position such as {width, 0} would compute the index of {0, 1}: refuse it outright.
BoardCell* CellBoard::GetCell(CellPos pos) {
  if (pos.x < 0 || pos.x >= m_nWidth || pos.y < 0 || pos.y >= m_nHeight) return nullptr;
  return GetCellAt(pos.y * m_nWidth + pos.x);
}

const BoardCell* CellBoard::GetCell(CellPos pos) const {
  // Casting const away is sound because the other overload only reads; the result becomes const
  // again on return.
  return const_cast<CellBoard*>(this)->GetCell(pos);
}

BoardCell* CellBoard::GetCellAt(int32_t nIndex) {
  if (static_cast<uint32_t>(nIndex) >= static_cast<uint32_t>(GetCount())) return nullptr;
  return &m_arrCells[static_cast<size_t>(nIndex)];
}

const BoardCell* CellBoard::GetCellAt(int32_t nIndex) const {
  return const_cast<CellBoard*>(this)->GetCellAt(nIndex);
}

// The output is cleared before the index is checked, so a caller may reuse one vector and gets it
// empty for a bad index.
void CellBoard::GetNeighbours4(int32_t nIndex, std::vector<BoardCell*>& arrOut) {
  arrOut.clear();
  const BoardCell* pCell = GetCellAt(nIndex);
  if (!pCell) return;
  const CellPos p = pCell->GetPos();
  // The column is tested, not the index: on a board 9 wide, index 9 is {0, 1}, and 9 - 1 would
  // give {8, 0} at the far end of the row above.
  if (p.x > 0) arrOut.push_back(GetCellAt(nIndex - 1));
  if (p.x < m_nWidth - 1) arrOut.push_back(GetCellAt(nIndex + 1));
  if (p.y > 0) arrOut.push_back(GetCellAt(nIndex - m_nWidth));
  if (p.y < m_nHeight - 1) arrOut.push_back(GetCellAt(nIndex + m_nWidth));
}

void CellBoard::GetNeighbours8(int32_t nIndex, std::vector<BoardCell*>& arrOut) {
  arrOut.clear();
  const BoardCell* pCell = GetCellAt(nIndex);
  if (!pCell) return;
  const CellPos p = pCell->GetPos();
  for (int32_t y = std::max(p.y - 1, 0); y <= std::min(p.y + 1, m_nHeight - 1); ++y)
    for (int32_t x = std::max(p.x - 1, 0); x <= std::min(p.x + 1, m_nWidth - 1); ++x)
      if (x != p.x || y != p.y) arrOut.push_back(GetCellAt(y * m_nWidth + x));
}

CellBoardGame::CellBoardGame(SoloHost& host, uint32_t nKind, std::string strTitle, CellPos size,
                             uint32_t dwActiveMask)
    : SoloGame(host, nKind, std::move(strTitle)),
      m_pBoard(std::make_unique<CellBoard>(size.x, size.y)),
      m_dwActiveMask(dwActiveMask) {}

bool CellBoardGame::IsCellActive(CellPos pos) const {
  const BoardCell* pCell = m_pBoard ? m_pBoard->GetCell(pos) : nullptr;
  // With a mask of 0 every cell on the board is active.
  return pCell && pCell->HasAll(m_dwActiveMask);
}

// A mask of 0 matches the first cell. A game that marks one cell, as ColorLines does its selected
// ball, must look up the old one before marking another.
BoardCell* CellBoardGame::FindCell(uint32_t dwMask) const {
  if (!m_pBoard) return nullptr;
  for (int32_t i = 0; i < m_pBoard->GetCount(); ++i)
    if (m_pBoard->GetCellAt(i)->HasAll(dwMask)) return m_pBoard->GetCellAt(i);
  return nullptr;
}
