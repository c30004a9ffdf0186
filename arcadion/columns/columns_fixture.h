#pragma once
// A Columns game on a hand-driven clock with a scripted random generator and a view that
// records what the game asked it to draw.
#include <gtest/gtest.h>

#include <vector>

#include "arcadion/action/action_game_fixture.h"
#include "arcadion/columns/columns_game.h"

class RecordingColumnsView : public ColumnsView {
 public:
  void ShowNextColours(const int32_t (&arrColours)[3]) override {
    m_arrShown.assign(std::begin(arrColours), std::end(arrColours));
  }
  void BurstCell(int32_t x, int32_t y, int32_t nValue) override {
    m_arrBursts.push_back({x, y, nValue});
  }
  void DrawDropTrail(int32_t, int32_t nFrom, int32_t nTo) override {
    m_arrTrails.push_back({nFrom, nTo});
  }
  void Update(const ColumnsFrame& frame, float) override { m_LastFrame = frame; }
  void NextCubeTexture() override { ++m_nCubeTextures; }
  void NextCameraPreset() override { ++m_nCameraPresets; }

  struct Burst {
    int32_t x, y, nValue;
  };
  std::vector<int32_t> m_arrShown;
  std::vector<Burst> m_arrBursts;
  std::vector<std::pair<int32_t, int32_t>> m_arrTrails;
  ColumnsFrame m_LastFrame;
  int m_nCubeTextures = 0;
  int m_nCameraPresets = 0;
};

class ColumnsTest : public ActionGameTest {
 protected:
  // The first frame draws the coming colours, the second (2 s later) lets them fall.
  void StartWith(int32_t nTop, int32_t nMiddle, int32_t nBottom) {
    for (int32_t c : {nTop, nMiddle, nBottom}) m_Host.m_arrRandom.push_back(c - 1);
    m_Game.Init();
    Frame(0);
    Frame(2000);
    ASSERT_EQ(m_Game.GetState(), COLUMNS_FALLING);
  }
  ActionGame& GetGame() override { return m_Game; }
  // Playable cells are x 1..7, y 0..14 (row 14 the lowest).
  void Set(int32_t x, int32_t y, int32_t nColour) {
    m_Game.GetField().CellAt(x, y).nValue = nColour;
  }
  int32_t At(int32_t x, int32_t y) const { return m_Game.GetField().CellAt(x, y).nValue; }

  RecordingColumnsView m_View;
  ColumnsGame m_Game{m_Host, &m_View};
};
