#include "tabulon/app/tabulon_steps_win32.h"

#include "engine/netplay/netplay.h"
#include "engine/render/render_system_win32.h"
#include "engine/resources/resource_library.h"
#include "engine/settings/game_property.h"
#include "engine/setup/start_options.h"
#include "engine/startup/pin_to_one_cpu_win32.h"

// PENDING (engine base): the structured-exception guard of engine/base replaces this
// plain call, turning an access violation into a false result.
bool TabulonSteps::RunGuarded(const std::function<void()>& fnSteps) {
  fnSteps();
  return true;
}

void TabulonSteps::InitAdvertiser() {}  // PENDING (ad link): Advertiser::Init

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

// PENDING (board-games session): Game::CreateGame; the stand-in session answers the lobby
// link until the session's own adapter lands.
void TabulonSteps::CreateGame(const SetupRecord& record) {
  m_pSession = std::make_unique<StandInSession>(
      record, [](uint32_t nReason, uint32_t nWinner, uint8_t nFirst) {
        NetPlay::Instance()->SendGameResult(nReason, nWinner, nFirst);
      });
  m_pSession->SetQuit([] { RenderSystem::Instance()->Quit(); });
  NetPlay::Instance()->SetSession(m_pSession.get());
}

void TabulonSteps::PrepareView() {}               // PENDING (board view)
void TabulonSteps::SetCameraLimits() {}           // PENDING (camera)
void TabulonSteps::BuildScene(uint8_t) {}         // PENDING (room scene)
void TabulonSteps::LoadSounds() {}                // PENDING (sound library)
void TabulonSteps::BuildInterface(const SetupRecord&) {}  // PENDING (interface)
void TabulonSteps::SetupFlyIn() {}                // PENDING (cinematograph)
void TabulonSteps::LoadWordFilter() {}            // PENDING (chat word filter)

// The lobby link's step runs inside every frame: at most one received command.
bool TabulonSteps::CreateRenderSystem(const SetupRecord& record) {
  RenderSystem* pSystem = RenderSystem::Instance();
  pSystem->Services().nGameKind = record.nGameKind;
  pSystem->GetFrameUpdate().SetHook(STEP_LOBBY,
                                    [](float fStep) { NetPlay::Instance()->Update(fStep); });
  return pSystem->Create(record.arrOptions);
}

void TabulonSteps::StartRendering() {}            // PENDING (render system, ads, sound)
bool TabulonSteps::IsFlyInForLocalSide() { return false; }  // PENDING (cinematograph)
void TabulonSteps::StartFlyIn() {}                // PENDING (sound, cinematograph)
void TabulonSteps::StartPlay() {}                 // PENDING (board-games session)
void TabulonSteps::RunMessageLoop() { RenderSystem::Instance()->Run(); }

bool TabulonSteps::IsNetMode() { return NetPlay::Instance()->IsNetMode(); }
int32_t TabulonSteps::GetLinkState() { return NetPlay::Instance()->GetLinkState(); }
bool TabulonSteps::IsGameOver() { return m_pSession != nullptr && m_pSession->IsGameOver(); }

void TabulonSteps::Resign() {
  if (m_pSession != nullptr) m_pSession->Resign();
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
