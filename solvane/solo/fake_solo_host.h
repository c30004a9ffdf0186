#pragma once
// The session as the games see it, for tests: a hand-set clock, a scripted generator and a
// record of every score, game over, window and camera play the games ask for.
#include <cstdint>
#include <deque>
#include <vector>

#include "solvane/solo/solo_game.h"

class FakeSoloHost : public SoloHost {
 public:
  uint32_t GetTime() override { return m_dwNow; }
  // Scripted values first, then a fixed, well-mixed sequence (an LCG); every draw counted.
  uint32_t NextRandom() override {
    ++m_nDraws;
    if (!m_arrScript.empty()) {
      const uint32_t n = m_arrScript.front();
      m_arrScript.pop_front();
      return n;
    }
    m_nState = m_nState * 1664525u + 1013904223u;
    return m_nState;
  }
  void AddScore(int32_t nPoints) override { m_arrScores.push_back(nPoints); }
  void GameOver(uint32_t nReason, int32_t, bool, const uint32_t*) override {
    m_arrGameOvers.push_back(nReason);
  }
  void ShowWindow(int32_t nWindowId, bool bShow) override {
    if (bShow) m_arrWindows.push_back(nWindowId);
  }
  void PlayCameraPath(int32_t nMode) override { m_arrCameraPlays.push_back(nMode); }

  int32_t Total() const {
    int32_t n = 0;
    for (int32_t s : m_arrScores) n += s;
    return n;
  }

  uint32_t m_dwNow = 500000;
  uint32_t m_nState = 12345;
  int32_t m_nDraws = 0;
  std::deque<uint32_t> m_arrScript;
  std::vector<int32_t> m_arrScores;
  std::vector<uint32_t> m_arrGameOvers;
  std::vector<int32_t> m_arrWindows;
  std::vector<int32_t> m_arrCameraPlays;
};
