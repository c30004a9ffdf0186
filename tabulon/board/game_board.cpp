/*
 * Keeps the links between cells and tokens, the selection mark, and the walks from which pieces
 * and rules build their cell lists. The walks split an index into x and y, step in those
 * coordinates and turn back to an index only once the cell is known to be on the board. They
 * append to the caller's list, so results of several directions can be gathered in one. Apart from
 * SetToken, Select and the two clearing methods, nothing here changes the board after
 * construction.
 */
#include "tabulon/board/game_board.h"

#include <climits>

#include "tabulon/board/board_types.h"
#include "tabulon/board/token.h"

namespace {

// Column and row steps of the eight directions.
constexpr int DIR_DX[NUM_DIRECTIONS] = {0, 1, 1, 1, 0, -1, -1, -1};
// Read together with DIR_DX by direction number; entries four apart are negatives of each other,
// which OppositeDirection relies on.
constexpr int DIR_DY[NUM_DIRECTIONS] = {1, 1, 0, -1, -1, -1, 0, 1};

// The knight's jumps as (dx, dy), in the order of the offsets 2n-1, 2n+1, n+2, 2-n,
// -2n-1, -2-n, n-2, 1-2n.
constexpr int KNIGHT_DX[8] = {-1, 1, 2, 2, -1, -2, -2, 1};
constexpr int KNIGHT_DY[8] = {2, 2, 1, -1, -2, -1, 1, -2};

}  // namespace

int GameBoard::StepX(int nDir) { return DIR_DX[nDir]; }
int GameBoard::StepY(int nDir) { return DIR_DY[nDir]; }

// Both old links are cut before the new pair is made, so no cell or token is left pointing at a
// former partner. The displaced token is written to and must therefore still exist. A null p just
// empties the cell.
void BoardCell::SetToken(Token* p) {
  if (pToken && pToken != p) pToken->m_pCell = nullptr;
  if (p) {
    if (p->m_pCell && p->m_pCell != this) p->m_pCell->pToken = nullptr;
    p->m_pCell = this;
  }
  pToken = p;
}

// Tokens and the selection keep pointers into m_arrCells, so it must not be resized after this. On
// a checkered board (0, 0) is black and (1, 0) white.
GameBoard::GameBoard(int nSize, bool bCheckered) : m_nSize(nSize), m_arrCells(nSize * nSize) {
  for (int y = 0; y < nSize; ++y) {
    for (int x = 0; x < nSize; ++x) {
      BoardCell& cell = CellAt(x, y);
      cell.nX = x;
      cell.nY = y;
      cell.nIndex = ToCell(y * nSize + x);
      cell.nColour = !bCheckered ? COLOUR_NONE : (x + y) % 2 ? COLOUR_WHITE : COLOUR_BLACK;
    }
  }
}

// An invalid index leaves nothing selected. The state is assigned, not added to, so CELL_CHAIN
// must be set after this call.
void GameBoard::Select(Cell nIndex) {
  ClearSelection();
  if (!IsValidIndex(nIndex)) return;
  m_pSelection = &m_arrCells[nIndex];
  m_pSelection->nState = CELL_SELECTED;
}

// Drops every state bit of the cell, so a jump chain marked there ends as well.
void GameBoard::ClearSelection() {
  if (m_pSelection) m_pSelection->nState = 0;
  m_pSelection = nullptr;
}

void GameBoard::ClearTokens() {
  for (BoardCell& cell : m_arrCells) cell.pToken = nullptr;
}

// With size 8, index 31 is (7, 3); a step right gives x = 8 and CELL_NONE, where 31 + 1 would be
// (0, 4) on the next row.
Cell GameBoard::Neighbour(Cell i, int nDir, bool bMustBeEmpty) const {
  if (!IsValidIndex(i) || nDir < 0 || nDir >= NUM_DIRECTIONS) return CELL_NONE;
  const int x = i % m_nSize + DIR_DX[nDir];
  const int y = i / m_nSize + DIR_DY[nDir];
  if (!IsInside(x, y)) return CELL_NONE;
  const Cell j = ToCell(y * m_nSize + x);
  if (bMustBeEmpty && m_arrCells[j].pToken) return CELL_NONE;
  return j;
}

// Stops once nMaxSteps empty cells were added; the first occupied cell ends the walk and
// is added only when it holds a piece of the capture colour (never for COLOUR_NONE).
void GameBoard::Ray(std::vector<Cell>& list, Cell i, int nDir, int nMaxSteps,
                    Colour nCaptureColour) const {
  if (!IsValidIndex(i) || nDir < 0 || nDir >= NUM_DIRECTIONS) return;
  const bool bUnlimited = nMaxSteps < 0 || nMaxSteps == INT_MAX;
  const int dx = DIR_DX[nDir], dy = DIR_DY[nDir];
  int nAdded = 0;
  for (int x = i % m_nSize + dx, y = i / m_nSize + dy;
       x >= 0 && y >= 0 && x < m_nSize && y < m_nSize; x += dx, y += dy) {
    const Cell j = ToCell(y * m_nSize + x);
    const Token* pToken = m_arrCells[j].pToken;
    if (pToken) {
      if (nCaptureColour != COLOUR_NONE && pToken->GetColour() == nCaptureColour) list.push_back(j);
      return;
    }
    // Tested after the occupied case, so a limit of 0 adds no empty cell yet still adds an
    // adjacent piece of the capture colour. Pawn and Man captures depend on this.
    if (!bUnlimited && nAdded >= nMaxSteps) return;
    list.push_back(j);
    // Returning here keeps a piece behind the last allowed empty cell out of the list: with a
    // limit of 1, a piece two cells away is never reached.
    if (!bUnlimited && ++nAdded >= nMaxSteps) return;
  }
}

// Only the landing cell is examined, so pieces in between do not block.
void GameBoard::KnightJumps(std::vector<Cell>& list, Cell i, Colour nCaptureColour) const {
  if (!IsValidIndex(i)) return;
  const int x0 = i % m_nSize, y0 = i / m_nSize;
  for (int k = 0; k < 8; ++k) {
    const int x = x0 + KNIGHT_DX[k], y = y0 + KNIGHT_DY[k];
    if (!IsInside(x, y)) continue;
    const Cell j = ToCell(y * m_nSize + x);
    const Token* pToken = m_arrCells[j].pToken;
    if (!pToken || (nCaptureColour != COLOUR_NONE && pToken->GetColour() == nCaptureColour))
      list.push_back(j);
  }
}

void GameBoard::FlipLine(std::vector<Cell>& list, Cell i, int nDir, Colour nOtherColour) const {
  const size_t nStart = list.size();
  for (Cell j = Neighbour(i, nDir, false); j != CELL_NONE; j = Neighbour(j, nDir, false)) {
    const Token* pToken = m_arrCells[j].pToken;
    if (!pToken) break;
    if (pToken->GetColour() != nOtherColour) {
      if (list.size() > nStart) return;  // closed by a piece of another colour: keep the line
      break;
    }
    list.push_back(j);
  }
  // Reached at the board edge, at an empty cell, or when the first neighbour already has another
  // colour. Cutting back to nStart removes only this line and keeps what earlier directions added.
  list.resize(nStart);
}

// Unlike FlipLine, keeps the cells whatever ends the run. Cell i itself is neither checked nor
// added.
void GameBoard::Run(std::vector<Cell>& list, Cell i, int nDir, Colour nColour) const {
  for (Cell j = Neighbour(i, nDir, false); j != CELL_NONE; j = Neighbour(j, nDir, false)) {
    const Token* pToken = m_arrCells[j].pToken;
    if (!pToken || pToken->GetColour() != nColour) return;
    list.push_back(j);
  }
}

void GameBoard::OrthogonalNeighbours(std::vector<Cell>& list, Cell i) const {
  for (int nDir = DIR_UP; nDir < NUM_DIRECTIONS; nDir += 2) {
    const Cell j = Neighbour(i, nDir, false);
    if (j != CELL_NONE) list.push_back(j);
  }
}

// On a board of 8 this is row 7 for white, indices 56 to 63, and row 0 for any other colour value.
bool GameBoard::IsOnFarRow(Cell i, Colour nColour) const {
  return IsValidIndex(i) && i / m_nSize == (nColour == COLOUR_WHITE ? m_nSize - 1 : 0);
}

bool GameBoard::IsOnHomeRow(Cell i, Colour nColour) const {
  return IsValidIndex(i) && i / m_nSize == (nColour == COLOUR_WHITE ? 0 : m_nSize - 1);
}
