#include "tabulon/app/client_run.h"

#include "engine/base/application_error.h"
#include "engine/netplay/netplay_ids.h"

namespace {

enum STARTUP_RESULT { STARTUP_NO_SETUP, STARTUP_NO_RENDER, STARTUP_RAN };

STARTUP_RESULT StartAndRun(ClientSteps& steps, SetupRecord& record) {
  steps.InitAdvertiser();
  steps.PinToOneCpu();
  if (!steps.ReadSetup(record)) return STARTUP_NO_SETUP;
  steps.ChooseResourceLibrary(record);
  steps.GetStartOptions(record);
  steps.CreateGame(record);
  steps.PrepareView();
  steps.SetCameraLimits();
  steps.BuildScene(record.nRoomType);
  steps.LoadSounds();
  steps.BuildInterface(record);
  steps.SetupFlyIn();
  if (steps.IsNetMode()) steps.LoadWordFilter();
  if (!steps.CreateRenderSystem(record)) return STARTUP_NO_RENDER;
  steps.StartRendering();
  if (steps.IsFlyInForLocalSide()) {
    steps.StartFlyIn();
  } else {
    steps.StartPlay();
  }
  steps.RunMessageLoop();
  return STARTUP_RAN;
}

void ShutDown(ClientSteps& steps, const SetupRecord& record) {
  const bool bWatching = record.nMode == MODE_WATCHING;
  if (!steps.IsGameOver() && !bWatching && steps.IsNetMode() &&
      steps.GetLinkState() != LINK_ENDED_BY_LOBBY)
    steps.Resign();
  if (!steps.IsNetMode() || (steps.IsGameOver() && !bWatching)) steps.CountGame();
  steps.SendAdStats();
  steps.RequestAdReload();
  steps.SendExitCode();
  steps.DestroyReceiverWindow();
  steps.FreeInterface();
  steps.StopSound();
}

}  // namespace

uint32_t RunClient(ClientSteps& steps) {
  SetupRecord record;
  STARTUP_RESULT nResult = STARTUP_RAN;
  if (!steps.RunGuarded([&] { nResult = StartAndRun(steps, record); }))
    ApplicationError::Instance()->SetCode(ERR_SEH_STARTUP);
  // Without a setup there is no lobby to tell: no window, no message, no shutdown.
  if (nResult == STARTUP_NO_SETUP) return ApplicationError::Instance()->GetCode();
  ShutDown(steps, record);
  return ApplicationError::Instance()->GetCode();
}
