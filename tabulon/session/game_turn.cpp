#include "tabulon/session/game.h"

#include "tabulon/board/board_types.h"

#include "tabulon/session/interface_port.h"
#include "tabulon/session/lobby_port.h"

// The end of a turn and of a game. GameOver here covers the ends the rules decide; offers,
// the lobby's game-over notices and the timers' expiries join with the clock.

void Game::OnTurnEnd(int nResult, int nColour) {
  if (!IsCurrentPlayerLocal() || m_bGameOver) return;
  const bool bEnded = nResult == TURN_MOVER_WINS || nResult == TURN_DRAW || nResult == TURN_OTHER_WINS;
  int nWinner = WINNER_NONE;
  if (nResult == TURN_MOVER_WINS) nWinner = m_nActiveSide;
  if (nResult == TURN_OTHER_WINS) nWinner = m_nActiveSide == 0 ? 1 : 0;
  if (nResult == TURN_DRAW) nWinner = WINNER_DRAW;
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

void Game::GameOver(int nReason, int nWinner, bool bNetMessage, const uint32_t*) {
  m_nLeadTimerState = TIMER_IDLE;
  StopLeadTimer();
  m_bGameOver = true;
  m_nGameOverReason = nReason;
  if (IsNetMode()) {
    if (bNetMessage) return;  // the lobby's notice: handled with the offers and lobby commands
    m_nCounterGameOver = 1;
    m_nWinner = nWinner;
    m_pLobby->SendGameResult(nReason, nWinner, m_nFirstShooter);
    return;
  }
  m_nWinner = nWinner;
  if (m_pInterface) m_pInterface->QueueEvent(UI_EVENT_OPEN_WINDOW, WND_GAME_OVER_ID);
}

void Game::ResetTurnUi() {
  if (!m_pInterface) return;
  m_pInterface->UpdateIndicatorPane(PANE_TURN_ID);
  m_pInterface->UpdateWindow(WND_MAIN_MENU_ID);
}

void Game::OnMotionsEnded() {
  if (IsNetMode() && !IsCurrentPlayerLocal()) {
    ApplyRecordPosition();
  } else if (m_pBoardGame) {
    m_pBoardGame->EndTurn(0);
  }
}
