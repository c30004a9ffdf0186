#include "tabulon/app/tabulon_steps_win32.h"

#include <cstdlib>

#include "engine/base/structured_exception_win32.h"
#include "engine/camera/camera.h"
#include "engine/mouse/mouse_input.h"
#include "engine/netplay/netplay.h"
#include "engine/render/render_system_win32.h"
#include "engine/render_context/render_context_win32.h"
#include "engine/resources/resource_library.h"
#include "engine/room/pub_hall_win32.h"
#include "engine/settings/game_property.h"
#include "engine/setup/start_options.h"
#include "engine/sound/sound_device_win32.h"
#include "engine/sound/sound_library_win32.h"
#include "engine/sound/sound_player.h"
#include "engine/startup/pin_to_one_cpu_win32.h"
#include "engine/timers/expiry_relay.h"
#include "engine/timers/tick_clock_win32.h"
#include "engine/timers/timer_queue_win32.h"
#include "engine/trace/trace_log.h"
#include "tabulon/app/game_kinds.h"
#include "tabulon/app/start_look.h"
#include "tabulon/app/tabulon_view_win32.h"

// A structured exception inside the steps becomes a false result.
bool TabulonSteps::RunGuarded(const std::function<void()>& fnSteps) {
  return ::RunGuarded(fnSteps);
}

void TabulonSteps::InitAdvertiser() { PubHallInitAds(); }

void TabulonSteps::PinToOneCpu() { ::PinToOneCpu(); }

bool TabulonSteps::ReadSetup(SetupRecord& record) { return NetPlay::Instance()->ReadSetup(record); }

void TabulonSteps::ChooseResourceLibrary(const SetupRecord& record) {
  ResourceLibrary* pLibrary = ResourceLibrary::Instance();
  pLibrary->SetGameKinds(TabulonGameKinds());
  pLibrary->SelectGameLibrary(record.nGameKind);
}

void TabulonSteps::GetStartOptions(SetupRecord& record) {
  ::GetStartOptions(record.arrOptions);
  ResourceLibrary::Instance()->SetLowGraphics(record.arrOptions[OPT_LOW_GRAPHICS] != 0);
}

// The session answers the lobby link through its adapter from here on.
bool TabulonSteps::CreateGame(const SetupRecord& record) {
  m_nGameKind = record.nGameKind;
  Game* pGame = Game::Instance();
  pGame->SetLobby(&m_lobbyPort);
  pGame->SetInterface(&m_interface);
  pGame->SetTimers(*TimerQueueWin32::Instance(), *TickClockWin32::Instance(),
                   *ExpiryRelay::Instance());
  pGame->SetViewFactory(&MakeTabulonView);
  m_lobbySession.SetQuit([] { RenderSystem::Instance()->Quit(); });
  NetPlay::Instance()->SetSession(&m_lobbySession);
  m_bGameCreated = pGame->CreateGame(record);
  if (m_bGameCreated)  // while the opponent moves, the mouse only turns the camera
    MouseInput::Instance()->SetLocalTurnQuery(
        [] { return Game::Instance()->IsCurrentPlayerLocal(); });
  return m_bGameCreated;
}

// Backgammon's view has not landed: it plays without one. A grid game whose board the
// view cannot lay out is refused.
bool TabulonSteps::PrepareView() {
  GameView* pView = Game::Instance()->GetView();
  return !pView || pView->CreateGeometry();
}

void TabulonSteps::SetCameraLimits() { PubHallSetLimits(m_nGameKind); }

// The room, the camera and the fly-in are placed round the game view's board; without a
// view (backgammon for now) round an empty board area of the usual size.
void TabulonSteps::BuildScene(uint8_t nRoomType) {
  GameView* pView = Game::Instance()->GetView();
  if (!pView) return PubHallBuild(m_nGameKind, nRoomType, CameraBoard{0, 0, 1800, 1800}, {});
  CameraBoard board;
  pView->GetBoardCenter(board.fCentreX, board.fCentreZ);
  pView->GetBoardExtent(board.fWidth, board.fHeight);
  PubHallBuild(m_nGameKind, nRoomType, board, [pView] { pView->Build(); });
}
// A machine without sound runs silently; the trace says why.
void TabulonSteps::LoadSounds() {
  UseDirectSound();
  SoundPlayer::Instance()->Load(*SoundLibraryWin32::Instance());
}
void TabulonSteps::BuildInterface(const SetupRecord&) {}  // PENDING (interface)
void TabulonSteps::SetupFlyIn() {}                        // PENDING (cinematograph)
void TabulonSteps::LoadWordFilter() {}                    // PENDING (chat word filter)

// The lobby link's step runs inside every frame: first the expiries the session's timers
// decided, then at most one received command.
bool TabulonSteps::CreateRenderSystem(const SetupRecord& record) {
  RenderSystem* pSystem = RenderSystem::Instance();
  pSystem->Services().nGameKind = record.nGameKind;
  pSystem->GetFrameUpdate().SetHook(STEP_LOBBY, [](float fStep) {
    ExpiryRelay::Instance()->CarryOut();
    NetPlay::Instance()->Update(fStep);
  });
  return pSystem->Create(record.arrOptions);
}

void TabulonSteps::StartRendering() {
  PubHallStart(*RenderSystem::Instance());
  HWND hWindow = RenderContext::Instance()->GetWindow();
  SoundPlayer::Instance()->Start(reinterpret_cast<uintptr_t>(hWindow));
  StartGameView();
  if (std::optional<StartLook> look = ParseStartLook(std::getenv("LUDO_LOOK")))
    ApplyStartLook(*Camera::Instance(), *look);
}

// The view steps after the camera has cast its pick ray; no cell is picked while the
// pieces move.
void TabulonSteps::StartGameView() {
  PubHallSetPickBlock([] {
    const GameView* pView = Game::Instance()->GetView();
    return pView && pView->IsBusy();
  });
  RenderSystem::Instance()->GetFrameUpdate().SetHook(STEP_GAME_VIEW, [](float fStep) {
    if (GameView* pView = Game::Instance()->GetView()) pView->Update(fStep);
    TracePosition();
  });
}

// The colour of this client's seat, the position after every ply and the end of the game,
// for tests that play from outside.
void TabulonSteps::TracePosition() {
  static int32_t s_nTracedPly = 0;
  static bool s_bTracedOver = false, s_bTracedSeat = false;
  const Game* pGame = Game::Instance();
  if (!TraceLog::Instance()->IsOn() || !pGame->GetBoardGame()) return;
  if (!s_bTracedSeat) {  // the colour this client's seat plays
    s_bTracedSeat = true;
    LUDO_TRACE("seat %d", pGame->GetPlayerInfo(0).m_nColour);
  }
  if (pGame->GetPlyCount() != s_nTracedPly && !(pGame->GetView() && pGame->GetView()->IsBusy())) {
    s_nTracedPly = pGame->GetPlyCount();
    LUDO_TRACE("position %d %s", s_nTracedPly, pGame->GetBoardGame()->SavePosition().c_str());
  }
  if (pGame->IsGameOver() && !s_bTracedOver) {
    s_bTracedOver = true;
    LUDO_TRACE("game over %d %d", pGame->GetGameOverReason(), pGame->GetWinner());
  }
}

bool TabulonSteps::IsFlyInForLocalSide() { return false; }  // PENDING (cinematograph)
// PENDING (cinematograph): the fly-in itself.
void TabulonSteps::StartFlyIn() { SoundPlayer::Instance()->PlayEvent(SOUND_EVENT_FLY_IN, 1.0f); }
void TabulonSteps::StartPlay() {
  if (m_bGameCreated) Game::Instance()->StartPlay();
}
void TabulonSteps::RunMessageLoop() { RenderSystem::Instance()->Run(); }

bool TabulonSteps::IsNetMode() { return NetPlay::Instance()->IsNetMode(); }
int32_t TabulonSteps::GetLinkState() { return NetPlay::Instance()->GetLinkState(); }
bool TabulonSteps::IsGameOver() { return m_bGameCreated && Game::Instance()->IsGameOver(); }

void TabulonSteps::Resign() {
  if (m_bGameCreated) Game::Instance()->GameOver(GAME_OVER_RESIGNED, 1, false, nullptr);
}

void TabulonSteps::CountGame() {
  GameProperty* pProperties = GameProperty::Instance();
  pProperties->SetValue(pProperties->GetValue(PROP_COUNTER_GAMES) + 1, PROP_COUNTER_GAMES, true);
}

void TabulonSteps::SendAdStats() {
  std::vector<uint32_t> arrStatistics;
  PubHallStatistics(arrStatistics);
  NetPlay::Instance()->SendAdStats(arrStatistics);
}

void TabulonSteps::RequestAdReload() { PubHallRequestReload(); }
void TabulonSteps::SendExitCode() { NetPlay::Instance()->SendExitCode(); }
void TabulonSteps::DestroyReceiverWindow() { NetPlay::Instance()->DestroyReceiverWindow(); }
void TabulonSteps::FreeInterface() {}             // PENDING (interface)
void TabulonSteps::StopSound() { SoundPlayer::Instance()->Shutdown(); }
