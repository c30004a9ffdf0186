#include "solvane/colorlines/color_lines_game.h"

// Sections: set-up and previews; clicks and moves; paths; the end of a move, runs, points.
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t FAR = 10000;  // a cell not connected to the destination
constexpr uint32_t GAME_OVER_FINISHED = 0;

bool IsBlocked(const BoardCell* pCell) { return pCell->HasAll(LINES_BALL); }

}  // namespace

ColorLinesGame::ColorLinesGame(SoloHost& host)
    : CellBoardGame(host, GAME_TYPE_COLOR_LINES, "Color balls in a line", {BOARD_SIZE, BOARD_SIZE},
                    0) {
  SetSolved(true);  // the session always counts ColorLines as solved
}

void ColorLinesGame::MarkFinished() {
  if (IsFinished()) return;
  SoloGame::MarkFinished();
  GetHost().GameOver(GAME_OVER_FINISHED, 0, false, nullptr);
}

// Each attempt draws the cell first and, only for a new cell, its colour.
void ColorLinesGame::NewGame() {
  const int32_t nCount = m_pBoard->GetCount();
  std::vector<uint32_t> arrColors(static_cast<size_t>(nCount), 0);
  for (int32_t nSet = 0; nSet < START_BALLS;) {
    const uint32_t nIndex = GetHost().NextRandom() % static_cast<uint32_t>(nCount);
    if (arrColors[nIndex] != 0) continue;
    arrColors[nIndex] = GetHost().NextRandom() % static_cast<uint32_t>(m_nColors) + 1;
    ++nSet;
  }
  for (int32_t i = 0; i < nCount; ++i)
    if (arrColors[static_cast<size_t>(i)] != 0)
      m_pBoard->GetCellAt(i)->AssignFlags(arrColors[static_cast<size_t>(i)] | LINES_BALL);
  PlaceNextBalls();
}

int32_t ColorLinesGame::PickFreeCell() {
  std::vector<int32_t> arrFree;
  for (int32_t i = 0; i < m_pBoard->GetCount(); ++i)
    if (m_pBoard->GetCellAt(i)->HasNone(LINES_BALL | LINES_NEXT)) arrFree.push_back(i);
  if (arrFree.empty()) return -1;
  return arrFree[GetHost().NextRandom() % arrFree.size()];
}

// Each preview's cell is drawn before its colour.
bool ColorLinesGame::PlaceNextBalls() {
  for (int32_t n = 0; n < NEXT_BALLS; ++n) {
    const int32_t nIndex = PickFreeCell();
    if (nIndex < 0) return false;
    const uint32_t nColor = GetHost().NextRandom() % static_cast<uint32_t>(m_nColors) + 1;
    m_pBoard->GetCellAt(nIndex)->AssignFlags(nColor | LINES_NEXT);
  }
  return true;
}

// Clicking the selected ball again does not unselect it.
void ColorLinesGame::OnCellClick(CellPos pos, int32_t) {
  BoardCell* pCell = m_pBoard && !IsFinished() ? m_pBoard->GetCell(pos) : nullptr;
  if (!pCell || !pCell->HasNone(LINES_ANIMATION_MASK) || pCell->HasAll(LINES_SELECTED)) return;
  BoardCell* pSelected = FindCell(LINES_SELECTED);
  if (pCell->HasAll(LINES_BALL)) {
    pCell->SetFlags(LINES_SELECTED);
    if (pSelected) pSelected->ClearFlags(LINES_SELECTED);
  } else if (pSelected) {
    MoveBall(*pSelected, *pCell);
  }
}

// A displaced preview goes to another free cell, which may be the one the ball left.
void ColorLinesGame::MoveBall(BoardCell& source, BoardCell& dest) {
  if (!FindPath(source, dest)) return;
  const uint32_t nPreview = dest.HasAll(LINES_NEXT) ? dest.GetMasked(LINES_COLOR_MASK) : 0;
  dest.AssignFlags(source.GetMasked(LINES_COLOR_MASK) | LINES_BALL | LINES_MOVING);
  source.ResetFlags();
  if (nPreview == 0) return;
  const int32_t nIndex = PickFreeCell();
  if (nIndex >= 0) m_pBoard->GetCellAt(nIndex)->AssignFlags(nPreview | LINES_NEXT);
}

bool ColorLinesGame::IsMoveTarget(CellPos pos) const {
  const BoardCell* pCell = m_pBoard ? m_pBoard->GetCell(pos) : nullptr;
  if (!pCell || pCell->HasAll(LINES_SELECTED)) return false;
  if (FindCell(LINES_SELECTED)) return !pCell->HasAll(LINES_BALL);
  return pCell->HasAll(LINES_BALL);
}

// Exact step counts to the destination through cells without a ball (previews do not
// block); FAR where it cannot be reached.
std::vector<int32_t> ColorLinesGame::Distances(const BoardCell& dest) {
  std::vector<int32_t> arrDist(static_cast<size_t>(m_pBoard->GetCount()), FAR);
  std::vector<int32_t> arrQueue{dest.GetIndex()};
  arrDist[static_cast<size_t>(dest.GetIndex())] = 0;
  std::vector<BoardCell*> arrNext;
  for (size_t nHead = 0; nHead < arrQueue.size(); ++nHead) {
    const int32_t nCell = arrQueue[nHead];
    m_pBoard->GetNeighbours4(nCell, arrNext);
    for (BoardCell* pNext : arrNext) {
      int32_t& nDist = arrDist[static_cast<size_t>(pNext->GetIndex())];
      if (IsBlocked(pNext) || nDist != FAR) continue;
      nDist = arrDist[static_cast<size_t>(nCell)] + 1;
      arrQueue.push_back(pNext->GetIndex());
    }
  }
  return arrDist;
}

// Walks down the distances from the source, taking neighbours left, right, up, down and
// the first of equal distances, so the path is a shortest one and always the same one.
bool ColorLinesGame::FindPath(const BoardCell& source, const BoardCell& dest) {
  m_arrPath.clear();
  const std::vector<int32_t> arrDist = Distances(dest);
  std::vector<BoardCell*> arrNext;
  std::vector<int32_t> arrPath;
  for (int32_t nCell = source.GetIndex();;) {
    arrPath.push_back(nCell);
    if (nCell == dest.GetIndex()) break;
    m_pBoard->GetNeighbours4(nCell, arrNext);
    int32_t nBest = -1;
    int32_t nBestDist = FAR - 1;
    for (BoardCell* pNext : arrNext) {
      const int32_t nDist = arrDist[static_cast<size_t>(pNext->GetIndex())];
      if (IsBlocked(pNext) || nDist >= nBestDist) continue;
      nBest = pNext->GetIndex();
      nBestDist = nDist;
    }
    if (nBest < 0) return false;
    nCell = nBest;
  }
  m_arrPath = std::move(arrPath);
  return true;
}

// Level 0 below 20 moves; each further level takes 20 moves more than the one before.
int32_t ColorLinesGame::GetLevel() const {
  int32_t nCount = m_nMoves;
  if (nCount < 20) return 0;
  int32_t nStep = 20;
  int32_t nLevel = 0;
  do {
    nStep += 20;
    nCount -= nStep;
    ++nLevel;
  } while (nCount >= nStep);
  return nLevel;
}

// Runs the new balls complete are found and scored with the next move.
void ColorLinesGame::AfterMove() {
  if (!m_pBoard) return;
  ++m_nMoves;
  const int32_t nLevel = GetLevel();
  m_nColors = std::min(nLevel + 5, MAX_COLORS);
  std::vector<std::vector<int32_t>> arrLines;
  if (FindLines(arrLines)) {
    MarkLines(arrLines);
    GetHost().AddScore(ScoreLines(arrLines));
    return;
  }
  RevealNextBalls();
  GetHost().AddScore(nLevel + 1);
  if (!PlaceNextBalls()) MarkFinished();
}

void ColorLinesGame::RevealNextBalls() {
  for (int32_t i = 0; i < m_pBoard->GetCount(); ++i) {
    BoardCell* pCell = m_pBoard->GetCellAt(i);
    if (!pCell->HasAll(LINES_NEXT)) continue;
    pCell->ClearFlags(LINES_NEXT);
    pCell->SetFlags(LINES_BALL | LINES_APPEARING);
  }
}

void ColorLinesGame::MarkLines(const std::vector<std::vector<int32_t>>& arrLines) {
  for (const std::vector<int32_t>& arrLine : arrLines)
    for (int32_t nIndex : arrLine) {
      m_pBoard->GetCellAt(nIndex)->ClearFlags(LINES_BALL);
      m_pBoard->GetCellAt(nIndex)->SetFlags(LINES_REMOVING);
    }
}

// Each further run found in one move is worth one ball more.
int32_t ColorLinesGame::ScoreLines(const std::vector<std::vector<int32_t>>& arrLines) const {
  int32_t nPoints = 0;
  for (size_t i = 0; i < arrLines.size(); ++i)
    nPoints += (static_cast<int32_t>(arrLines[i].size()) + static_cast<int32_t>(i) - 4) *
               (m_nColors - 4) * 10;
  return nPoints;
}
