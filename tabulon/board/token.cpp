/*
 * Creates pieces from their letters and holds what all kinds share: identity, colour and the link
 * to a cell. Create is the entry point; the token it returns stands nowhere until
 * BoardCell::SetToken links it, and TakeOff undoes that link.
 */
#include "tabulon/board/token.h"

#include <atomic>

#include "tabulon/board/game_board.h"
#include "tabulon/board/token_kinds.h"

namespace {

// The board marks key their render items by the id, so ids are never reused.
std::atomic<int> s_nNextTokenId{0};

}  // namespace

// cUpper must be an upper-case letter, as the lower one is found by a fixed offset: 'Q' gives 'q'.
Token::Token(char cUpper, Colour nColour)
    : m_cUpper(cUpper),
      m_cLower(static_cast<char>(cUpper - 'A' + 'a')),
      m_nColour(nColour),
      m_nId(s_nNextTokenId++) {}

Cell Token::GetCellIndex() const { return m_pCell ? m_pCell->nIndex : CELL_NONE; }

// The cell's link goes first, while m_pCell still leads to it. A token on no cell is left as it
// is.
void Token::TakeOff() {
  if (m_pCell) m_pCell->pToken = nullptr;
  m_pCell = nullptr;
}

// Mode 0 is MOVES_NOW, so a man that can capture gets false for a plain step.
bool Token::CanMoveTo(const GameBoard& board, Cell nIndex) const {
  std::vector<Cell> list;
  GenerateMoves(board, list, 0);
  for (Cell i : list) {
    if (i == nIndex) return true;
  }
  return false;
}

std::unique_ptr<Token> Token::Create(char cLetter) {
  // In ASCII the upper-case letters come before 'a'. Setting bit 0x20 then folds the case, so 'Q'
  // and 'q' reach the same label.
  const Colour nColour = cLetter < 'a' ? COLOUR_WHITE : COLOUR_BLACK;
  switch (cLetter | 0x20) {
    case 'p':
      return std::make_unique<Pawn>(nColour);
    case 'k':
      return std::make_unique<King>(nColour);
    case 'q':
      return std::make_unique<Queen>(nColour);
    case 'r':
      return std::make_unique<Rook>(nColour);
    case 'b':
      return std::make_unique<Bishop>(nColour);
    case 'n':
      return std::make_unique<Knight>(nColour);
    case 'm':
      return std::make_unique<Man>(nColour);
    case 't':
      return std::make_unique<Tower>(nColour);
    case 'h':
      return std::make_unique<Keg>(nColour);
    case 'o':
      return std::make_unique<Stone>(nColour);
    case 'z':
      return std::make_unique<Coin>(nColour);
    case 'x':
      return std::make_unique<Cross>(nColour);
    default:
      return nullptr;
  }
}
