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
#include "tabulon/app/start_look.h"

// A structured exception inside the steps becomes a false result.
bool TabulonSteps::RunGuarded(const std::function<void()>& fnSteps) {
  return ::RunGuarded(fnSteps);
}

void TabulonSteps::InitAdvertiser() { PubHallInitAds(); }

void TabulonSteps::PinToOneCpu() { ::PinToOneCpu(); }

bool TabulonSteps::ReadSetup(SetupRecord& record) {
  return NetPlay::Instance()->ReadSetup(record);
}

void TabulonSteps::ChooseResourceLibrary(const SetupRecord& record) {
  ResourceLibrary::Instance()->SelectGameLibrary(record.nGameKind);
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
  m_lobbySession.SetQuit([] { RenderSystem::Instance()->Quit(); });
  NetPlay::Instance()->SetSession(&m_lobbySession);
  m_bGameCreated = pGame->CreateGame(record);
  if (m_bGameCreated)  // while the opponent moves, the mouse only turns the camera
    MouseInput::Instance()->SetLocalTurnQuery(
        [] { return Game::Instance()->IsCurrentPlayerLocal(); });
  return m_bGameCreated;
}

void TabulonSteps::PrepareView() {}               // PENDING (board view)
void TabulonSteps::SetCameraLimits() { PubHallSetLimits(m_nGameKind); }

// PENDING (board view): the board's centre and size will come from the game view; until
// it lands the room is built round an empty board area of the usual size.
void TabulonSteps::BuildScene(uint8_t nRoomType) {
  PubHallBuild(m_nGameKind, nRoomType, CameraBoard{0, 0, 1800, 1800}, {});
}
// A machine without sound runs silently; the trace says why.
void TabulonSteps::LoadSounds() {
  UseDirectSound();
  SoundPlayer::Instance()->Load(*SoundLibraryWin32::Instance());
}
void TabulonSteps::BuildInterface(const SetupRecord&) {}  // PENDING (interface)
void TabulonSteps::SetupFlyIn() {}                // PENDING (cinematograph)
void TabulonSteps::LoadWordFilter() {}            // PENDING (chat word filter)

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
  if (std::optional<StartLook> look = ParseStartLook(std::getenv("LUDO_LOOK")))
    ApplyStartLook(*Camera::Instance(), *look);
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
