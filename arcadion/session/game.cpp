/*
 * Carries one game from setup to result: CreateGame gets the game object from the factory,
 * StartPlay starts the lead timer, and GameOver stops both and reports the end. An unsupported
 * kind leaves no game object, so each use of m_pGame is preceded by a null test.
 */
#include "arcadion/session/game.h"

#include <cstdio>

namespace {

struct Installation {
  SessionServices services;
  ActionGameFactory fnFactory;
};

// A local static is built on first use, so Install works even when called during static
// initialisation.
Installation& GetInstallation() {
  static Installation s_installation;
  return s_installation;
}

}  // namespace

void Game::Install(const SessionServices& services, ActionGameFactory fnFactory) {
  GetInstallation() = {services, std::move(fnFactory)};
}

// The factory is copied when the first call builds the object; a later Install does not replace
// it.
Game* Game::Instance() {
  static Game s_game(GetInstallation().services, GetInstallation().fnFactory);
  return &s_game;
}

Game::Game(const SessionServices& services, ActionGameFactory fnFactory)
    : SessionCore(services), m_fnFactory(std::move(fnFactory)) {}

Game::~Game() { StopLeadTimer(); }

void Game::CreateGame(const SessionSetup& setup) {
  Check(setup.nFirstShooter < 2, "game_init_inf.nFirstShooter < 2");
  Check(setup.nNumOfSets > 0, "game_init_inf.NumOfSets > 0");
  m_nSetupKind = setup.nGameKind;
  // The assignment also destroys the game object of an earlier setup, so pointers from GetGame do
  // not survive a new CreateGame.
  m_pGame = m_fnFactory ? m_fnFactory(setup.nGameKind) : nullptr;
  if (!m_pGame) m_Services.pUi->ShowError("Unsupported game type");
  if (m_pGame) m_pGame->Init();
  CopySetup(setup);
}

void Game::StartPlay() {
  if (!BeginPlay()) return;
  Check(!m_Services.pUi->IsRoomFlyInPlaying(),
        "!Cinematograph::Instance().IsPlaying(Cinematograph::PLAY_ROOM_ENTER)");
  // GameOver stops the lead timer, so starting it after the game has ended would leave it running.
  if (!m_bGameOver) StartLeadTimer();
}

// Ends the game once. The result goes to the lobby once; the window opens on the lobby's
// answer in network mode, at once offline. A repeated own call is reported and ignored,
// so the lobby never gets a second result for one game.
void Game::GameOver(uint32_t nReason, int32_t nValue, bool bNetMessage, const uint32_t* pExtra) {
  m_TimerLead.SetState(TIMER_IDLE);
  StopLeadTimer();
  // This comes before the checks for a repeated end, so Stop runs again when the lobby's answer
  // follows the game's own end.
  if (m_pGame) m_pGame->Stop();
  if (m_Services.pLobby->IsNetMode()) {
    Check(!m_bGameOver || bNetMessage, "!m_bGameOver || bNetMessage");
    if (bNetMessage) {
      m_bGameOver = true;
      m_nGameOverReason = nReason;
      GameOverFromNet(nReason, nValue, pExtra);
      return;
    }
    Check(m_nCounterGameOver == 0, "m_nCounterGameOver == 0");
    if (m_nCounterGameOver != 0) return;
    m_bGameOver = true;
    m_nGameOverReason = nReason;
    // Set before SendResult, so that an own call arriving from within it is already refused.
    m_nCounterGameOver = 1;
    SendResult(m_pGame ? m_pGame->GetScore() : 0, nReason);
    return;
  }
  Check(!bNetMessage, "!bNetMessage");
  Check(!m_bGameOver, "!m_bGameOver");
  if (m_bGameOver) return;
  m_bGameOver = true;
  m_nGameOverReason = nReason;
  m_Services.pUi->PostOpenWindow(WND_GAME_OVER);
}

const char* Game::GetGameTitle() {
  // A name longer than 255 characters is cut, and the result is still terminated. The pointer
  // refers to a member that the next call overwrites.
  std::snprintf(m_szTitle, sizeof(m_szTitle), "%s", m_pGame ? m_pGame->GetName().c_str() : "");
  return m_szTitle;
}

uint32_t Game::GetGameOverReason() {
  Check(m_bGameOver, "m_bGameOver");
  return m_nGameOverReason;
}

uint32_t Game::GetGameKind() const { return m_pGame ? m_pGame->GetKind() : m_nSetupKind; }

void Game::ForwardKeyMessage() {
  if (m_pGame) m_pGame->OnKeyMessage();
}
