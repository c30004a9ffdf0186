// A whole Tabulon interface on a real session for native tests: stub textures and fonts,
// settings in memory, a lobby and a program that record what reaches them, the session's
// clocks on a fake timer queue, a board view that is busy while the test says so.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"
#include "engine/timers/expiry_relay.h"
#include "engine/timers/fake_timer_queue.h"
#include "interface/panes/info_item.h"
#include "interface/ui/ui_test_fixture.h"
#include "tabulon/session/session_fakes.h"
#include "tabulon/ui/ui_ports.h"
#include "tabulon/ui/user_interface.h"

// Keeps what the interface sends as plain strings in the order of sending, so a test can compare
// the whole list. A locked chat line "hi" is kept as "chat 2 hi", and a refused next game as "next
// 0".
class FakeUiLobby : public UiLobby {
 public:
  bool IsNetMode() const override { return bNetMode; }
  void SendNextGameAnswer(bool bPlay) override { arrSent.push_back(bPlay ? "next 1" : "next 0"); }
  void SendChat(const std::string& strText, int32_t nKind) override {
    arrSent.push_back("chat " + std::to_string(nKind) + " " + strText);
  }
  bool bNetMode = false;
  std::vector<std::string> arrSent;
};

// Records quitting, window mode changes, fireworks starts and texture loads. The remaining queries
// give fixed idle answers: no fly-in, no held input, no playing sound, no mesh.
class FakePlatform : public UiPlatform {
 public:
  void Quit() override { arrCalls.push_back("quit"); }
  void ToggleFullScreen() override { arrCalls.push_back("toggle"); }
  void SetWindowed(bool bWindowed) override { arrCalls.push_back(bWindowed ? "windowed" : "full"); }
  bool IsFlyInPlaying() const override { return false; }
  void StartFireworks() override { arrCalls.push_back("fireworks"); }
  void StopFireworks() override {}
  void BringToForeground() override {}
  uint32_t GetTickCount() const override { return nTicks; }
  double GetSeconds() const override { return fSeconds; }
  float GetFrameStep() const override { return 0.1f; }
  bool IsInputHeld() const override { return false; }
  void PlaySound(int32_t, float) override {}
  void StopSound(int32_t) override {}
  bool IsSoundPlaying(int32_t) const override { return false; }
  RenderResource* GetMesh(const std::string&) override { return nullptr; }
  void LoadTexture(const std::string& strName) override { arrCalls.push_back("load " + strName); }
  std::vector<std::string> arrCalls;
  // Both clocks stand still until a test moves them. Ticks are milliseconds: a chat block begun at
  // 0 still holds at 59999 and has run out at 60000.
  uint32_t nTicks = 0;
  double fSeconds = 0;
};

struct UiMode {
  uint32_t nKind = 5;
  uint32_t nMode = 0;  // 0 offline, 1 network, 2 watching
  uint32_t nTournamentLevels = 0;
  uint32_t nDoubleState = 0;
  bool bOpponentFirst = false;  // the remote side moves first
};

// Tests describe a mode, call Start and then look at the panes, windows and recorded calls through
// the helpers below.
class UiRigTest : public UITest {
 protected:
  void Start(const UiMode& mode) {
    InfoItem::ResetRow();
    // The side that moves first is found by trying: a game is built with first value 0 and, if the
    // wrong side is active after StartPlay, a new one with 1. Offline the first game is kept.
    for (uint8_t nFirst : {uint8_t(0), uint8_t(1)}) {
      m_pGame = std::make_unique<Game>();
      SetupRecord setup = GameSetup(mode.nKind, mode.nMode, nFirst, 77, 1);
      setup.nTournamentLevels = mode.nTournamentLevels;
      setup.nTournamentLevel = mode.nTournamentLevels ? 2 : 0;
      setup.nDoubleState = mode.nDoubleState;
      setup.nStake = 150;
      SetupRecord::SetName(setup.szSide0Name, "Ann");
      SetupRecord::SetName(setup.szSide1Name, "Bob");
      m_sessionLobby.m_bNetMode = mode.nMode != 0;
      m_uiLobby.bNetMode = mode.nMode != 0;
      m_pGame->SetLobby(&m_sessionLobby);
      m_pGame->SetViewFactory(&FakeView::Make);
      m_pGame->SetTimers(m_queue, m_ticks, m_relay);
      m_pUi = std::make_unique<UserInterface>(*m_pGame, m_uiLobby, m_platform, m_properties);
      m_pGame->SetInterface(m_pUi.get());
      ASSERT_TRUE(m_pGame->CreateGame(setup));
      m_pGame->StartPlay();
      // The game is kept when the active side's remote flag matches bOpponentFirst. If the local
      // side should start but the active side is remote, false is compared with true and the loop
      // goes on.
      if (mode.nMode == 0 ||
          !m_pGame->GetPlayerInfo(m_pGame->GetActiveSide()).m_bRemote == !mode.bOpponentFirst)
        break;
      Manager()->Release();
    }
    // Panes and windows are built only now, after the loop, so they belong to the game that was
    // kept.
    m_pUi->Init(true);
  }
  // The panes must go before the base fixture is torn down. A test that never called Start has no
  // interface to release.
  void TearDown() override {
    if (m_pUi) m_pUi->Release();
    UITest::TearDown();
  }
  // Lists the filled slots in ascending id order, whatever the order in which the panes were made.
  std::vector<int32_t> Panes() const {
    std::vector<int32_t> arr;
    for (int32_t i = 0; i < NUM_PANES; ++i)
      if (m_pUi->GetIndicatorPane(i)) arr.push_back(i);
    return arr;
  }
  // Keeps the order of BuildWindowList. It reads each main control without a check, so the windows
  // must have been created.
  std::vector<int32_t> Windows() const {
    std::vector<int32_t> arr;
    for (UIPaneFramed* pWindow : m_pUi->GetWindows()) arr.push_back(pWindow->m_pWndMain->GetID());
    return arr;
  }
  bool Shown(int32_t nId) const {
    UIPaneFramed* pWindow = m_pUi->FindWindow(nId);
    return pWindow && pWindow->m_pWndMain->IsVisible();
  }
  // Needs both the active flag and visibility. A window brought up by ShowWindow alone passes
  // Shown but gets no active flag from it.
  bool IsModal(int32_t nId) const {
    UIPaneFramed* pWindow = m_pUi->FindWindow(nId);
    return pWindow && pWindow->m_pWndMain->TestFlags(UIF_ACTIVE) &&
           pWindow->m_pWndMain->IsVisible();
  }
  // A missing element and an empty line both give an empty string, so a test for an empty text
  // does not prove that the window exists.
  static std::string Line(UIElement* pElement, int32_t nLine) {
    std::string str;
    if (pElement) pElement->GetLineText(nLine, str);
    return str;
  }
  std::string WindowLine(int32_t nId, int32_t nLine) const {
    UIPaneFramed* pWindow = m_pUi->FindWindow(nId);
    return pWindow ? Line(pWindow->m_pItemTextContainer, nLine) : "";
  }

  // Members are destroyed in reverse order. The interface is last, so it goes before the game,
  // lobby, platform and settings it refers to, and the store outlives the settings that point to
  // it.
  MemoryStore m_store;
  GameProperty m_properties{&m_store};
  FakeLobby m_sessionLobby;
  FakeUiLobby m_uiLobby;
  FakePlatform m_platform;
  FakeTimerQueue m_queue;
  FakeTickClock m_ticks;
  ExpiryRelay m_relay;
  std::unique_ptr<Game> m_pGame;
  std::unique_ptr<UserInterface> m_pUi;
};
