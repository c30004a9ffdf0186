#include "tabulon/checkers/checkers_rules.h"

// Sections: selection and the capture duty (CanSelect, SideHasCapture, IsLegalMove); a move's
// changes, chain and crowning (BuildMoveChanges, MoveEffects); the result (GetResult); the
// position fields and the test of a read position.

#include <algorithm>

#include "tabulon/grid/grid_game.h"
#include "tabulon/grid/text_fields.h"

namespace {

constexpr int SIZE = 8;
constexpr int DRAW_COUNTER = 31;   // half-moves without a capture
constexpr int PLAYING_COLOUR = 1;  // the cells with x + y even

bool Contains(const std::vector<Cell>& list, Cell nCell) {
  return std::find(list.begin(), list.end(), nCell) != list.end();
}

bool IsMan(const Token* pToken) { return pToken && pToken->GetUpperLetter() == 'M'; }

}  // namespace

void CheckersRules::Reset() {
  m_nCounter = 0;
  m_nChainCell = CELL_NONE;
  m_nPromotionCell = CELL_NONE;
}

bool CheckersRules::CanSelect(GridGame& grid, Cell nCell) {
  const GameBoard& board = grid.GetBoard();
  if (!board.IsValidIndex(nCell) || !board.TokenAt(nCell)) return false;
  return board.TokenAt(nCell)->GetColour() == grid.GetMoverColour() &&
         (m_nChainCell == CELL_NONE || nCell == m_nChainCell);
}

bool CheckersRules::SideHasTargets(const GridGame& grid, Colour nColour, int nMode) {
  std::vector<Cell> targets;
  for (const auto& pToken : grid.GetTokens()) {
    if (!pToken->GetCell() || pToken->GetColour() != nColour) continue;
    pToken->GenerateMoves(grid.GetBoard(), targets, nMode);
    if (!targets.empty()) return true;
  }
  return false;
}

bool CheckersRules::SideHasCapture(const GridGame& grid, Colour nColour) {
  return SideHasTargets(grid, nColour, MOVES_CAPTURE);
}

bool CheckersRules::SideHasMove(const GridGame& grid, Colour nColour) {
  return SideHasTargets(grid, nColour, MOVES_NOW);
}

// Mode 0 offers a piece's captures when it has any, so the capture duty only needs the
// whole side's captures when the piece itself has none.
bool CheckersRules::IsLegalMove(GridGame& grid, Cell nCell) {
  const GameBoard& board = grid.GetBoard();
  const BoardCell* pSelection = board.GetSelection();
  if (!board.IsValidIndex(nCell) || board.CellAtIndex(nCell).nColour != PLAYING_COLOUR ||
      board.TokenAt(nCell)) {
    return false;
  }
  if (!pSelection || !pSelection->pToken) return false;
  if (m_nChainCell != CELL_NONE && pSelection->nIndex != m_nChainCell) return false;
  m_arrTargets.clear();
  pSelection->pToken->GenerateMoves(board, m_arrTargets, MOVES_CAPTURE);
  if (!m_arrTargets.empty()) return Contains(m_arrTargets, nCell);
  pSelection->pToken->GenerateMoves(board, m_arrTargets, MOVES_PLAIN);
  return Contains(m_arrTargets, nCell) && !SideHasCapture(grid, grid.GetMoverColour());
}

Cell CheckersRules::FirstPieceBetween(const GameBoard& board, Cell nFrom, Cell nTo) {
  const int dx = nTo % SIZE - nFrom % SIZE, dy = nTo / SIZE - nFrom / SIZE;
  if (dx == 0 || (dx != dy && dx != -dy)) return CELL_NONE;
  const int nStep = (dy > 0 ? SIZE : -SIZE) + (dx > 0 ? 1 : -1);
  for (Cell i = ToCell(nFrom + nStep); i != nTo; i = ToCell(i + nStep)) {
    if (board.TokenAt(i)) return i;
  }
  return CELL_NONE;
}

void CheckersRules::BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) {
  const GameBoard& board = grid.GetBoard();
  const BoardCell* pSelection = board.GetSelection();
  if (!pSelection || !pSelection->pToken || !board.IsValidIndex(nCell)) return;
  const Cell nFrom = pSelection->nIndex;
  m_nChainCell = CELL_NONE;
  const Cell nCaptured = FirstPieceBetween(board, nFrom, nCell);
  if (nCaptured != CELL_NONE) {
    list.push_back({CHANGE_REMOVE, nCaptured, CELL_NONE, 0, 0});
    m_nChainCell = nCell;
    m_nCounter = 0;
  } else {
    ++m_nCounter;
  }
  list.push_back({CHANGE_MOVE, nFrom, nCell, 0, 0});
  // A man that touched its far row in a chain is crowned where the chain ends.
  if (m_nPromotionCell != CELL_NONE) {
    m_nPromotionCell = nCell;
  } else if (IsMan(pSelection->pToken) &&
             board.IsOnFarRow(nCell, pSelection->pToken->GetColour())) {
    m_nPromotionCell = nCell;
  }
}

int CheckersRules::MoveEffects(GridGame& grid, std::vector<TurnEffect>& effects, Colour nColour,
                               int) {
  const GameBoard& board = grid.GetBoard();
  if (m_nChainCell != CELL_NONE && board.TokenAt(m_nChainCell)) {
    std::vector<Cell> captures;
    board.TokenAt(m_nChainCell)->GenerateMoves(board, captures, MOVES_CAPTURE);
    if (!captures.empty()) return 0;
  }
  if (m_nPromotionCell != CELL_NONE)
    effects.push_back({m_nPromotionCell, nColour == COLOUR_WHITE ? 'T' : 't', 0});
  m_nChainCell = CELL_NONE;
  m_nPromotionCell = CELL_NONE;
  return 1;
}

int CheckersRules::GetResult(GridGame& grid, Colour nColour) {
  if (!SideHasMove(grid, OtherColour(nColour))) return TURN_MOVER_WINS;
  return m_nCounter < DRAW_COUNTER ? TURN_NEXT : TURN_DRAW;
}

std::string CheckersRules::GetRulesField(int nId) const {
  return WriteCellField(nId == 1 ? m_nChainCell : nId == 2 ? m_nPromotionCell : CELL_NONE);
}

bool CheckersRules::SetRulesField(int nId, const std::string& strText) {
  if (nId == 1) return ReadCellField(strText, SIZE * SIZE, m_nChainCell);
  if (nId == 2) return ReadCellField(strText, SIZE * SIZE, m_nPromotionCell);
  return true;
}

// Pieces stand on the playing cells; an open chain belongs to a piece of the side to move,
// and a pending crowning to the man of that chain.
bool CheckersRules::AcceptsPosition(GridGame& grid, std::string& strWhy) {
  const GameBoard& board = grid.GetBoard();
  for (const auto& pToken : grid.GetTokens()) {
    if (pToken->GetCell() && pToken->GetCell()->nColour != PLAYING_COLOUR) {
      strWhy = "a piece stands on a light cell";
      return false;
    }
  }
  if (m_nChainCell != CELL_NONE) {
    const Token* pChain = board.TokenAt(m_nChainCell);
    if (!pChain || pChain->GetColour() != grid.GetMoverColour()) {
      strWhy = "the chain cell holds no piece of the side to move";
      return false;
    }
  }
  if (m_nPromotionCell != CELL_NONE &&
      (m_nPromotionCell != m_nChainCell || !IsMan(board.TokenAt(m_nPromotionCell)))) {
    strWhy = "the crowning cell is not the chain cell of a man";
    return false;
  }
  return true;
}
