#include "tabulon/chess/chess_rules.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/grid/text_fields.h"

// The rules' two position fields and the test of a position read from the peer: one king a
// side, rights and en-passant cell that the pieces can have, and no king left to be taken.

namespace {

constexpr int SIZE = 8;

// Rook-file letters of the two sides, each at most once.
bool AreCastlingRights(const std::string& strText) {
  for (size_t i = 0; i < strText.size(); ++i) {
    const char c = strText[i];
    if (c != 'A' && c != 'H' && c != 'a' && c != 'h') return false;
    if (strText.find(c, i + 1) != std::string::npos) return false;
  }
  return true;
}

int CountPieces(const GridGame& grid, Colour nColour, char cUpper) {
  int nCount = 0;
  for (const auto& pToken : grid.GetTokens()) {
    if (pToken->GetCell() && pToken->GetColour() == nColour && pToken->GetUpperLetter() == cUpper)
      ++nCount;
  }
  return nCount;
}

}  // namespace

std::string ChessRules::GetRulesField(int nId) const {
  if (nId == 1) return m_strCastling;
  if (nId == 2 && m_nEnPassant != CELL_NONE) return std::to_string(m_nEnPassant + 1);
  return "";
}

bool ChessRules::SetRulesField(int nId, const std::string& strText) {
  const bool bNone = strText.empty() || strText == "-";
  if (nId == 1) {
    if (!bNone && !AreCastlingRights(strText)) return false;
    m_strCastling = bNone ? "" : strText;
  } else if (nId == 2) {
    int nNumber = 0;
    if (bNone) {
      m_nEnPassant = CELL_NONE;
    } else if (ReadNumber(strText, nNumber) && nNumber >= 1 && nNumber <= SIZE * SIZE) {
      m_nEnPassant = ToCell(nNumber - 1);
    } else {
      return false;
    }
  }
  return true;
}

bool ChessRules::AcceptsPosition(GridGame& grid, std::string& strWhy) {
  const GameBoard& board = grid.GetBoard();
  for (Colour nColour : {COLOUR_WHITE, COLOUR_BLACK}) {
    if (CountPieces(grid, nColour, 'K') != 1) {
      strWhy = "a side has not exactly one king";
      return false;
    }
  }
  if (m_nEnPassant != CELL_NONE && !IsEnPassantCellFitting(board)) {
    strWhy = "no pawn has just passed over the en-passant cell";
    return false;
  }
  // The side not to move in check could lose its king; the one such position the session
  // keeps is a finished game's, whose record still names the last mover.
  const Colour nMover = grid.GetMoverColour();
  const Cell nKing = FindPiece(grid, OtherColour(nMover), 'K');
  if (IsCellAttacked(board, nMover, nKing) && GetResult(grid, nMover) == TURN_NEXT) {
    strWhy = "the side not to move is in check";
    return false;
  }
  return true;
}

// The cell a double step passed over lies on row 2 (white's) or row 5 (black's), is empty,
// and the pawn that made the step stands just beyond it.
bool ChessRules::IsEnPassantCellFitting(const GameBoard& board) const {
  const int nRow = m_nEnPassant / SIZE;
  if ((nRow != 2 && nRow != 5) || board.TokenAt(m_nEnPassant)) return false;
  const Token* pPawn = board.TokenAt(CapturedByEnPassant(m_nEnPassant));
  const Colour nPawnColour = nRow == 2 ? COLOUR_WHITE : COLOUR_BLACK;
  return pPawn && pPawn->GetUpperLetter() == 'P' && pPawn->GetColour() == nPawnColour;
}
