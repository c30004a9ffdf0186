#pragma once

// A stand-in session for backgammon's tests and fuzz target: sides, colours and the
// generator's values are set by the test; turn ends (with the turn action the session
// would send), pip counts, popups and pauses are recorded. Like the session, a turn end
// that does not finish the game gives the move to the side of the colour named.

#include <deque>
#include <string>
#include <vector>

#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/board/board_game_host.h"

struct RecordedTurnEnd {
  int nResult;
  int nColour;
  std::string strAction;

  bool operator==(const RecordedTurnEnd&) const = default;
};

class FakeBackgammonHost : public BoardGameHost, public BackgammonHost {
 public:
  // BoardGameHost
  int GetMoverColour() const override { return m_arrColours[m_nActiveSide]; }
  bool TryStopLeadTimer() override {
    ++m_nClockClaims;
    return m_bClockOk;
  }
  void OnTurnEnd(int nResult, int nColour) override {
    m_arrTurnEnds.push_back({nResult, nColour, m_pGame ? m_pGame->GetTurnAction() : std::string()});
    if (nResult == TURN_AGAIN || nResult == TURN_NEXT)
      m_nActiveSide = m_arrColours[0] == nColour ? 0 : 1;
  }
  void OpenWindowById(int) override {}
  TokenMotions* GetMotions() override { return nullptr; }
  void UpdateSelectionMark() override {}
  int GetScore(int) const override { return 0; }
  void SetScore(int, int) override {}
  int GetPlyCount() const override { return 0; }

  // BackgammonHost
  int GetSideColour(int nSide) const override { return m_arrColours[nSide & 1]; }
  int GetActiveSide() const override { return m_nActiveSide; }
  bool IsSideLocal(int nSide) const override { return m_arrLocal[nSide & 1]; }
  bool IsSpectator() const override { return !m_arrLocal[0] && !m_arrLocal[1]; }
  void SetPipCount(int nSide, int nPips) override { m_arrPips[nSide & 1] = nPips; }
  void UpdateTurnPane() override { ++m_nTurnPaneUpdates; }
  void PopupMessage(int nPicture) override { m_arrPopups.push_back(nPicture); }
  bool IsViewBusy() const override { return m_bViewBusy; }
  void PauseView(float fSeconds) override { m_arrPauses.push_back(fSeconds); }
  uint32_t NextRandom() override {
    if (m_arrRandom.empty()) return 0;
    const uint32_t nValue = m_arrRandom.front();
    m_arrRandom.pop_front();
    return nValue;
  }
  void ReseedRandom() override { ++m_nReseeds; }

  // Queues the generator's values for one die of the given value (one LCG step).
  void ScriptDie(int nValue) {
    uint32_t a = 0;
    while (((((a * 214013u + 2531011u) >> 16) & 0x7FFFu) % 6) + 1 != static_cast<uint32_t>(nValue))
      ++a;
    m_arrRandom.push_back(a);
    m_arrRandom.push_back(0);
  }

  BackgammonGame* m_pGame = nullptr;
  int m_arrColours[2] = {COLOUR_WHITE, COLOUR_BLACK};
  bool m_arrLocal[2] = {true, true};
  int m_nActiveSide = 0;
  bool m_bClockOk = true;
  int m_nClockClaims = 0;
  bool m_bViewBusy = false;
  std::deque<uint32_t> m_arrRandom;
  std::vector<RecordedTurnEnd> m_arrTurnEnds;
  int m_arrPips[2] = {-1, -1};
  std::vector<int> m_arrPopups;
  std::vector<float> m_arrPauses;
  int m_nTurnPaneUpdates = 0;
  int m_nReseeds = 0;
};
