#include <cstdlib>
#include <utility>

#include "solvane/colorlines/color_lines_game.h"

namespace {

using Pair = std::pair<int32_t, int32_t>;

bool SameBall(const BoardCell* a, const BoardCell* b) {
  return a->HasAll(LINES_BALL) && b->HasAll(LINES_BALL) &&
         a->GetMasked(LINES_COLOR_MASK) == b->GetMasked(LINES_COLOR_MASK);
}

bool Contains(const std::vector<int32_t>& arr, int32_t n) {
  for (int32_t m : arr)
    if (m == n) return true;
  return false;
}

// Adds to the run the first remaining pair of its direction that touches it; false when
// none does.
bool GrowRun(std::vector<Pair>& arrPairs, std::vector<int32_t>& arrRun, int32_t nDirection) {
  for (size_t i = 0; i < arrPairs.size(); ++i) {
    const Pair p = arrPairs[i];
    if (std::abs(p.first - p.second) != nDirection) continue;
    const bool bFirst = Contains(arrRun, p.first);
    if (!bFirst && !Contains(arrRun, p.second)) continue;
    arrRun.push_back(bFirst ? p.second : p.first);
    arrPairs.erase(arrPairs.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  return false;
}

}  // namespace

// Every two adjacent balls of one colour make one pair, lower index first; pairs of one
// direction that share a ball grow into a run. The index difference of a pair names its
// direction, because neighbours never wrap round a row.
bool ColorLinesGame::FindLines(std::vector<std::vector<int32_t>>& arrLines) const {
  arrLines.clear();
  if (!m_pBoard) return false;
  std::vector<Pair> arrPairs;
  std::vector<bool> arrVisited(static_cast<size_t>(m_pBoard->GetCount()), false);
  std::vector<BoardCell*> arrNear;
  for (int32_t i = 0; i < m_pBoard->GetCount(); ++i) {
    const BoardCell* pCell = m_pBoard->GetCellAt(i);
    if (!pCell->HasAll(LINES_BALL) || arrVisited[static_cast<size_t>(i)]) continue;
    arrVisited[static_cast<size_t>(i)] = true;
    m_pBoard->GetNeighbours8(i, arrNear);
    for (const BoardCell* pNear : arrNear)
      if (!arrVisited[static_cast<size_t>(pNear->GetIndex())] && SameBall(pCell, pNear))
        arrPairs.emplace_back(i, pNear->GetIndex());
  }
  while (!arrPairs.empty()) {
    const Pair first = arrPairs.front();
    arrPairs.erase(arrPairs.begin());
    std::vector<int32_t> arrRun{first.first, first.second};
    const int32_t nDirection = std::abs(first.first - first.second);
    while (GrowRun(arrPairs, arrRun, nDirection)) {
    }
    if (arrRun.size() > 4) arrLines.push_back(std::move(arrRun));
  }
  return !arrLines.empty();
}
