#include "solvane/sapper/sapper_game.h"

// Sections: clicks; laying the mines; opening and the flood; flags, the win and the end.
#include <algorithm>

SapperGame::SapperGame(SoloHost& host, int32_t nSize, int32_t nMines)
    : CellBoardGame(host, GAME_TYPE_SAPPER, "Sapper makes a mistake only once", {nSize, nSize},
                    SAPPER_COVERED),
      m_nMines(nMines) {}

void SapperGame::NewGame() {
  for (int32_t i = 0; i < m_pBoard->GetCount(); ++i)
    m_pBoard->GetCellAt(i)->SetFlags(SAPPER_COVERED);
}

bool SapperGame::CanAct(CellPos pos, int32_t nButton) const {
  const BoardCell* pCell = m_pBoard ? m_pBoard->GetCell(pos) : nullptr;
  if (!pCell) return false;
  if (nButton == 1) return pCell->HasAll(SAPPER_COVERED) && pCell->HasNone(SAPPER_FLAG);
  if (nButton == 2) return pCell->HasAll(SAPPER_COVERED);
  return false;
}

// The first click of either button lays the mines; only a primary one gets a safe block.
void SapperGame::OnCellClick(CellPos pos, int32_t nButton) {
  BoardCell* pCell = m_pBoard ? m_pBoard->GetCell(pos) : nullptr;
  if (!pCell || !pCell->HasAll(SAPPER_COVERED)) return;
  if (!m_bMinesPlaced) {
    PlaceMines(nButton == 1 ? pCell->GetIndex() : -1);
    m_bMinesPlaced = true;
  }
  if (nButton == 1) {
    if (pCell->HasNone(SAPPER_FLAG)) OpenCell(*pCell);
  } else if (nButton == 2) {
    if (pCell->HasAll(SAPPER_FLAG)) {
      pCell->ClearFlags(SAPPER_FLAG);
      GetHost().AddScore(POINTS_UNFLAG);
    } else {
      FlagCell(*pCell);
    }
  }
}

std::vector<int32_t> SapperGame::GetSafeZone(int32_t nIndex) const {
  const CellPos size = m_pBoard->GetSize();
  const CellPos pos = m_pBoard->GetCellAt(nIndex)->GetPos();
  const int32_t x0 = std::clamp(pos.x - 1, 0, size.x - 3);
  const int32_t y0 = std::clamp(pos.y - 1, 0, size.y - 3);
  std::vector<int32_t> arrZone;
  for (int32_t y = y0; y < y0 + 3; ++y)
    for (int32_t x = x0; x < x0 + 3; ++x) arrZone.push_back(y * size.x + x);
  return arrZone;
}

// Mines fall uniformly on the cells outside the safe block. Where fewer cells than mines
// lie outside it, every such cell gets one and the game counts that many: drawing on
// would never end.
void SapperGame::PlaceMines(int32_t nExcluded) {
  const int32_t nCount = m_pBoard->GetCount();
  const std::vector<int32_t> arrSafe =
      nExcluded > -1 ? GetSafeZone(nExcluded) : std::vector<int32_t>{};
  m_nMines = std::min(m_nMines, nCount - static_cast<int32_t>(arrSafe.size()));
  std::vector<int32_t> arrMines;
  while (static_cast<int32_t>(arrMines.size()) < m_nMines) {
    const int32_t r = static_cast<int32_t>(GetHost().NextRandom() % static_cast<uint32_t>(nCount));
    if (r == nExcluded || std::find(arrMines.begin(), arrMines.end(), r) != arrMines.end() ||
        std::find(arrSafe.begin(), arrSafe.end(), r) != arrSafe.end())
      continue;
    arrMines.push_back(r);
  }
  CountMines(arrMines);
}

void SapperGame::CountMines(const std::vector<int32_t>& arrMines) {
  const CellPos size = m_pBoard->GetSize();
  std::vector<int32_t> arrCounts(static_cast<size_t>(m_pBoard->GetCount()), 0);
  for (int32_t nMine : arrMines) {
    BoardCell* pMine = m_pBoard->GetCellAt(nMine);
    pMine->SetFlags(SAPPER_MINE);
    const CellPos p = pMine->GetPos();
    for (int32_t y = std::max(p.y - 1, 0); y <= std::min(p.y + 1, size.y - 1); ++y)
      for (int32_t x = std::max(p.x - 1, 0); x <= std::min(p.x + 1, size.x - 1); ++x)
        ++arrCounts[static_cast<size_t>(y * size.x + x)];
  }
  for (int32_t i = 0; i < m_pBoard->GetCount(); ++i) {
    BoardCell* pCell = m_pBoard->GetCellAt(i);
    const int32_t n = pCell->HasAll(SAPPER_MINE) ? 0 : arrCounts[static_cast<size_t>(i)];
    if (n > 0) pCell->SetFlags(static_cast<uint32_t>(n) << SAPPER_COUNT_SHIFT);
  }
}

// One opening earns its points however many cells the flood uncovers.
void SapperGame::OpenCell(BoardCell& cell) {
  if (cell.GetFlags() == SAPPER_COVERED) {
    FloodOpen(cell);
    GetHost().AddScore(POINTS_OPEN);
  } else {
    cell.ClearFlags(SAPPER_COVERED);
    if (cell.HasAll(SAPPER_MINE)) {
      cell.SetFlags(SAPPER_EXPLODED);
      MarkFinished();
    } else {
      GetHost().AddScore(POINTS_OPEN);
    }
  }
  if (!IsFinished()) FinishIfWon();
}

// Opens the 8-connected zero region and its numbered border with an explicit stack, so a
// board-wide region cannot exhaust the thread's stack. A flagged cell stays covered, but a
// flagged zero cell still lets the flood through.
void SapperGame::FloodOpen(BoardCell& start) {
  std::vector<bool> arrVisited(static_cast<size_t>(m_pBoard->GetCount()), false);
  std::vector<BoardCell*> arrStack{&start};
  std::vector<BoardCell*> arrNear;
  while (!arrStack.empty()) {
    BoardCell* pCell = arrStack.back();
    arrStack.pop_back();
    const size_t nIndex = static_cast<size_t>(pCell->GetIndex());
    if (arrVisited[nIndex] || !pCell->HasAll(SAPPER_COVERED) || pCell->HasAll(SAPPER_MINE))
      continue;
    arrVisited[nIndex] = true;
    if ((pCell->GetFlags() & 0xFF) == SAPPER_COVERED) pCell->ClearFlags(SAPPER_COVERED);
    if (pCell->GetMasked(SAPPER_COUNT_MASK) != 0) continue;
    m_pBoard->GetNeighbours8(pCell->GetIndex(), arrNear);
    for (BoardCell* pNear : arrNear)
      if (!arrVisited[static_cast<size_t>(pNear->GetIndex())]) arrStack.push_back(pNear);
  }
}

// A flag earns its points whether or not a mine lies below.
void SapperGame::FlagCell(BoardCell& cell) {
  cell.SetFlags(SAPPER_FLAG);
  GetHost().AddScore(POINTS_FLAG);
  FinishIfWon();
}

void SapperGame::FinishIfWon() {
  if (!IsWon()) return;
  MarkFinished();
  GetHost().PlayCameraPath(CAMERA_PLAY_WON);
}

// A flag on a safe cell keeps it covered, and so prevents the win.
bool SapperGame::IsWon() const {
  if (!m_pBoard) return false;
  for (int32_t i = 0; i < m_pBoard->GetCount(); ++i) {
    const BoardCell* pCell = m_pBoard->GetCellAt(i);
    if (pCell->HasAll(SAPPER_COVERED) && pCell->HasNone(SAPPER_MINE)) return false;
    if (pCell->HasAll(SAPPER_MINE) && pCell->HasNone(SAPPER_FLAG | SAPPER_FLAG_RIGHT)) return false;
  }
  return true;
}

void SapperGame::MarkFinished() {
  SoloGame::MarkFinished();
  RevealBoard();
  GetHost().ShowWindow(WND_PRESS_ANY_KEY, true);
}

// Uncovers mines and flags and marks each flag right or wrong; covered safe cells without
// a flag stay covered. An explosion counts as solved, at a cost of 200.
void SapperGame::RevealBoard() {
  bool bExploded = false;
  int32_t nRight = 0;
  int32_t nWrong = 0;
  for (int32_t i = 0; i < m_pBoard->GetCount(); ++i) {
    BoardCell* pCell = m_pBoard->GetCellAt(i);
    bExploded = bExploded || pCell->HasAll(SAPPER_EXPLODED);
    if (pCell->HasNone(SAPPER_FLAG | SAPPER_MINE)) continue;
    const bool bFlagged = pCell->HasAll(SAPPER_FLAG);
    pCell->ClearFlags(SAPPER_COVERED | SAPPER_FLAG | SAPPER_COUNT_MASK);
    if (!bFlagged) continue;
    const bool bRight = pCell->HasAll(SAPPER_MINE);
    pCell->SetFlags(bRight ? SAPPER_FLAG_RIGHT : SAPPER_FLAG_WRONG);
    (bRight ? nRight : nWrong) += 1;
  }
  SetSolved(nRight == m_nMines || bExploded);
  m_nScore = (nRight - 5 * nWrong) * 100 - (bExploded ? 200 : 0);
}
