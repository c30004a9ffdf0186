#pragma once

// A stand-in session and view for the grid games' tests: the mover's colour is set by the
// test; turn ends, windows and motions are recorded.

#include <string>
#include <vector>

#include "tabulon/board/board_game_host.h"
#include "tabulon/board/board_types.h"
#include "tabulon/board/token.h"

struct RecordedMotion {
  char cKind;  // 'm' move, 'r' remove, 'c' create, 'f' flip
  char cLetter;
  int nFrom;
  int nTo;
  bool bCaptured;
};

class TestHost : public BoardGameHost, public TokenMotions {
 public:
  int GetMoverColour() const override { return m_nColour; }
  bool TryStopLeadTimer() override { return m_bClockOk; }
  void OnTurnEnd(int nResult, int nColour) override { m_arrTurnEnds.push_back({nResult, nColour}); }
  void OpenWindowById(int nWindow) override { m_arrWindows.push_back(nWindow); }
  TokenMotions* GetMotions() override { return this; }
  void UpdateSelectionMark() override {}
  int GetScore(int nColour) const override { return m_arrScores[nColour == COLOUR_WHITE ? 0 : 1]; }
  void SetScore(int nColour, int nScore) override {
    m_arrScores[nColour == COLOUR_WHITE ? 0 : 1] = nScore;
  }
  int GetPlyCount() const override { return m_nPlyCount; }

  void StartMove(Token& token, Cell nFrom, Cell nTo, bool bCaptured) override {
    m_arrMotions.push_back({'m', token.GetLetter(), nFrom, nTo, bCaptured});
  }
  void StartRemove(Token& token, Cell nCell) override {
    m_arrMotions.push_back({'r', token.GetLetter(), nCell, -1, false});
  }
  void StartCreate(Token& token, Cell nCell) override {
    m_arrMotions.push_back({'c', token.GetLetter(), -1, nCell, false});
  }
  void StartFlip(Token& token, Cell nCell, int) override {
    m_arrMotions.push_back({'f', token.GetLetter(), nCell, nCell, false});
  }

  int m_nColour = COLOUR_WHITE;
  bool m_bClockOk = true;
  int m_arrScores[2] = {0, 0};  // white, black
  int m_nPlyCount = 0;
  std::vector<std::pair<int, int>> m_arrTurnEnds;  // result, colour
  std::vector<int> m_arrWindows;
  std::vector<RecordedMotion> m_arrMotions;
};
