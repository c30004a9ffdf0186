#include "tabulon/go/go_rules.h"

#include "tabulon/board/board_game_host.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/grid/text_fields.h"

namespace {

constexpr int SIZE = 13;
constexpr int WINNING_CAPTURES = 20;  // more than this many captured stones win at once

}  // namespace

void GoRules::Reset() {
  m_nCounter = 0;
  m_nKoCell = CELL_NONE;
}

// A capture makes any placement legal, but retaking the lone stone on the ko cell.
bool GoRules::IsLegalFor(const GameBoard& board, Cell nCell, Colour nColour) const {
  if (!board.IsValidIndex(nCell) || board.TokenAt(nCell)) return false;
  const std::vector<Cell> captured = ListCaptured(board, nCell, nColour);
  if (!captured.empty())
    return !(m_nKoCell != CELL_NONE && captured.size() == 1 && captured[0] == m_nKoCell);
  return !IsSuicide(board, nCell, nColour);
}

bool GoRules::IsLegalMove(GridGame& grid, Cell nCell) {
  return IsLegalFor(grid.GetBoard(), nCell, grid.GetMoverColour());
}

// An empty cell next to another empty cell is always a legal placement: the quick answer.
bool GoRules::HasLegalMove(const GameBoard& board, Colour nColour) const {
  std::vector<Cell> neighbours;
  for (Cell i = CELL_FIRST; i < board.CellCount(); ++i) {
    if (board.TokenAt(i)) continue;
    neighbours.clear();
    board.OrthogonalNeighbours(neighbours, i);
    for (Cell j : neighbours) {
      if (!board.TokenAt(j)) return true;
    }
  }
  for (Cell i = CELL_FIRST; i < board.CellCount(); ++i) {
    if (IsLegalFor(board, i, nColour)) return true;
  }
  return false;
}

void GoRules::BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) {
  const Colour nColour = grid.GetMoverColour();
  const std::vector<Cell> captured = ListCaptured(grid.GetBoard(), nCell, nColour);
  for (Cell i : captured) list.push_back({CHANGE_REMOVE, i, CELL_NONE, 0, 0});
  m_nKoCell = captured.size() == 1 ? nCell : CELL_NONE;
  list.push_back({CHANGE_CREATE, CELL_NONE, nCell, nColour == COLOUR_WHITE ? 'O' : 'o', 0});
  if (BoardGameHost* pHost = grid.GetHost()) {
    pHost->SetScore(nColour, pHost->GetScore(nColour) + static_cast<int>(captured.size()));
  }
}

int GoRules::GetResult(GridGame& grid, Colour nColour) {
  const BoardGameHost* pHost = grid.GetHost();
  const Colour nOther = OtherColour(nColour);
  const int nMoverScore = pHost ? pHost->GetScore(nColour) : 0;
  const int nOtherScore = pHost ? pHost->GetScore(nOther) : 0;
  if (nMoverScore > WINNING_CAPTURES) return TURN_MOVER_WINS;
  if (HasLegalMove(grid.GetBoard(), nOther)) return TURN_NEXT;
  if (HasLegalMove(grid.GetBoard(), nColour)) return TURN_AGAIN;
  if (nMoverScore != nOtherScore)
    return nMoverScore > nOtherScore ? TURN_MOVER_WINS : TURN_OTHER_WINS;
  return TURN_DRAW;
}

// The ko cell is written "0" when there is none.
std::string GoRules::GetRulesField(int nId) const {
  if (nId != 1) return "";
  return m_nKoCell == CELL_NONE ? "0" : WriteCellField(m_nKoCell);
}

bool GoRules::SetRulesField(int nId, const std::string& strText) {
  if (nId == 1) return ReadCellField(strText == "0" ? "" : strText, SIZE * SIZE, m_nKoCell);
  return strText.empty() || strText == "-";
}

// The ko cell holds the stone that has just taken one.
bool GoRules::AcceptsPosition(GridGame& grid, std::string& strWhy) {
  if (m_nKoCell == CELL_NONE || grid.GetBoard().TokenAt(m_nKoCell)) return true;
  strWhy = "the ko cell holds no stone";
  return false;
}
