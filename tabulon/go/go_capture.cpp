#include "tabulon/go/go_rules.h"

#include "tabulon/board/game_board.h"
#include "tabulon/board/token.h"

// The capture test. A map over the cells holds, from the view of the colour examined, 0 for
// its stones, 1 for the other colour's and 2 for empty cells, the tested stone entered as
// it would stand. A walk from a stone visits its group; each visited cell takes the largest
// value among its neighbours, and visited neighbours holding less are walked again, so that
// the whole group ends with the largest value along its border: 2 when it has a liberty.

namespace {

enum : uint8_t { OWN = 0, OTHER = 1, EMPTY = 2, VALUE = 3, VISITED = 4 };

// The orthogonal neighbours of cell i on a board of size n, in the order of directions 0,
// 2, 4, 6; their count.
int Neighbours(int i, int n, int* pNext) {
  const int x = i % n, y = i / n;
  int nCount = 0;
  if (y < n - 1) pNext[nCount++] = i + n;
  if (x < n - 1) pNext[nCount++] = i + 1;
  if (y > 0) pNext[nCount++] = i - n;
  if (x > 0) pNext[nCount++] = i - 1;
  return nCount;
}

void BuildMap(const GameBoard& board, Colour nColour, Cell nCell, uint8_t nTested,
              std::vector<uint8_t>& map) {
  map.resize(board.CellCount());
  for (Cell i = CELL_FIRST; i < board.CellCount(); ++i) {
    const Token* pToken = board.TokenAt(i);
    map[i] = !pToken ? EMPTY : pToken->GetColour() == nColour ? OWN : OTHER;
  }
  map[nCell] = nTested;
}

// The group of the stone on nStart ends marked with its border's largest value.
uint8_t WalkGroup(int n, std::vector<uint8_t>& map, int nStart, std::vector<int>& queue) {
  int arrNext[4];
  queue.assign(1, nStart);
  map[nStart] = VISITED | OWN;
  while (!queue.empty()) {
    const int i = queue.back();
    queue.pop_back();
    const int nCount = Neighbours(i, n, arrNext);
    uint8_t nBest = map[i] & VALUE;
    for (int k = 0; k < nCount; ++k) {
      const int j = arrNext[k];
      if (map[j] == OWN) {
        map[j] = VISITED | OWN;
        queue.push_back(j);
      } else if ((map[j] & VALUE) > nBest) {
        nBest = map[j] & VALUE;
      }
    }
    map[i] = VISITED | nBest;
    for (int k = 0; k < nCount; ++k) {
      if ((map[arrNext[k]] & VISITED) && (map[arrNext[k]] & VALUE) < nBest)
        queue.push_back(arrNext[k]);
    }
  }
  return map[nStart] & VALUE;
}

}  // namespace

std::vector<Cell> GoRules::ListCaptured(const GameBoard& board, Cell nCell, Colour nColour) const {
  const Colour nOther = OtherColour(nColour);
  BuildMap(board, nOther, nCell, OTHER, m_arrMap);
  std::vector<Cell> captured;
  for (Cell i = CELL_FIRST; i < board.CellCount(); ++i) {
    if (m_arrMap[i] == OWN) WalkGroup(board.GetSize(), m_arrMap, i, m_arrQueue);
  }
  for (Cell i = CELL_FIRST; i < board.CellCount(); ++i) {
    if ((m_arrMap[i] & VISITED) && (m_arrMap[i] & VALUE) != EMPTY) captured.push_back(i);
  }
  return captured;
}

bool GoRules::IsSuicide(const GameBoard& board, Cell nCell, Colour nColour) const {
  BuildMap(board, nColour, nCell, OWN, m_arrMap);
  return WalkGroup(board.GetSize(), m_arrMap, nCell, m_arrQueue) != EMPTY;
}
