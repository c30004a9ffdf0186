#pragma once
// A Gems game on a hand-driven clock with a scripted random generator, a view that records
// what the game asked of it and points the mouse at a chosen cell, and a field that offers
// no move until a test puts pieces on it.
#include <gtest/gtest.h>

#include <vector>

#include "arcadion/action/fake_action_host.h"
#include "arcadion/gems/gems_game.h"

class RecordingGemsView : public GemsView {
 public:
  CellPos PickCell(int32_t, int32_t) override { return m_ptPointer; }
  void ShowHint(CellPos ptCell) override { m_arrHints.push_back(ptCell); }
  void RestartIdleShow() override { ++m_nIdleShows; }
  void DrawIdle(const CellField&, CellPos, CellPos, float) override { ++m_nIdleDraws; }
  void DrawAnimations(uint32_t dwClock, float, CellPos, CellPos, float) override {
    m_arrAnimClocks.push_back(dwClock);
  }
  void Step(float fProgress) override { m_fShownProgress = fProgress; }
  void StepStopped(float) override { ++m_nStoppedSteps; }
  void NextCameraPreset() override { ++m_nCameraPresets; }

  CellPos m_ptPointer = NO_CELL;
  std::vector<CellPos> m_arrHints;
  int m_nIdleShows = 0;
  int m_nIdleDraws = 0;
  std::vector<uint32_t> m_arrAnimClocks;
  float m_fShownProgress = -1.0f;
  int m_nStoppedSteps = 0;
  int m_nCameraPresets = 0;
};

// Kind (x + 2y) mod 4 of the four card suits: no run and no move anywhere.
inline void FillWithoutMoves(CellField& field) {
  for (int32_t y = 0; y < field.GetHeight(); ++y)
    for (int32_t x = 0; x < field.GetWidth(); ++x) field.CellAt(x, y).nKind = (x + 2 * y) % 4;
}

class GemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Host.m_pStopOnGameOver = &m_Game;
    m_Host.m_fnRandom = [this] {
      return static_cast<int32_t>((m_nRandomState = m_nRandomState * 214013u + 2531011u) >> 16 &
                                  0x7FFF);
    };
    m_Game.Init();
    FillWithoutMoves(m_Game.GetField());
  }
  void Put(int32_t x, int32_t y, int32_t nKind) { m_Game.GetField().CellAt(x, y).nKind = nKind; }
  int32_t At(int32_t x, int32_t y) const { return m_Game.GetField().CellAt(x, y).nKind; }
  // New pieces that make no run with the suits or with each other.
  void Refill(std::vector<int32_t> arrKinds) {
    m_Host.m_arrRandom.assign(arrKinds.begin(), arrKinds.end());
  }
  void Frame(float fSeconds = 0.016f) {
    m_Host.m_dwNow += static_cast<uint32_t>(fSeconds * 1000.0f);
    m_Game.Update(fSeconds);
  }
  // A press on one cell and the release on another, the pointer dragged in between.
  void Drag(CellPos ptFrom, CellPos ptTo) {
    m_View.m_ptPointer = ptFrom;
    m_Host.m_Keys.SetDown(KEY_MOUSE_LEFT, true);
    m_Game.OnKeyMessage();
    m_View.m_ptPointer = ptTo;
    Frame(0.0f);
    m_Host.m_Keys.SetDown(KEY_MOUSE_LEFT, false);
    m_Game.OnKeyMessage();
  }
  void RunAnimations() {
    for (int i = 0; i < 1000 && !m_Game.AnimationsEnded(); ++i) Frame(0.05f);
  }
  // The pointer over a cell, the button going down and up again there.
  void Click(CellPos pt) {
    m_View.m_ptPointer = pt;
    m_Host.m_Keys.SetDown(KEY_MOUSE_LEFT, true);
    m_Game.OnKeyMessage();
    m_Host.m_Keys.SetDown(KEY_MOUSE_LEFT, false);
    m_Game.OnKeyMessage();
  }
  std::vector<uint32_t> StepTypes() const {
    std::vector<uint32_t> arr;
    for (const GemsAnimStep& step : m_Game.GetQueue().GetSteps()) arr.push_back(step.nType);
    return arr;
  }

  uint32_t m_nRandomState = 1;
  FakeActionHost m_Host;
  RecordingGemsView m_View;
  GemsGame m_Game{m_Host, &m_View};
};
