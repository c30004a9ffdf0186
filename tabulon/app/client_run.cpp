#include "tabulon/app/client_run.h"

#include "engine/base/application_error.h"
#include "engine/netplay/netplay_ids.h"

namespace {

enum STARTUP_RESULT { STARTUP_NO_SETUP, STARTUP_NO_GAME, STARTUP_NO_RENDER, STARTUP_RAN };

STARTUP_RESULT StartAndRun(ClientSteps& steps, SetupRecord& record) {
  steps.InitAdvertiser();
  steps.PinToOneCpu();
  if (!steps.ReadSetup(record)) return STARTUP_NO_SETUP;
  steps.ChooseResourceLibrary(record);
  steps.GetStartOptions(record);
  // A game kind this client does not play (or a bad first mover) leaves no game to show:
  // start-up ends with its code, and the lobby still hears the end of the session.
  // So does a game whose board the view cannot lay out.
  if (!steps.CreateGame(record) || !steps.PrepareView()) {
    ApplicationError::Instance()->SetCode(ERR_UNKNOWN_GAME_KIND);
    return STARTUP_NO_GAME;
  }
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

void EndGame(ClientSteps& steps, const SetupRecord& record) {
  const bool bWatching = record.nMode == MODE_WATCHING;
  if (!steps.IsGameOver() && !bWatching && steps.IsNetMode() &&
      steps.GetLinkState() != LINK_ENDED_BY_LOBBY)
    steps.Resign();
  if (!steps.IsNetMode() || (steps.IsGameOver() && !bWatching)) steps.CountGame();
}

void ShutDown(ClientSteps& steps) {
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
  if (nResult != STARTUP_NO_GAME) EndGame(steps, record);
  ShutDown(steps);
  return ApplicationError::Instance()->GetCode();
}
