#include "engine/netplay/lobby_bodies.h"
#include "engine/random/random_mt.h"
#include "tabulon/clock/session_clock.h"
#include "tabulon/match/offer_desk.h"
#include "tabulon/session/game.h"
#include "tabulon/session/interface_port.h"
#include "tabulon/session/lobby_port.h"

// The end of a game and what the lobby says after it: its game-over notices, the next game
// of the match, a new opponent and the end of a tournament.

void Game::GameOver(int nReason, int nWinner, bool bNetMessage, const uint32_t* pTail) {
  if (m_bGameOver && !bNetMessage) return;
  m_pClock->StopAll();
  m_pOffers->WithdrawOwnOffers();
  m_bGameOver = true;
  m_nGameOverReason = nReason;
  if (!IsNetMode()) {
    m_nWinner = nWinner;
    if (m_pInterface) m_pInterface->QueueEvent(UI_EVENT_OPEN_WINDOW, WND_GAME_OVER);
    return;
  }
  if (bNetMessage) {
    GameOverFromNet(nReason, nWinner, pTail);
    return;
  }
  // A local end: the game-over window waits for the lobby's notice.
  m_nCounterGameOver = 1;
  m_nWinner = nWinner;
  m_pLobby->SendGameResult(nReason, nWinner, m_nFirstShooter);
}

// At most two notices count per game, this client's own report counting as one.
void Game::GameOverFromNet(int /*nReason: stored by GameOver*/, int nWinner,
                           const uint32_t* pTail) {
  if (m_pInterface) m_pInterface->BringToForeground();
  if (m_nCounterGameOver > 1) return;
  ++m_nCounterGameOver;
  m_nWinner = nWinner;
  const bool bPlaying = !m_arrPlayers[0].m_bRemote && m_arrPlayers[1].m_bRemote;
  if (bPlaying && pTail && pTail[0] == 1) {
    if (IsTournament()) {
      if (m_pInterface) m_pInterface->ShowWindow(WND_ROUND_FINISHED, true);
      return;
    }
    m_nStake = static_cast<int32_t>(pTail[1]);
    m_nDoubleState = static_cast<int32_t>(pTail[2]);
    if (m_pInterface) m_pInterface->QueueEvent(UI_EVENT_OPEN_WINDOW, WND_NEXT_GAME);
    return;
  }
  if (m_pInterface) m_pInterface->QueueEvent(UI_EVENT_OPEN_WINDOW, WND_GAME_OVER);
}

// What a next game and a new opponent share once the seeds are in place.
void Game::BeginNextGame() {
  m_nWinner = WINNER_NONE;
  m_nCounterGameOver = 0;
  m_bGameOver = false;
  m_nGameOverReason = GAME_OVER_TERMINATED;
}

void Game::OnNextGame(uint32_t nValue) {
  if (m_pInterface) {
    m_pInterface->ShowWindow(WND_WAIT_NEXT_GAME, false);
    m_pInterface->StopFireworks();
  }
  if (nValue == 0) {
    if (m_pInterface) m_pInterface->OpenWindowById(WND_NEXT_GAME_REFUSED);
    return;
  }
  BeginNextGame();
  m_nSeed = nValue;
  // The match keeps its seed list: only the generator sees this game's shuffle.
  const std::vector<uint32_t> arrKept = m_arrSeeds;
  ShuffleSeeds(nValue);
  RandomMT::Instance()->SeedFromList(m_arrSeeds.data(), m_arrSeeds.size());
  m_arrSeeds = arrKept;
  ChooseFirstSide(GetGameKind());
  StartGame();
  if (m_pInterface) {
    for (int nPane : {PANE_INFO_MONEY, PANE_INFO_DOUBLING, PANE_INFO_GAME_ID})
      m_pInterface->UpdateIndicatorPane(nPane);
  }
  ResetTurnUi();
  m_pClock->ClearPaused();
  StartLeadTimer();
}

void Game::OnNewGame(const NewGameCommand& body) {
  if (body.nFirstShooter > 1) return;
  if (m_pInterface) m_pInterface->ShowWindow(WND_ROUND_FINISHED, false);
  m_nTournamentLevel = static_cast<int32_t>(body.nTournamentLevel);
  m_arrPlayers[1].m_strName = body.strOpponentName;
  m_nRating[1] = static_cast<int32_t>(body.nOpponentRating);
  m_nFirstShooter = body.nFirstShooter;
  BeginNextGame();
  m_nSeed = body.nGameId;
  m_arrSeeds.assign(body.arrSeeds.begin(), body.arrSeeds.end());
  ShuffleSeeds(m_nSeed);
  RandomMT::Instance()->SeedFromList(m_arrSeeds.data(), m_arrSeeds.size());
  ChooseFirstSide(GetGameKind());
  StartGame();
  if (m_pInterface) {
    for (int nPane : {PANE_INFO_LEVEL, PANE_INFO_RATING, PANE_INFO_GAME_ID})
      m_pInterface->UpdateIndicatorPane(nPane);
  }
  ResetTurnUi();
  if (m_pInterface) m_pInterface->PopupIndicatorPane(PANE_TEXT, 0);
  m_pClock->ClearPaused();
  StartLeadTimer();
}

void Game::OnTournamentFinished(const std::string& strText) {
  if (m_pInterface) m_pInterface->ShowWindow(WND_ROUND_FINISHED, false);
  m_strTournamentText = strText.empty() ? "Tournament finished." : strText;
  if (m_pInterface) m_pInterface->OpenWindowById(WND_MESSAGE);
}
