/*
 * Turns cell input into moves and closes turns, for the local player as well as for a move that
 * arrives as notation. A local move needs a legal target and the host's consent through
 * TryStopLeadTimer before the changes are carried out; EndTurn then applies the effects, finds the
 * result and tells the host. A received move takes the other path, ApplyTurnAction and ReplayItem,
 * which never calls EndTurn.
 */
#include "tabulon/board/board_game_host.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/grid/notation_codec.h"

// The turn flow of the grid games: cell input, the close of a turn, and the replay of a
// move received from the other client.

void GridGame::OnCellPress(int x, int y) {
  if (m_nInput == INPUT_PLACE && m_board.IsInside(x, y))
    PlaceAt(m_board.CellAt(x, y).nIndex, false);
}

void GridGame::OnCellDrag(int, int, int, int) {
  if (m_nInput == INPUT_PLACE) m_board.ClearSelection();
}

void GridGame::CancelCellPress() {
  if (m_nInput == INPUT_PLACE) m_board.ClearSelection();
}

// The press selects a legal cell and the click confirms it, so a stone is placed only when both
// fall on the same cell. Whatever the outcome, the click drops the selection.
void GridGame::PlaceAt(Cell nCell, bool bClick) {
  if (!bClick) {
    if (m_pRules->IsLegalMove(*this, nCell)) m_board.Select(nCell);
    return;
  }
  const BoardCell* pSelection = m_board.GetSelection();
  if (pSelection && pSelection->nIndex == nCell && GetHost() && GetHost()->TryStopLeadTimer()) {
    CarryOutPlacement(nCell);
  }
  m_board.ClearSelection();
}

void GridGame::OnCellClick(int x, int y) {
  if (!m_board.IsInside(x, y)) return;
  const Cell nCell = m_board.CellAt(x, y).nIndex;
  if (m_nInput == INPUT_PLACE) return PlaceAt(nCell, true);
  if (m_nInput == INPUT_SELECT_MOVE_CHAIN_END && nCell == m_pRules->MustContinueCell()) {
    // No piece moves here, so there is no motion to wait for and the turn is closed at once.
    if (GetHost() && GetHost()->TryStopLeadTimer()) EndTurn(1);
    m_board.ClearSelection();
    return;
  }
  const BoardCell* pSelection = m_board.GetSelection();
  if (pSelection && pSelection->pToken && pSelection->nIndex != nCell &&
      m_pRules->IsLegalMove(*this, nCell)) {
    // The selection is cleared only afterwards, because rules may read the moving piece's cell
    // from it while they build the changes.
    if (GetHost() && GetHost()->TryStopLeadTimer()) CarryOutMove(nCell);
    m_board.ClearSelection();
    return;
  }
  if (m_pRules->CanSelect(*this, nCell) && m_pRules->MustContinueCell() == CELL_NONE)
    m_board.Select(nCell);
}

void GridGame::EndTurn(int nChoice) {
  Colour nColour = GetMoverColour();
  std::vector<TurnEffect> effects;
  int nResult = m_pRules->MoveEffects(*this, effects, nColour, nChoice);
  for (const TurnEffect& effect : effects) {
    if (effect.cLetter != 0 && m_board.IsValidIndex(effect.nCell)) {
      if (Token* pToken = m_board.TokenAt(effect.nCell)) ReplaceToken(*pToken, effect.cLetter);
    } else if (effect.nWindow > 0 && GetHost()) {
      GetHost()->OpenWindowById(effect.nWindow);
    }
  }
  if (nResult == TURN_NEXT) {
    nResult = m_pRules->GetResult(*this, nColour);
    // The colour passes to the other side only when play goes on normally; with any other result
    // the host is given the side that has just moved.
    if (nResult == TURN_NEXT) nColour = OtherColour(nColour);
  }
  if (GetHost()) GetHost()->OnTurnEnd(nResult, nColour);
  MarkChainCell();
  if (GetHost()) GetHost()->UpdateSelectionMark();
  // Cleared last, so GetTurnAction still gives the turn's items while OnTurnEnd runs.
  m_arrTurnAction.clear();
}

// Only motions start here: the board reaches the new position when the session loads the
// received record's position after they have ended.
void GridGame::ReplayItem(const TurnActionItem& item, bool bCaptured) {
  TokenMotions* pMotions = Motions();
  const Cell nFrom = ToCell(item.nFrom - 1), nTo = ToCell(item.nTo - 1);
  Token* pFrom = m_board.IsValidIndex(nFrom) ? m_board.TokenAt(nFrom) : nullptr;
  Token* pTo = m_board.IsValidIndex(nTo) ? m_board.TokenAt(nTo) : nullptr;
  if (item.nKind == CHANGE_MOVE && pFrom && m_board.IsValidIndex(nTo)) {
    if (pMotions) pMotions->StartMove(*pFrom, nFrom, nTo, bCaptured);
  } else if (item.nKind == CHANGE_REMOVE && pFrom) {
    if (pMotions) pMotions->StartRemove(*pFrom, nFrom);
  } else if (item.nKind == CHANGE_CREATE && m_board.IsValidIndex(nTo)) {
    // A new piece has no token yet and the motion needs one, so it is made and set on the board
    // here; the other kinds leave the board as it is.
    std::unique_ptr<Token> pToken = Token::Create(item.cLetter);
    if (!pToken) return;
    Token& token = *pToken;
    m_arrTokens.push_back(std::move(pToken));
    m_board.CellAtIndex(nTo).SetToken(&token);
    if (pMotions) pMotions->StartCreate(token, nTo);
  } else if (item.nKind == CHANGE_REPLACE && pTo) {
    if (pMotions) pMotions->StartFlip(*pTo, nTo, 0);
  }
}

bool GridGame::ApplyTurnAction(const std::string& strAction) {
  if (!NotationCodec::Read(strAction, m_arrTurnAction)) return false;
  bool bCaptured = false;
  for (const TurnActionItem& item : m_arrTurnAction) {
    ReplayItem(item, bCaptured);
    if (item.nKind == CHANGE_REMOVE) bCaptured = true;
  }
  // Read appends to this list, so items left in it would be replayed with the next action.
  m_arrTurnAction.clear();
  return true;
}
