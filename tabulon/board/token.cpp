#include "tabulon/board/token.h"

#include <atomic>

#include "tabulon/board/game_board.h"
#include "tabulon/board/token_kinds.h"

namespace {

// The board marks key their render items by the id, so ids are never reused.
std::atomic<int> s_nNextTokenId{0};

}  // namespace

Token::Token(char cUpper, int nColour)
    : m_cUpper(cUpper),
      m_cLower(static_cast<char>(cUpper - 'A' + 'a')),
      m_nColour(nColour),
      m_nId(s_nNextTokenId++) {}

int Token::GetCellIndex() const { return m_pCell ? m_pCell->nIndex : -1; }

void Token::TakeOff() {
  if (m_pCell) m_pCell->pToken = nullptr;
  m_pCell = nullptr;
}

bool Token::CanMoveTo(const GameBoard& board, int nIndex) const {
  std::vector<int> list;
  GenerateMoves(board, list, 0);
  for (int i : list) {
    if (i == nIndex) return true;
  }
  return false;
}

std::unique_ptr<Token> Token::Create(char cLetter) {
  const int nColour = cLetter < 'a' ? 2 : 1;
  switch (cLetter | 0x20) {
    case 'p': return std::make_unique<Pawn>(nColour);
    case 'k': return std::make_unique<King>(nColour);
    case 'q': return std::make_unique<Queen>(nColour);
    case 'r': return std::make_unique<Rook>(nColour);
    case 'b': return std::make_unique<Bishop>(nColour);
    case 'n': return std::make_unique<Knight>(nColour);
    case 'm': return std::make_unique<Man>(nColour);
    case 't': return std::make_unique<Tower>(nColour);
    case 'h': return std::make_unique<Keg>(nColour);
    case 'o': return std::make_unique<Stone>(nColour);
    case 'z': return std::make_unique<Coin>(nColour);
    case 'x': return std::make_unique<Cross>(nColour);
    default: return nullptr;
  }
}
