// The steps of Tabulon's entry point, one call each, so that their fixed order, the two
// tested results and the shutdown rules live in one platform-free place (client_run.cpp)
// and each step's subsystem stays behind its own call.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/setup/setup_record.h"

class ClientSteps {
 public:
  virtual ~ClientSteps() = default;

  // Runs fnSteps; false when a structured exception ended it.
  virtual bool RunGuarded(const std::function<void()>& fnSteps) = 0;

  // Start-up, in the order of the entry point.
  virtual void InitAdvertiser() = 0;
  virtual void PinToOneCpu() = 0;
  virtual bool ReadSetup(SetupRecord& record) = 0;
  virtual void ChooseResourceLibrary(const SetupRecord& record) = 0;
  virtual void GetStartOptions(SetupRecord& record) = 0;
  // False when this client does not play the record's game.
  virtual bool CreateGame(const SetupRecord& record) = 0;
  // The game view's board geometry; false when the view has none for the game kind.
  virtual bool PrepareView() = 0;
  virtual void SetCameraLimits() = 0;
  virtual void BuildScene(uint8_t nRoomType) = 0;
  virtual void LoadSounds() = 0;
  virtual void BuildInterface(const SetupRecord& record) = 0;
  virtual void SetupFlyIn() = 0;
  virtual void LoadWordFilter() = 0;
  virtual bool CreateRenderSystem(const SetupRecord& record) = 0;
  // Clipper bounds, the ad boards' geometry, sound on.
  virtual void StartRendering() = 0;
  // The fly-in is in room-enter mode and the side to move is played at this client.
  virtual bool IsFlyInForLocalSide() = 0;
  // Sound event 7 and play begins when the fly-in ends.
  virtual void StartFlyIn() = 0;
  virtual void StartPlay() = 0;
  virtual void RunMessageLoop() = 0;

  // Shutdown.
  virtual bool IsNetMode() = 0;
  virtual int32_t GetLinkState() = 0;
  virtual bool IsGameOver() = 0;
  // Game over as a resignation of the local player (winner side 1, reason 1), which the
  // session reports to the lobby.
  virtual void Resign() = 0;
  virtual void CountGame() = 0;
  virtual void SendAdStats() = 0;
  virtual void RequestAdReload() = 0;
  virtual void SendExitCode() = 0;
  virtual void DestroyReceiverWindow() = 0;
  virtual void FreeInterface() = 0;
  virtual void StopSound() = 0;
};
