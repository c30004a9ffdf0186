/*
 * Closes a local player's turn: it takes the result code, passes the turn or names the winner,
 * sends the record in a network game, refreshes the turn display and then ends the game or starts
 * the next timer.
 */
#include "tabulon/session/game.h"

#include "tabulon/board/board_types.h"

#include "tabulon/session/interface_port.h"
#include "tabulon/session/lobby_port.h"

// The end of a turn; the end of a game is in game_over.cpp.

void Game::OnTurnEnd(int nResult, int nColour) {
  if (!IsCurrentPlayerLocal() || m_bGameOver) return;
  const bool bEnded =
      nResult == TURN_MOVER_WINS || nResult == TURN_DRAW || nResult == TURN_OTHER_WINS;
  int nWinner = WINNER_NONE;
  if (nResult == TURN_MOVER_WINS) nWinner = m_nActiveSide;
  if (nResult == TURN_OTHER_WINS) nWinner = m_nActiveSide == 0 ? 1 : 0;
  if (nResult == TURN_DRAW) nWinner = WINNER_DRAW;
  // A finished game keeps the active side, since the winner was named relative to it; otherwise
  // the side playing nColour moves next.
  if (!bEnded) m_nActiveSide = m_arrPlayers[0].m_nColour == nColour ? 0 : 1;
  ++m_nPlyCount;
  if (IsNetMode()) SendRecord(BuildResultText(bEnded, nWinner));
  if (m_nActiveSide == 1 || bEnded) m_nDrawState = OFFER_NONE;
  ResetTurnUi();
  if (bEnded) {
    GameOver(GAME_OVER_FINISHED, nWinner, false, nullptr);
  } else {
    StartLeadTimer();
  }
}

void Game::ResetTurnUi() {
  if (!m_pInterface) return;
  m_pInterface->UpdateIndicatorPane(PANE_TURN);
  m_pInterface->UpdateWindow(WND_MAIN_MENU);
}

void Game::OnMotionsEnded() {
  if (IsNetMode() && !IsCurrentPlayerLocal()) {
    ApplyRecordPosition();
  } else if (m_pBoardGame) {
    m_pBoardGame->EndTurn(0);
  }
}
