#include "tabulon/app/tabulon_steps_win32.h"

#include "engine/base/application_error.h"
#include "engine/base/structured_exception_win32.h"
#include "engine/dxversion/dx_version_win32.h"
#include "engine/netplay/netplay.h"
#include "engine/settings/game_property.h"
#include "engine/setup/start_options.h"
#include "engine/startup/pin_to_one_cpu_win32.h"
#include "tabulon/session/game.h"

bool TabulonSteps::RunGuarded(const std::function<void()>& fnSteps) {
  return ::RunGuarded(fnSteps);
}

void TabulonSteps::InitAdvertiser() {}  // PENDING (ad link): Advertiser::Init

void TabulonSteps::PinToOneCpu() { ::PinToOneCpu(); }

bool TabulonSteps::ReadSetup(SetupRecord& record) {
  return NetPlay::Instance()->ReadSetup(record);
}

// PENDING (resource libraries): the library chosen by the game kind.
void TabulonSteps::ChooseResourceLibrary(const SetupRecord&) {}

void TabulonSteps::GetStartOptions(SetupRecord& record) { ::GetStartOptions(record.arrOptions); }

void TabulonSteps::CreateGame(const SetupRecord& record) {
  Game* pGame = Game::Instance();
  pGame->SetLobby(&m_lobbyPort);
  NetPlay::Instance()->SetSession(&m_lobbySession);
  m_bGameCreated = pGame->CreateGame(record);
}

void TabulonSteps::PrepareView() {}               // PENDING (board view)
void TabulonSteps::SetCameraLimits() {}           // PENDING (camera)
void TabulonSteps::BuildScene(uint8_t) {}         // PENDING (room scene)
void TabulonSteps::LoadSounds() {}                // PENDING (sound library)
void TabulonSteps::BuildInterface(const SetupRecord&) {}  // PENDING (interface)
void TabulonSteps::SetupFlyIn() {}                // PENDING (cinematograph)
void TabulonSteps::LoadWordFilter() {}            // PENDING (chat word filter)

// STAND-IN until the render system lands: start-up goes the way of a machine whose
// Direct3D object cannot be created, storing that code with the installed DirectX
// version, so the shutdown path and the lobby's view of it run for real.
bool TabulonSteps::CreateRenderSystem(const SetupRecord&) {
  ApplicationError::Instance()->SetCode(LookUpDirectXFailureCode());
  return false;
}

void TabulonSteps::StartRendering() {}            // PENDING (render system, ads, sound)
bool TabulonSteps::IsFlyInForLocalSide() { return false; }  // PENDING (cinematograph)
void TabulonSteps::StartFlyIn() {}                // PENDING (sound, cinematograph)
void TabulonSteps::StartPlay() {
  if (m_bGameCreated) Game::Instance()->StartPlay();
}
void TabulonSteps::RunMessageLoop() {}            // PENDING (render system: Run)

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

// PENDING (ad link): Advertiser::GetStatistics; until then the link is not connected.
void TabulonSteps::SendAdStats() { NetPlay::Instance()->SendAdStats({1}); }

void TabulonSteps::RequestAdReload() {}           // PENDING (ad link)
void TabulonSteps::SendExitCode() { NetPlay::Instance()->SendExitCode(); }
void TabulonSteps::DestroyReceiverWindow() { NetPlay::Instance()->DestroyReceiverWindow(); }
void TabulonSteps::FreeInterface() {}             // PENDING (interface)
void TabulonSteps::StopSound() {}                 // PENDING (sound)
