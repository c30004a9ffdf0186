/*
 * Keeps the pieces, the board and the record of the current turn in step while the rules' changes
 * are carried out. m_arrTokens owns the pieces and the cells only point at them, so a piece enters
 * or leaves that list together with its cell. CarryOutMove and CarryOutPlacement ask the rules for
 * a list of changes and pass them one by one to the token methods, which append to
 * m_arrTurnAction; GetTurnAction writes the notation from it. Loading and saving go through
 * PositionCodec.
 */
#include "tabulon/grid/grid_game.h"

#include "tabulon/board/board_game_host.h"
#include "tabulon/grid/notation_codec.h"
#include "tabulon/grid/position_codec.h"

// The default setup text is copied, but m_setup keeps the bare pszLetters pointer that
// IsGameLetter reads later, so that string must outlive the game. pRules must not be null, as
// Reset and the other methods use it directly.
GridGame::GridGame(const GridGameSetup& setup, std::unique_ptr<GameRules> pRules)
    : m_setup(setup),
      m_nKind(setup.nKind),
      m_strDefaultSetup(setup.pszDefaultSetup),
      m_board(setup.nBoardSize, setup.bCheckered),
      m_pRules(std::move(pRules)),
      m_nFormat(setup.nFormat),
      m_cNotationLetter(setup.cNotationLetter),
      m_nInput(setup.nInput) {}

void GridGame::Reset() {
  m_board.ClearSelection();
  m_pRules->Reset();
}

void GridGame::LoadDefaultSetup() { LoadPosition(m_strDefaultSetup); }

// A position taken in the middle of a chain goes on with it, as after the jump itself.
bool GridGame::LoadPosition(const std::string& strPosition) {
  m_board.ClearSelection();
  PositionCodec codec(*this);
  const bool bRead = codec.ReadAll(strPosition);
  m_strLoadError = bRead ? std::string() : codec.GetError();
  MarkChainCell();  // a refused text leaves an open chain as it was
  return bRead;
}

// Selects the piece that has to go on; with chain-end input it also gets CELL_CHAIN. When the
// rules name no valid cell, or an empty one, the selection stays as it was.
void GridGame::MarkChainCell() {
  const Cell nChain = m_pRules->MustContinueCell();
  if (!m_board.IsValidIndex(nChain) || !m_board.TokenAt(nChain)) return;
  m_board.Select(nChain);
  if (m_nInput == INPUT_SELECT_MOVE_CHAIN_END) m_board.CellAtIndex(nChain).AddState(CELL_CHAIN);
}

bool GridGame::IsGameLetter(char cLetter) const {
  if (cLetter >= 'a' && cLetter <= 'z') cLetter = static_cast<char>(cLetter - 'a' + 'A');
  for (const char* p = m_setup.pszLetters; *p; ++p) {
    if (*p == cLetter) return true;
  }
  return false;
}

std::string GridGame::SavePosition() const { return PositionCodec::WriteAll(*this); }

std::string GridGame::GetTurnAction() const { return NotationCodec::Write(m_arrTurnAction); }

Colour GridGame::GetMoverColour() const {
  return GetHost() ? static_cast<Colour>(GetHost()->GetMoverColour()) : COLOUR_WHITE;
}

TokenMotions* GridGame::Motions() const { return GetHost() ? GetHost()->GetMotions() : nullptr; }

TokenList::iterator GridGame::FindToken(const Token& token) {
  for (auto it = m_arrTokens.begin(); it != m_arrTokens.end(); ++it) {
    if (it->get() == &token) return it;
  }
  return m_arrTokens.end();
}

void GridGame::MoveToken(Token& token, Cell nFrom, Cell nTo, bool bCaptured) {
  if (TokenMotions* pMotions = Motions()) pMotions->StartMove(token, nFrom, nTo, bCaptured);
  m_arrTurnAction.push_back({CHANGE_MOVE, token.GetLetter(), nFrom + 1, nTo + 1});
  m_board.CellAtIndex(nTo).SetToken(&token);
}

// Erasing from m_arrTokens destroys the piece, so the caller's reference is dead afterwards; the
// cell, motion and letter are dealt with first. A piece that stands on no cell gets no motion and
// no item.
void GridGame::RemoveToken(Token& token) {
  const Cell nCell = token.GetCellIndex();
  if (nCell >= 0) {
    if (TokenMotions* pMotions = Motions()) pMotions->StartRemove(token, nCell);
    m_arrTurnAction.push_back({CHANGE_REMOVE, token.GetLetter(), nCell + 1, 0});
  }
  token.TakeOff();
  auto it = FindToken(token);
  if (it != m_arrTokens.end()) m_arrTokens.erase(it);
}

void GridGame::CreateToken(Cell nCell, char cLetter) {
  std::unique_ptr<Token> pToken = Token::Create(cLetter);
  if (!pToken || !m_board.IsValidIndex(nCell)) return;
  Token& token = *pToken;
  m_arrTokens.push_back(std::move(pToken));
  m_board.CellAtIndex(nCell).SetToken(&token);
  if (TokenMotions* pMotions = Motions()) pMotions->StartCreate(token, nCell);
  m_arrTurnAction.push_back({CHANGE_CREATE, cLetter, nCell + 1, nCell + 1});
}

// Starts no motion and records nothing. A caller that wants the change shown or sent, as
// CarryOutPlacement does, must see to both beforehand, while the old piece still exists.
void GridGame::ReplaceToken(Token& token, char cLetter) {
  const Cell nCell = token.GetCellIndex();
  if (nCell < 0 || cLetter == 0) return;
  std::unique_ptr<Token> pNew = Token::Create(cLetter);
  token.TakeOff();
  auto it = FindToken(token);
  if (it != m_arrTokens.end()) m_arrTokens.erase(it);
  if (!pNew) return;
  m_board.CellAtIndex(nCell).SetToken(pNew.get());
  m_arrTokens.push_back(std::move(pNew));
}

void GridGame::CarryOutMove(Cell nCell) {
  std::vector<MoveChange> changes;
  m_pRules->BuildMoveChanges(*this, nCell, changes);
  // Order matters: a move after a remove starts with bCaptured true, one before it with false.
  // With remove 36 and then move 29 to 36, the motion learns of the capture and the target has
  // been vacated when the piece is set there.
  bool bCaptured = false;
  for (const MoveChange& change : changes) {
    if (!m_board.IsValidIndex(change.nCellA)) continue;
    Token* pToken = m_board.TokenAt(change.nCellA);
    if (!pToken) continue;
    if (change.nKind == CHANGE_MOVE && m_board.IsValidIndex(change.nCellB)) {
      MoveToken(*pToken, change.nCellA, change.nCellB, bCaptured);
    } else if (change.nKind == CHANGE_REMOVE) {
      RemoveToken(*pToken);
      bCaptured = true;
    }
  }
}

void GridGame::CarryOutPlacement(Cell nCell) {
  std::vector<MoveChange> changes;
  m_pRules->BuildMoveChanges(*this, nCell, changes);
  for (const MoveChange& change : changes) {
    if (change.nKind == CHANGE_REMOVE && m_board.IsValidIndex(change.nCellA)) {
      if (Token* pToken = m_board.TokenAt(change.nCellA)) RemoveToken(*pToken);
    } else if (change.nKind == CHANGE_CREATE) {
      CreateToken(nCell, change.cLetter);
    } else if (change.nKind == CHANGE_REPLACE && m_board.IsValidIndex(change.nCellB)) {
      Token* pToken = m_board.TokenAt(change.nCellB);
      if (!pToken) continue;
      if (TokenMotions* pMotions = Motions())
        pMotions->StartFlip(*pToken, change.nCellB, change.nOrder);
      // Recorded before ReplaceToken, so the item holds the letter the piece had: a Z on index 27
      // that becomes z gives "Z28%28".
      m_arrTurnAction.push_back(
          {CHANGE_REPLACE, pToken->GetLetter(), change.nCellB + 1, change.nCellB + 1});
      ReplaceToken(*pToken, change.cLetter);
    }
  }
}
