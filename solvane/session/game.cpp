#include "solvane/session/game.h"

#include <cstdio>

namespace {

struct Installation {
  SessionServices services;
  SoloGameFactory fnFactory;
  SoloRandom fnRandom;
};

Installation& GetInstallation() {
  static Installation s_installation;
  return s_installation;
}

}  // namespace

void Game::Install(const SessionServices& services, SoloGameFactory fnFactory,
                   SoloRandom fnRandom) {
  GetInstallation() = {services, std::move(fnFactory), std::move(fnRandom)};
}

Game* Game::Instance() {
  static Game s_game(GetInstallation().services, GetInstallation().fnFactory,
                     GetInstallation().fnRandom);
  return &s_game;
}

Game::Game(const SessionServices& services, SoloGameFactory fnFactory, SoloRandom fnRandom)
    : SessionCore(services), m_fnFactory(std::move(fnFactory)), m_fnRandom(std::move(fnRandom)) {
  SetSoftChecks(false);  // the card client reports nothing and goes on
}

// The game goes first: its view may still point at it.
Game::~Game() {
  StopLeadTimer();
  m_pRenderer.reset();
  m_pGame.reset();
}

// Kinds without a game leave the session without one, silently.
void Game::CreateGame(const SessionSetup& setup) {
  m_nSetupKind = setup.nGameKind;
  if (m_fnFactory) {
    SoloPair pair = m_fnFactory(setup.nGameKind, *this);
    m_pGame = std::move(pair.pGame);
    m_pRenderer = std::move(pair.pRenderer);
  }
  if (m_pGame) m_pGame->NewGame();
  CopySetup(setup);
}

void Game::StartPlay() {
  if (!BeginPlay()) return;
  if (!m_bGameOver) StartLeadTimer();
}

// A Sapper game that has not finished shows its board first; the view calls again when
// the player has seen it. The result goes to the lobby once per game.
void Game::GameOver(uint32_t nReason, int32_t, bool bNetMessage, const uint32_t* pExtra) {
  if (m_bInSapperEnd) return;  // the renderer's step of the first call must not end it
  const bool bWasOver = m_bGameOver;
  m_TimerLead.SetState(TIMER_IDLE);
  StopLeadTimer();
  if (ShowSapperEndFirst(nReason, bNetMessage)) return;
  // The renderer's second call carries no reason of its own: the first call's stands.
  if (m_bSapperEndShown && !bNetMessage) nReason = m_nGameOverReason;
  m_bGameOver = true;
  m_nGameOverReason = nReason;
  if (!m_Services.pLobby->IsNetMode()) {
    if (bWasOver) return;
    ComputeBonuses();
    m_Services.pUi->PostOpenWindow(WND_GAME_OVER);
    return;
  }
  if (bNetMessage) return GameOverFromNet(nReason, 0, pExtra);
  if (m_nCounterGameOver != 0) return;
  m_nCounterGameOver = 1;
  if (!bWasOver) ComputeBonuses();
  SendResult(m_nTotal, nReason);
}

const char* Game::GetGameTitle() {
  std::snprintf(m_szTitle, sizeof(m_szTitle), "%s", m_pGame ? m_pGame->GetName().c_str() : "");
  return m_szTitle;
}

// True when the call only revealed the Sapper board and the game goes on until the
// player's key press.
bool Game::ShowSapperEndFirst(uint32_t nReason, bool bNetMessage) {
  if (!m_pGame || m_pGame->GetKind() != GAME_TYPE_SAPPER || m_pGame->IsFinished()) return false;
  m_pGame->MarkFinished();
  m_bInSapperEnd = true;
  if (m_pRenderer) m_pRenderer->Update(0.0f);
  m_bInSapperEnd = false;
  if (bNetMessage || m_bShuttingDown) return false;
  m_Services.pUi->HideModalWindows();
  m_nGameOverReason = nReason;
  m_bSapperEndShown = true;
  return true;
}

void Game::ResignAtShutdown() {
  m_bShuttingDown = true;
  GameOver(GAME_OVER_RESIGNED, 0, false, nullptr);
}

void Game::GetPlayModeAndStake(uint32_t& nPlayMode, uint32_t& nNextStake) const {
  nPlayMode = m_nPlayMode;
  nNextStake = m_nNextStake;
}

void Game::ShowHint() {
  if (m_pGame) m_pGame->ShowHint();
}
