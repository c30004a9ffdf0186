// Tabulon's start-up and shutdown steps on Windows. Steps whose subsystem has not landed
// yet are marked PENDING in the source and do nothing.
#pragma once

#include <string>

#include "engine/game_kind/game_kind.h"
#include "engine/netplay/netplay.h"
#include "tabulon/app/client_steps.h"
#include "tabulon/app/game_lobby_session.h"
#include "tabulon/app/netplay_lobby_port_win32.h"
#include "tabulon/app/tabulon_ui_win32.h"
#include "tabulon/session/game.h"
#include "tabulon/ui/user_interface.h"

// Gathers the Windows side of the client's start-up, play and shutdown as overrides of
// ClientSteps, together with the objects the steps share. Nothing in the class sets the order of
// the steps; that is left to whoever calls them through the base. The lobby and interface ports
// are built along with the object, while the interface pointer starts empty.
class TabulonSteps : public ClientSteps {
 public:
  bool RunGuarded(const std::function<void()>& fnSteps) override;
  void InitAdvertiser() override;
  void PinToOneCpu() override;
  bool ReadSetup(SetupRecord& record) override;
  void ChooseResourceLibrary(const SetupRecord& record) override;
  void GetStartOptions(SetupRecord& record) override;
  bool CreateGame(const SetupRecord& record) override;
  bool PrepareView() override;
  void SetCameraLimits() override;
  void BuildScene(uint8_t nRoomType) override;
  void LoadSounds() override;
  void BuildInterface(const SetupRecord& record) override;
  void SetupFlyIn() override;
  void LoadWordFilter() override;
  bool CreateRenderSystem(const SetupRecord& record) override;
  void StartRendering() override;
  bool IsFlyInForLocalSide() override;
  void StartFlyIn() override;
  void StartPlay() override;
  void RunMessageLoop() override;
  bool IsNetMode() override;
  int32_t GetLinkState() override;
  bool IsGameOver() override;
  void Resign() override;
  void CountGame() override;
  void SendAdStats() override;
  void RequestAdReload() override;
  void SendExitCode() override;
  void DestroyReceiverWindow() override;
  void FreeInterface() override;
  void StopSound() override;

 private:
  void StartGameView();
  static void TracePosition();
  void TraceWindows();
  void TraceStake();
  void TraceSmiley();
  static void TraceChatLine(const std::string& strLine);
  static void TraceWindowFace(const UIPaneFramed& window);
  void TraceButtons();

  // NetPlay::Instance() and Game::Instance() are dereferenced while the object is being
  // constructed, so both must already give a valid pointer then.
  NetPlayLobbyPort m_lobbyPort{*NetPlay::Instance()};
  GameLobbySession m_lobbySession{*Game::Instance()};
  // Keeps a reference, not a copy: the NetPlay object must outlive the steps.
  TabulonUiLobby m_uiLobby{*NetPlay::Instance()};
  TabulonUiPlatform m_uiPlatform;
  // Declared after the two interface ports, and members are destroyed in reverse order, so an
  // interface still held at destruction goes before them.
  std::unique_ptr<UserInterface> m_pInterface;
  // Starts at -1 rather than 0, so a first value of 0 still differs from it.
  int32_t m_nTracedModal = -1;
  std::string m_strTracedStake;
  int32_t m_nTracedSmiley = -1;
  std::string m_strTracedButtons;
  bool m_bGameCreated = false;
  GameKindMeaning m_Kind;  // the started kind's row of TabulonGameKinds
};
