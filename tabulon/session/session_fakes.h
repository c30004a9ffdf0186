#pragma once

// Stand-ins for the lobby link, the interface and the board view in the session's tests.

#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/netplay/seat_coding.h"
#include "engine/setup/setup_record.h"
#include "tabulon/board/board_game_host.h"
#include "tabulon/session/game.h"
#include "tabulon/session/game_view.h"
#include "tabulon/session/interface_port.h"
#include "tabulon/session/lobby_port.h"

struct SentResult {
  int32_t nReason;
  uint32_t nSeatCodedWinner;
};

// Records what the session sends; game data goes to the peer's inbox when one is wired.
class FakeLobby : public LobbyPort {
 public:
  bool IsNetMode() const override { return m_bNetMode; }
  bool SendGameData(const std::vector<uint8_t>& bytes) override {
    m_arrSent.push_back(bytes);
    if (m_pPeerInbox) m_pPeerInbox->push_back(bytes);
    return true;
  }
  bool SendGameResult(int32_t nReason, int32_t nWinner, int32_t nFirstMover) override {
    m_arrResults.push_back(
        {nReason, EncodeSeat(static_cast<uint32_t>(nWinner), static_cast<uint32_t>(nFirstMover))});
    return true;
  }
  bool SendDoubleState(int32_t, int32_t) override { return true; }
  bool SendDrawState(int32_t, int32_t) override { return true; }
  bool SendChat(const std::string&, int) override { return true; }

  bool m_bNetMode = true;
  std::deque<std::vector<uint8_t>>* m_pPeerInbox = nullptr;
  std::vector<std::vector<uint8_t>> m_arrSent;
  std::vector<SentResult> m_arrResults;
};

class FakeInterface : public InterfacePort {
 public:
  void ShowWindow(int, bool) override {}
  void OpenWindowById(int nWindow) override { m_arrOpened.push_back(nWindow); }
  void UpdateWindow(int) override {}
  void UpdateIndicatorPane(int) override {}
  void PopupIndicatorPane(int nPane, int nParam) override {
    m_arrPopups.push_back({nPane, nParam});
  }
  void QueueEvent(int nKind, int nCode) override { m_arrEvents.push_back(nKind * 100 + nCode); }
  void StopSoundEvent(int) override {}

  std::vector<int> m_arrOpened;
  std::vector<int> m_arrEvents;
  std::vector<std::pair<int, int>> m_arrPopups;  // pane, its parameter
};

// Busy from the first started motion until the test lets the motions end.
class FakeView : public GameView, public TokenMotions {
 public:
  bool CreateGeometry() override { return true; }
  void Build() override {}
  void Update(float) override {}
  void GetBoardCenter(float& fX, float& fZ) const override { fX = fZ = 0; }
  void GetBoardExtent(float& fX, float& fZ) const override { fX = fZ = 0; }
  void ResetView() override { m_nMotions = 0; }
  bool IsBusy() const override { return m_nMotions > 0; }
  void UpdateSelectionMark() override {}
  TokenMotions* GetMotions() override { return this; }
  void StartMove(Token&, Cell, Cell, bool) override { ++m_nMotions; }
  void StartRemove(Token&, Cell) override { ++m_nMotions; }
  void StartCreate(Token&, Cell) override { ++m_nMotions; }
  void StartFlip(Token&, Cell, int) override { ++m_nMotions; }
  void Pause(float fSeconds) override { m_arrPauses.push_back(fSeconds); }

  static std::unique_ptr<GameView> Make(int) { return std::make_unique<FakeView>(); }

  int m_nMotions = 0;
  std::vector<float> m_arrPauses;
};

// A ten-minute game's setup record; the seeds count up from nFirstSeed.
inline SetupRecord GameSetup(uint32_t nKind, uint32_t nMode, uint8_t nFirst, uint32_t nGameId,
                             uint32_t nFirstSeed) {
  SetupRecord setup;
  setup.nGameKind = nKind;
  setup.nMode = nMode;
  setup.nFirstShooter = nFirst;
  setup.nSecondsPerGame = 600;
  setup.nGameId = nGameId;
  std::iota(std::begin(setup.arrSeeds), std::end(setup.arrSeeds), nFirstSeed);
  return setup;
}

// One client of a network game in a test: its session with fake lobby, interface and
// view, and the records its peer sent, waiting to be delivered.
struct SessionClient {
  explicit SessionClient(const SetupRecord& setup) {
    game.SetLobby(&lobby);
    game.SetInterface(&ui);
    game.SetViewFactory(&FakeView::Make);
    created = game.CreateGame(setup);
    game.StartPlay();
  }
  FakeView& View() { return static_cast<FakeView&>(*game.GetView()); }

  FakeLobby lobby;
  FakeInterface ui;
  Game game;
  std::deque<std::vector<uint8_t>> inbox;
  bool created = false;
};
