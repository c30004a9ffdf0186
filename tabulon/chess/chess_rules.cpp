/*
 * Turns the selected piece and a target cell into an ordered list of board changes, then settles
 * promotion and the result of the turn. BuildMoveChanges reads the board as it stands before the
 * move and updates the counter, the en-passant cell and the castling letters as it goes, so it has
 * to run once per played move. MoveEffects and GetResult read the board after the changes: the
 * first looks for a pawn on its far row, the second for a legal reply of the other side.
 */
#include "tabulon/chess/chess_rules.h"

#include "tabulon/grid/grid_game.h"

namespace {

constexpr int SIZE = 8;
constexpr int DRAW_COUNTER = 31;  // half-moves without a capture or a pawn move

// Takes an upper-case letter: 'H' stays 'H' for white and becomes 'h' for black.
char InColourCase(char cUpper, Colour nColour) {
  return nColour == COLOUR_WHITE ? cUpper : static_cast<char>(cUpper - 'A' + 'a');
}

int HomeRow(Colour nColour) { return nColour == COLOUR_WHITE ? 0 : SIZE - 1; }

bool IsPromotionChoice(int nChoice) {
  return nChoice == 'Q' || nChoice == 'R' || nChoice == 'B' || nChoice == 'N' || nChoice == 'q' ||
         nChoice == 'r' || nChoice == 'b' || nChoice == 'n';
}

}  // namespace

void ChessRules::Reset() {
  m_nCounter = 0;
  m_nEnPassant = CELL_NONE;
  m_strCastling = "AHah";
}

void ChessRules::SetState(const ChessRulesState& state) {
  m_nCounter = state.nCounter;
  m_nEnPassant = state.nEnPassant;
  m_strCastling = state.strCastling;
}

// The index test comes first, so TokenAt is not asked about a cell off the board.
bool ChessRules::CanSelect(GridGame& grid, Cell nCell) {
  const GameBoard& board = grid.GetBoard();
  return board.IsValidIndex(nCell) && board.TokenAt(nCell) &&
         board.TokenAt(nCell)->GetColour() == grid.GetMoverColour();
}

// A cell in the lower half was passed over by a white pawn, which stands one row further up: 20
// gives 28. In the upper half it was a black pawn: 44 gives 36.
Cell ChessRules::CapturedByEnPassant(Cell nEnPassant) {
  return nEnPassant < SIZE * SIZE / 2 ? nEnPassant + SIZE : nEnPassant - SIZE;
}

// Rights go with a king move, a rook leaving its corner and a rook taken on its corner.
void ChessRules::UpdateCastlingRights(const GameBoard& board, Cell nFrom, Cell nTo) {
  const Token* pMover = board.TokenAt(nFrom);
  const Token* pTaken = board.TokenAt(nTo);
  std::string strRemove;
  // A rook counts only on its own colour's home row. When a white rook on a1 takes a black rook on
  // a8, both calls find a corner, and "Aah" shrinks to "h".
  const auto addCorner = [&](const Token* pRook, Cell nCell) {
    if (!pRook || pRook->GetUpperLetter() != 'R' || nCell / SIZE != HomeRow(pRook->GetColour()))
      return;
    if (nCell % SIZE == 0) strRemove += InColourCase('A', pRook->GetColour());
    if (nCell % SIZE == SIZE - 1) strRemove += InColourCase('H', pRook->GetColour());
  };
  if (pMover->GetUpperLetter() == 'K') {
    strRemove += InColourCase('A', pMover->GetColour());
    strRemove += InColourCase('H', pMover->GetColour());
  }
  addCorner(pMover, nFrom);
  if (pTaken && pTaken->GetColour() != pMover->GetColour()) addCorner(pTaken, nTo);
  std::erase_if(m_strCastling, [&](char c) { return strRemove.find(c) != std::string::npos; });
}

void ChessRules::BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) {
  GameBoard& board = grid.GetBoard();
  const BoardCell* pSelection = board.GetSelection();
  if (!pSelection || !pSelection->pToken || !board.IsValidIndex(nCell)) return;
  const Cell nFrom = pSelection->nIndex;
  const Token& mover = *pSelection->pToken;
  const bool bPawn = mover.GetUpperLetter() == 'P';
  const bool bSameColumn = nFrom % SIZE == nCell % SIZE;

  // The old en-passant cell must be used before it is cleared below, since the right to capture
  // lasts for one reply.
  Cell nTakenEnPassant = CELL_NONE;
  if (bPawn && !bSameColumn && IsEnPassantCapture(board, nFrom, nCell))
    nTakenEnPassant = CapturedByEnPassant(m_nEnPassant);
  m_nEnPassant = CELL_NONE;
  // A double step from 12 to 28 stores 20, whether or not an enemy pawn can take there.
  if (bPawn && bSameColumn && (nCell - nFrom == 2 * SIZE || nFrom - nCell == 2 * SIZE))
    m_nEnPassant = ToCell((nFrom + nCell) / 2);

  Cell nRookFrom = CELL_NONE, nRookTo = CELL_NONE;
  // A king going two columns along its row is castling. From 4 to 6 the corner is 7 and the rook
  // lands on 5; from 4 to 2 the corner is 0 and the rook lands on 3.
  if (mover.GetUpperLetter() == 'K' && nFrom / SIZE == nCell / SIZE &&
      (nCell - nFrom == 2 || nFrom - nCell == 2)) {
    const Cell nCorner = ToCell((nFrom / SIZE) * SIZE + (nCell > nFrom ? SIZE - 1 : 0));
    const Token* pRook = board.TokenAt(nCorner);
    if (pRook && pRook->GetUpperLetter() == 'R' && pRook->GetColour() == mover.GetColour()) {
      nRookFrom = nCorner;
      nRookTo = ToCell((nFrom + nCell) / 2);
    }
  }
  UpdateCastlingRights(board, nFrom, nCell);

  // Removals go into the list before moves, so the target cell is empty when the mover arrives.
  const bool bCapture = nTakenEnPassant != CELL_NONE || board.TokenAt(nCell);
  if (nTakenEnPassant != CELL_NONE)
    list.push_back({CHANGE_REMOVE, nTakenEnPassant, CELL_NONE, 0, 0});
  if (board.TokenAt(nCell)) list.push_back({CHANGE_REMOVE, nCell, CELL_NONE, 0, 0});
  if (nRookFrom != CELL_NONE) list.push_back({CHANGE_MOVE, nRookFrom, nRookTo, 0, 0});
  list.push_back({CHANGE_MOVE, nFrom, nCell, 0, 0});
  m_nCounter = (bCapture || bPawn) ? 0 : m_nCounter + 1;
}

int ChessRules::MoveEffects(GridGame& grid, std::vector<TurnEffect>& effects, Colour nColour,
                            int nChoice) {
  const GameBoard& board = grid.GetBoard();
  Cell nPawnCell = CELL_NONE;
  for (const auto& pToken : grid.GetTokens()) {
    const Cell nCell = pToken->GetCellIndex();
    if (pToken->GetUpperLetter() == 'P' && pToken->GetColour() == nColour &&
        board.IsOnFarRow(nCell, nColour)) {
      nPawnCell = nCell;
      break;
    }
  }
  if (nPawnCell == CELL_NONE) return 1;
  // Anything but the four pieces (say a chain end's 1) asks again instead of removing the pawn.
  if (IsPromotionChoice(nChoice)) {
    // Clearing bit 0x20 makes the choice upper case first, so 'q' and 'Q' both give the mover's
    // own colour.
    effects.push_back({nPawnCell, InColourCase(static_cast<char>(nChoice & ~0x20), nColour), 0});
    return 1;
  }
  effects.push_back({CELL_NONE, 0, WND_PROMOTION});
  return 0;
}

int ChessRules::GetResult(GridGame& grid, Colour nColour) {
  const Colour nOther = OtherColour(nColour);
  // The missing reply is tested before the counter, so a mate on the 31st quiet half-move still
  // wins. Without a king of the other side the result is a draw, and IsCellAttacked is not called
  // with a negative cell.
  if (SideHasLegalMove(grid, nOther)) return m_nCounter < DRAW_COUNTER ? TURN_NEXT : TURN_DRAW;
  const Cell nKing = FindPiece(grid, nOther, 'K');
  return nKing >= 0 && IsCellAttacked(grid.GetBoard(), nColour, nKing) ? TURN_MOVER_WINS
                                                                       : TURN_DRAW;
}
