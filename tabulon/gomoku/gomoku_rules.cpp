#include "tabulon/gomoku/gomoku_rules.h"

#include "tabulon/board/board_game_host.h"
#include "tabulon/grid/grid_game.h"

namespace {

constexpr int THIRD_PLACEMENT_PLY = 2;   // the first mover's second stone
constexpr int MIN_SQUARED_DISTANCE = 9;  // three cells along a row or column
constexpr int LINE_DIRECTIONS = 4;       // vertical, diagonal, horizontal, anti-diagonal

}  // namespace

bool GomokuRules::IsFarFromFirstStone(const GameBoard& board, Cell nCell, Colour nColour) {
  const int n = board.GetSize();
  for (Cell i = CELL_FIRST; i < board.CellCount(); ++i) {
    const Token* pToken = board.TokenAt(i);
    if (!pToken || pToken->GetColour() != nColour) continue;
    const int dx = nCell % n - i % n, dy = nCell / n - i / n;
    return dx * dx + dy * dy >= MIN_SQUARED_DISTANCE;
  }
  return true;
}

bool GomokuRules::IsLegalMove(GridGame& grid, Cell nCell) {
  const GameBoard& board = grid.GetBoard();
  if (!board.IsValidIndex(nCell) || board.TokenAt(nCell)) return false;
  const BoardGameHost* pHost = grid.GetHost();
  if (pHost && pHost->GetPlyCount() == THIRD_PLACEMENT_PLY) {
    return IsFarFromFirstStone(board, nCell, grid.GetMoverColour());
  }
  return true;
}

void GomokuRules::BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) {
  list.push_back(
      {CHANGE_CREATE, CELL_NONE, nCell, grid.GetMoverColour() == COLOUR_WHITE ? 'X' : 'x', 0});
}

// Each line is looked at once: its direction is marked on every stone of a line found short.
bool GomokuRules::FiveInRow(const GameBoard& board, Colour nColour) {
  std::vector<uint8_t> marks(board.CellCount());
  std::vector<Cell> line;
  for (Cell i = CELL_FIRST; i < board.CellCount(); ++i) {
    const Token* pToken = board.TokenAt(i);
    if (!pToken || pToken->GetColour() != nColour) continue;
    for (int nDir = 0; nDir < LINE_DIRECTIONS; ++nDir) {
      if (marks[i] & (1 << nDir)) continue;
      line.assign(1, i);
      board.Run(line, i, nDir, nColour);
      board.Run(line, i, OppositeDirection(nDir), nColour);
      if (line.size() > 4) return true;
      for (Cell j : line) marks[j] |= static_cast<uint8_t>(1 << nDir);
    }
  }
  return false;
}

int GomokuRules::GetResult(GridGame& grid, Colour nColour) {
  const GameBoard& board = grid.GetBoard();
  if (FiveInRow(board, nColour)) return TURN_MOVER_WINS;
  for (Cell i = CELL_FIRST; i < board.CellCount(); ++i) {
    if (!board.TokenAt(i)) return TURN_NEXT;
  }
  return TURN_DRAW;
}

// Gomoku keeps nothing in fields 3 and 4: only "-" (or nothing) is a gomoku position.
bool GomokuRules::SetRulesField(int, const std::string& strText) {
  return strText.empty() || strText == "-";
}
