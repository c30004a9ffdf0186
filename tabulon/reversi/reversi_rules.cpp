/*
 * Decides where a disc may be placed, which discs it turns and how the game goes on. Legality and
 * the list of changes both rest on GameBoard::FlipLine, so a placement is legal just when some
 * direction yields discs to turn. After a move, MoveEffects reports the disc counts to the host
 * and GetResult picks the next side or the winner. The static helpers take the colour as an
 * argument, so either side can be tested whoever is to move.
 */
#include "tabulon/reversi/reversi_rules.h"

#include "tabulon/board/board_game_host.h"
#include "tabulon/grid/grid_game.h"

// A line can only start next to a disc of the other colour: the walk is tried only there.
bool ReversiRules::IsLegalFor(const GameBoard& board, Cell nCell, Colour nColour) {
  if (!board.IsValidIndex(nCell) || board.TokenAt(nCell)) return false;
  const Colour nOther = OtherColour(nColour);
  std::vector<Cell> line;
  for (int nDir = 0; nDir < NUM_DIRECTIONS; ++nDir) {
    const Cell nNext = board.Neighbour(nCell, nDir, false);
    if (nNext < 0 || !board.TokenAt(nNext) || board.TokenAt(nNext)->GetColour() != nOther) continue;
    // The line needs no clearing between directions: the first one that is not empty ends the
    // search.
    board.FlipLine(line, nCell, nDir, nOther);
    if (!line.empty()) return true;
  }
  return false;
}

bool ReversiRules::HasLegalMove(const GameBoard& board, Colour nColour) {
  for (Cell i = CELL_FIRST; i < board.CellCount(); ++i) {
    if (IsLegalFor(board, i, nColour)) return true;
  }
  return false;
}

bool ReversiRules::IsLegalMove(GridGame& grid, Cell nCell) {
  return IsLegalFor(grid.GetBoard(), nCell, grid.GetMoverColour());
}

// Line by line in direction order, nearest disc first; the order staggers the flips.
void ReversiRules::BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) {
  // Legality is not tested here; the caller must have asked IsLegalMove about the cell.
  const Colour nColour = grid.GetMoverColour();
  const char cLetter = nColour == COLOUR_WHITE ? 'Z' : 'z';
  std::vector<Cell> line;
  for (int nDir = 0; nDir < NUM_DIRECTIONS; ++nDir) {
    // Each direction starts its own line, so the order numbers begin again at 0.
    line.clear();
    grid.GetBoard().FlipLine(line, nCell, nDir, OtherColour(nColour));
    for (size_t k = 0; k < line.size(); ++k)
      list.push_back({CHANGE_REPLACE, CELL_NONE, line[k], cLetter, static_cast<int>(k)});
  }
  list.push_back({CHANGE_CREATE, CELL_NONE, nCell, cLetter, 0});
}

int ReversiRules::CountDiscs(const GridGame& grid, Colour nColour) {
  int nCount = 0;
  for (const auto& pToken : grid.GetTokens()) {
    // Tokens without a cell are not on the board and do not count.
    if (pToken->GetCell() && pToken->GetColour() == nColour) ++nCount;
  }
  return nCount;
}

int ReversiRules::MoveEffects(GridGame& grid, std::vector<TurnEffect>&, Colour, int) {
  // The scores are skipped when the game has no host.
  if (BoardGameHost* pHost = grid.GetHost()) {
    for (Colour nColour : {COLOUR_WHITE, COLOUR_BLACK})
      pHost->SetScore(nColour, CountDiscs(grid, nColour));
  }
  return 1;
}

int ReversiRules::GetResult(GridGame& grid, Colour nColour) {
  // nColour has just moved, so the opponent is asked first. Only when the opponent has no
  // placement may the mover go again, and only when neither has one do the discs decide: 32 each
  // is a draw, 31 against 33 a win for the other side.
  if (HasLegalMove(grid.GetBoard(), OtherColour(nColour))) return TURN_NEXT;
  if (HasLegalMove(grid.GetBoard(), nColour)) return TURN_AGAIN;
  const int nMover = CountDiscs(grid, nColour), nOther = CountDiscs(grid, OtherColour(nColour));
  return nMover > nOther ? TURN_MOVER_WINS : nMover == nOther ? TURN_DRAW : TURN_OTHER_WINS;
}

// Reversi keeps nothing in fields 3 and 4: only "-" (or nothing) is a reversi position.
bool ReversiRules::SetRulesField(int, const std::string& strText) {
  return strText.empty() || strText == "-";
}
