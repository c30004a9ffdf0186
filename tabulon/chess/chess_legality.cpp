/*
 * Decides which chess moves are legal by first finding moves the piece could make and then
 * dropping those that leave its own king attacked. A single selected move goes through
 * IsLegalMove, while GenerateLegalMoves walks all pieces of a side; both end in ExposesKing, which
 * plays the move on the real board, asks IsCellAttacked and restores the board. Castling and en
 * passant rest on m_strCastling and m_nEnPassant. GenerateLegalMoves must set m_bKingSafe before
 * AddLegalTargets runs, as that flag lets most trial moves be skipped.
 */
#include "tabulon/chess/chess_rules.h"

#include <cstdlib>

#include "tabulon/grid/grid_game.h"

// Legality: the attack test, castling, en passant and the legal-move list that mate,
// stalemate and perft are built on.

namespace {

constexpr int SIZE = 8;

bool IsPiece(const Token* pToken, char cUpper) {
  return pToken && pToken->GetUpperLetter() == cUpper;
}

int Forward(Colour nColour) { return nColour == COLOUR_WHITE ? SIZE : -SIZE; }

// Does the first piece met from a cell in direction nDir, nSteps away, attack that cell?
// A white pawn takes towards higher rows, so it stands below the cell it attacks.
bool AttacksAlong(char cPiece, int nDir, int nSteps, int nAttacker) {
  // Relies on the direction numbering, in which odd values are the diagonals.
  const bool bDiagonal = nDir % 2 == 1;
  if (cPiece == 'Q' || (cPiece == 'R' && !bDiagonal) || (cPiece == 'B' && bDiagonal)) return true;
  if (nSteps != 1) return false;
  if (cPiece == 'K') return true;
  // Directions run outward from the attacked cell, so they are the reverse of the pawn's capture:
  // a white pawn on c3 attacks d4 and is met down-left of it.
  const bool bPawnSide = nAttacker == COLOUR_WHITE
                             ? (nDir == DIR_DOWN_LEFT || nDir == DIR_DOWN_RIGHT)
                             : (nDir == DIR_UP_LEFT || nDir == DIR_UP_RIGHT);
  return cPiece == 'P' && bPawnSide;
}

// Ignores pieces in between, so it may report a line that is blocked; that only costs
// AddLegalTargets an extra trial move.
bool IsOnLineWith(Cell nCell, int nOther) {
  const int dx = nCell % SIZE - nOther % SIZE, dy = nCell / SIZE - nOther / SIZE;
  return dx == 0 || dy == 0 || dx == dy || dx == -dy;
}

}  // namespace

Cell ChessRules::FindPiece(const GridGame& grid, Colour nColour, char cLetter) {
  for (const auto& pToken : grid.GetTokens()) {
    // Captured pieces stay in the token list without a cell and have to be passed over.
    if (pToken->GetCell() && pToken->GetColour() == nColour &&
        pToken->GetUpperLetter() == cLetter) {
      return pToken->GetCellIndex();
    }
  }
  return CELL_NONE;
}

// Looks outward from the cell: the first piece on each line, the knight jumps, and a
// pawn whose capture direction points at the cell. The same as asking every piece of the
// attacker for its mode-2 targets, without generating them.
bool ChessRules::IsCellAttacked(const GameBoard& board, Colour nAttacker, Cell nCell) const {
  const BoardCell* pCells = board.Cells();
  const int x0 = nCell % SIZE, y0 = nCell / SIZE;
  for (int nDir = 0; nDir < NUM_DIRECTIONS; ++nDir) {
    const int dx = GameBoard::StepX(nDir), dy = GameBoard::StepY(nDir);
    for (int x = x0 + dx, y = y0 + dy, nSteps = 1; x >= 0 && y >= 0 && x < SIZE && y < SIZE;
         x += dx, y += dy, ++nSteps) {
      const Token* pToken = pCells[y * SIZE + x].pToken;
      if (!pToken) continue;
      if (pToken->GetColour() == nAttacker &&
          AttacksAlong(pToken->GetUpperLetter(), nDir, nSteps, nAttacker))
        return true;
      // The first piece met closes the line, whatever its colour.
      break;
    }
  }
  static constexpr int KNIGHT_STEPS[8][2] = {{-1, 2},  {1, 2},   {2, 1},  {2, -1},
                                             {-1, -2}, {-2, -1}, {-2, 1}, {1, -2}};
  for (const auto& step : KNIGHT_STEPS) {
    const int x = x0 + step[0], y = y0 + step[1];
    if (x < 0 || y < 0 || x >= SIZE || y >= SIZE) continue;
    const Token* pToken = pCells[y * SIZE + x].pToken;
    if (pToken && pToken->GetColour() == nAttacker && pToken->GetUpperLetter() == 'N') return true;
  }
  return false;
}

bool ChessRules::IsEnPassantCapture(const GameBoard& board, Cell nFrom, Cell nTo) const {
  const Token* pPawn = board.TokenAt(nFrom);
  if (m_nEnPassant == CELL_NONE || nTo != m_nEnPassant || !IsPiece(pPawn, 'P') ||
      board.TokenAt(nTo))
    return false;
  if (nTo - nFrom != Forward(pPawn->GetColour()) + 1 &&
      nTo - nFrom != Forward(pPawn->GetColour()) - 1)
    return false;
  // Index steps can wrap round the board edge: from h4 (31), +9 gives a6 (40), seven files away.
  if (std::abs(nTo % SIZE - nFrom % SIZE) != 1) return false;
  const Token* pTaken = board.TokenAt(CapturedByEnPassant(m_nEnPassant));
  return IsPiece(pTaken, 'P') && pTaken->GetColour() != pPawn->GetColour();
}

bool ChessRules::CanCastle(GridGame& grid, Cell nKingCell, Cell nTarget) {
  GameBoard& board = grid.GetBoard();
  if (m_strCastling.empty() || !board.IsValidIndex(nKingCell) || !board.IsValidIndex(nTarget))
    return false;
  const Token* pKing = board.TokenAt(nKingCell);
  if (!IsPiece(pKing, 'K')) return false;
  const Colour nColour = pKing->GetColour();
  const int nRow = nKingCell / SIZE;
  const int nHomeRow = nColour == COLOUR_WHITE ? 0 : SIZE - 1;
  if (nTarget / SIZE != nRow || nRow != nHomeRow || std::abs(nTarget - nKingCell) != 2)
    return false;
  const bool bTowardsA = nTarget < nKingCell;
  // White's rights are upper case and black's lower case: a black king going from e8 (60) to c8
  // (58) needs 'a'.
  const char cRight =
      static_cast<char>((bTowardsA ? 'A' : 'H') + (nColour == COLOUR_WHITE ? 0 : 'a' - 'A'));
  if (m_strCastling.find(cRight) == std::string::npos) return false;
  const Cell nCorner = ToCell(nRow * SIZE + (bTowardsA ? 0 : SIZE - 1));
  const Token* pRook = board.TokenAt(nCorner);
  if (!IsPiece(pRook, 'R') || pRook->GetColour() != nColour) return false;
  const int nStep = bTowardsA ? -1 : 1;
  // Covers the king's own cell through the target, because the king may not castle out of, through
  // or into check. Its own cell is exempt from the test for being empty.
  for (Cell i = nKingCell;; i += nStep) {
    if (i != nKingCell && board.TokenAt(i)) return false;
    if (IsCellAttacked(board, OtherColour(nColour), i)) return false;
    if (i == nTarget) break;
  }
  // The path to the rook is longer on the a side. From e1 (4) to c1 (2) the loop above tests cells
  // 4, 3 and 2; this one tests 3, 2 and 1, so b1 must be empty but may be attacked.
  for (Cell i = nKingCell + nStep; i != nCorner; i += nStep) {
    if (board.TokenAt(i)) return false;
  }
  return true;
}

// Tries the move on the board and takes it back.
bool ChessRules::ExposesKing(GameBoard& board, Cell nFrom, Cell nTo, Cell nKingCell,
                             Colour nColour) {
  Token* pMover = board.TokenAt(nFrom);
  Cell nTakenCell = nTo;
  if (!board.TokenAt(nTo) && IsEnPassantCapture(board, nFrom, nTo))
    nTakenCell = CapturedByEnPassant(m_nEnPassant);
  Token* pTaken = board.TokenAt(nTakenCell);
  // The taken piece goes off first so that the target is free for the mover. In en passant it
  // stands beside the mover, not on nTo.
  if (pTaken) pTaken->TakeOff();
  board.CellAtIndex(nTo).SetToken(pMover);
  // When the king itself moves, the attack test has to follow it to its new cell. With no king on
  // the board nothing can be exposed and the answer is false.
  const Cell nKing = nKingCell == nFrom ? nTo : nKingCell;
  const bool bAttacked = nKing != CELL_NONE && IsCellAttacked(board, OtherColour(nColour), nKing);
  // The mover returns before the taken piece, so that nTo is vacant again. Nothing here empties
  // the cell left behind, so SetToken is relied on to do it.
  board.CellAtIndex(nFrom).SetToken(pMover);
  if (pTaken) board.CellAtIndex(nTakenCell).SetToken(pTaken);
  return bAttacked;
}

bool ChessRules::LeavesKingAttacked(GridGame& grid, Cell nFrom, Cell nTo) {
  GameBoard& board = grid.GetBoard();
  const Token* pMover = board.TokenAt(nFrom);
  if (!pMover) return false;
  return ExposesKing(board, nFrom, nTo, FindPiece(grid, pMover->GetColour(), 'K'),
                     pMover->GetColour());
}

bool ChessRules::IsCandidate(GridGame& grid, Cell nFrom, Cell nTo, Colour nColour) {
  const GameBoard& board = grid.GetBoard();
  const Token* pPiece = board.TokenAt(nFrom);
  const Token* pTarget = board.TokenAt(nTo);
  if (!pPiece || (pTarget && pTarget->GetColour() == nColour)) return false;
  if (pPiece->CanMoveTo(board, nTo)) return true;
  // CanMoveTo does not settle castling or en passant, so they are tried after it fails;
  // IsEnPassantCapture itself refuses anything but a pawn.
  if (IsPiece(pPiece, 'K')) return CanCastle(grid, nFrom, nTo);
  return IsEnPassantCapture(board, nFrom, nTo);
}

bool ChessRules::IsLegalMove(GridGame& grid, Cell nCell) {
  const GameBoard& board = grid.GetBoard();
  const BoardCell* pSelection = board.GetSelection();
  if (!pSelection || !pSelection->pToken || !board.IsValidIndex(nCell)) return false;
  const Cell nFrom = pSelection->nIndex;
  // The order matters: LeavesKingAttacked tries whatever move it is given, so it only means
  // something for a candidate.
  return IsCandidate(grid, nFrom, nCell, grid.GetMoverColour()) &&
         !LeavesKingAttacked(grid, nFrom, nCell);
}

void ChessRules::AddLegalTargets(GridGame& grid, Cell nFrom, Cell nKingCell,
                                 std::vector<ChessMove>& moves, std::vector<Cell>& buffer) {
  GameBoard& board = grid.GetBoard();
  const Token& piece = *board.TokenAt(nFrom);
  buffer.clear();
  piece.GenerateMoves(board, buffer, MOVES_NOW);
  if (piece.GetUpperLetter() == 'K') {
    // These sums can leave the board or the row, and CanCastle refuses both: from h1 (7), 7 + 2 =
    // 9 is b2.
    if (CanCastle(grid, nFrom, nFrom - 2)) buffer.push_back(nFrom - 2);
    if (CanCastle(grid, nFrom, nFrom + 2)) buffer.push_back(nFrom + 2);
  } else if (piece.GetUpperLetter() == 'P' && m_nEnPassant != CELL_NONE &&
             IsEnPassantCapture(board, nFrom, m_nEnPassant)) {
    buffer.push_back(m_nEnPassant);
  }
  // Out of check, a piece off every line through its king cannot expose it.
  const bool bSafe =
      m_bKingSafe && piece.GetUpperLetter() != 'K' && !IsOnLineWith(nFrom, nKingCell);
  for (Cell nTo : buffer) {
    // En passant is always tried, since it also removes a second pawn. With a white king on a2 and
    // a black bishop on g8, e5 takes d6 clears d5 and opens the diagonal, though e5 is on no line
    // with a2.
    if ((bSafe && nTo != m_nEnPassant) ||
        !ExposesKing(board, nFrom, nTo, nKingCell, piece.GetColour())) {
      moves.push_back({nFrom, nTo});
    }
  }
}

void ChessRules::GenerateLegalMoves(GridGame& grid, Colour nColour, std::vector<ChessMove>& moves,
                                    bool bFirstOnly) {
  const Cell nKingCell = FindPiece(grid, nColour, 'K');
  // Without a king the flag stays false, so every move goes through ExposesKing, which then lets
  // it pass.
  m_bKingSafe = nKingCell >= 0 && !IsCellAttacked(grid.GetBoard(), OtherColour(nColour), nKingCell);
  std::vector<Cell>& buffer = m_arrTargets;
  for (const auto& pToken : grid.GetTokens()) {
    if (!pToken->GetCell() || pToken->GetColour() != nColour) continue;
    AddLegalTargets(grid, pToken->GetCellIndex(), nKingCell, moves, buffer);
    // Moves are appended to the caller's list, so with bFirstOnly it must come in empty or the
    // search stops too early. The stop comes after a whole piece, so several moves may be
    // returned.
    if (bFirstOnly && !moves.empty()) return;
  }
}

bool ChessRules::SideHasLegalMove(GridGame& grid, Colour nColour) {
  std::vector<ChessMove> moves;
  GenerateLegalMoves(grid, nColour, moves, true);
  return !moves.empty();
}
