#include "tabulon/halma/halma_rules.h"

#include <algorithm>
#include <cstdlib>

#include "tabulon/grid/grid_game.h"
#include "tabulon/grid/text_fields.h"

namespace {

constexpr int SIZE = 10;
// The first mover plays white in halma, so white's moves are never followed by the goal test.
constexpr int FIRST_MOVER_COLOUR = COLOUR_WHITE;
constexpr int GOAL_DISTANCE = 5;  // a goal cell lies closer than this to the far corner

bool IsInGoal(Cell nCell, Colour nColour) {
  const int nCorner = nColour == COLOUR_WHITE ? SIZE - 1 : 0;
  return std::abs(nCell % SIZE - nCorner) + std::abs(nCell / SIZE - nCorner) < GOAL_DISTANCE;
}

}  // namespace

void HalmaRules::Reset() {
  m_nCounter = 0;
  m_nChainCell = CELL_NONE;
}

bool HalmaRules::CanSelect(GridGame& grid, Cell nCell) {
  const GameBoard& board = grid.GetBoard();
  if (!board.IsValidIndex(nCell) || !board.TokenAt(nCell)) return false;
  return board.TokenAt(nCell)->GetColour() == grid.GetMoverColour() &&
         (m_nChainCell == CELL_NONE || nCell == m_nChainCell);
}

// The chain mark on the keg's cell (set by the grid game) limits it to jumps.
bool HalmaRules::IsLegalMove(GridGame& grid, Cell nCell) {
  const GameBoard& board = grid.GetBoard();
  const BoardCell* pSelection = board.GetSelection();
  if (!board.IsValidIndex(nCell) || board.TokenAt(nCell) || !pSelection || !pSelection->pToken)
    return false;
  if (m_nChainCell != CELL_NONE && pSelection->nIndex != m_nChainCell) return false;
  m_arrTargets.clear();  // the keg's CanMoveTo, on a list kept between calls
  pSelection->pToken->GenerateMoves(board, m_arrTargets, MOVES_NOW);
  return std::find(m_arrTargets.begin(), m_arrTargets.end(), nCell) != m_arrTargets.end();
}

void HalmaRules::BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) {
  const BoardCell* pSelection = grid.GetBoard().GetSelection();
  if (!pSelection || !pSelection->pToken) return;
  const Cell nFrom = pSelection->nIndex;
  list.push_back({CHANGE_MOVE, nFrom, nCell, 0, 0});
  if (std::abs(nCell % SIZE - nFrom % SIZE) >= 2 || std::abs(nCell / SIZE - nFrom / SIZE) >= 2)
    m_nChainCell = nCell;
}

// A chain goes on until the player ends it (choice 1), even when no jump is left.
int HalmaRules::MoveEffects(GridGame&, std::vector<TurnEffect>&, Colour, int nChoice) {
  if (m_nChainCell != CELL_NONE && nChoice != 1) return 0;
  m_nChainCell = CELL_NONE;
  return 1;
}

bool HalmaRules::IsHome(const GridGame& grid, Colour nColour) {
  for (const auto& pToken : grid.GetTokens()) {
    if (pToken->GetCell() && pToken->GetColour() == nColour &&
        !IsInGoal(pToken->GetCellIndex(), nColour))
      return false;
  }
  return true;
}

bool HalmaRules::SideHasMove(const GridGame& grid, Colour nColour) {
  std::vector<Cell> targets;
  for (const auto& pToken : grid.GetTokens()) {
    if (!pToken->GetCell() || pToken->GetColour() != nColour) continue;
    pToken->GenerateMoves(grid.GetBoard(), targets, MOVES_NOW);
    if (!targets.empty()) return true;
  }
  return false;
}

int HalmaRules::GetResult(GridGame& grid, Colour nColour) {
  const Colour nOther = OtherColour(nColour);
  if (!SideHasMove(grid, nOther)) return TURN_MOVER_WINS;
  if (nColour == FIRST_MOVER_COLOUR) return TURN_NEXT;
  const bool bMoverHome = IsHome(grid, nColour), bOtherHome = IsHome(grid, nOther);
  if (bMoverHome) return bOtherHome ? TURN_DRAW : TURN_MOVER_WINS;
  return bOtherHome ? TURN_OTHER_WINS : TURN_NEXT;
}

std::string HalmaRules::GetRulesField(int nId) const {
  return nId == 1 ? WriteCellField(m_nChainCell) : "";
}

// Field 4 has no value in halma: only "-" (or nothing) is a halma position.
bool HalmaRules::SetRulesField(int nId, const std::string& strText) {
  if (nId == 1) return ReadCellField(strText, SIZE * SIZE, m_nChainCell);
  return strText.empty() || strText == "-";
}

bool HalmaRules::AcceptsPosition(GridGame& grid, std::string& strWhy) {
  if (m_nChainCell == CELL_NONE) return true;
  const Token* pChain = grid.GetBoard().TokenAt(m_nChainCell);
  if (pChain && pChain->GetColour() == grid.GetMoverColour()) return true;
  strWhy = "the chain cell holds no keg of the side to move";
  return false;
}
