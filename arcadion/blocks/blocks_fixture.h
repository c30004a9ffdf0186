#pragma once
// A Blocks game on a hand-driven clock with a scripted random generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "arcadion/blocks/blocks_game.h"

class FakeActionHost : public ActionHost {
 public:
  uint32_t GetTime() override { return m_dwNow; }
  int32_t Random() override {
    ++m_nRandomDraws;
    if (m_arrRandom.empty()) return 0;
    const int32_t n = m_arrRandom.front();
    m_arrRandom.pop_front();
    return n;
  }
  const KeyStates& GetKeys() override { return m_Keys; }
  void SaveKeyStates() override { m_Keys.Save(); }
  void AddScore(int32_t nPoints) override { m_nScore += nPoints; }
  void GameOver(uint32_t nReason) override { m_arrGameOvers.push_back(nReason); }
  uint32_t GetStartTime() override { return m_dwStart; }
  void PlaySound(int32_t nSound, float) override { m_arrSounds.push_back(nSound); }
  void StopSound(int32_t) override {}
  void PopupPane(int32_t nPane) override { m_arrPopups.push_back(nPane); }
  bool IsModalWindowOpen() override { return false; }
  uint32_t GetSetting(int32_t nId) override { return m_mapSettings[nId]; }
  void SetSetting(int32_t nId, uint32_t nValue) override { m_mapSettings[nId] = nValue; }
  bool IsMuted() override { return m_bMuted; }
  void SetMute(bool bMute) override { m_bMuted = bMute; }

  uint32_t m_dwNow = 1000000;
  uint32_t m_dwStart = 1000000;
  std::deque<int32_t> m_arrRandom;
  int32_t m_nRandomDraws = 0;
  KeyStates m_Keys;
  int32_t m_nScore = 0;
  std::vector<uint32_t> m_arrGameOvers;
  std::vector<int32_t> m_arrSounds;
  std::vector<int32_t> m_arrPopups;
  std::map<int32_t, uint32_t> m_mapSettings;
  bool m_bMuted = false;
};

class BlocksTest : public ::testing::Test {
 protected:
  // Feeds the kinds that the queue will bring, in order, and runs the rolls until the
  // first of them falls (one row down already, as the first fall step is due at once).
  void StartWith(std::vector<int32_t> arrKinds) {
    for (int32_t k : arrKinds) m_Host.m_arrRandom.push_back(k);
    m_Game.Init();
    for (int i = 0; i < 4; ++i) Frame(2000);
    ASSERT_EQ(m_Game.GetState(), BLOCKS_FALLING);
  }
  void Frame(uint32_t dwAdvance = 0) {
    m_Host.m_dwNow += dwAdvance;
    m_Game.Update(0.016f);
  }
  // A key goes down, its message reaches the game, then it goes up again.
  void Tap(int32_t nKey) {
    m_Host.m_Keys.SetDown(nKey, true);
    m_Game.OnKeyMessage();
    m_Host.m_Keys.SetDown(nKey, false);
    m_Game.OnKeyMessage();
  }
  // Fills a field row except the listed interior columns, which keep what they hold.
  void FillRow(int32_t y, std::vector<int32_t> arrHoles = {}) {
    CellField& field = m_Game.GetField();
    for (int32_t x = 1; x <= BlocksGame::FIELD_COLUMNS; ++x)
      if (std::find(arrHoles.begin(), arrHoles.end(), x) == arrHoles.end()) field.CellAt(x, y).nValue = 3;
  }
  // The filled cells of the field as "x,y" pairs, walls left out.
  std::vector<std::string> PieceCells() const {
    std::vector<std::string> arr;
    const CellField& f = m_Game.GetField();
    for (int32_t y = 0; y < f.GetHeight() - 1; ++y)
      for (int32_t x = 1; x < f.GetWidth() - 1; ++x)
        if (f.CellAt(x, y).nValue) arr.push_back(std::to_string(x) + "," + std::to_string(y));
    return arr;
  }

  FakeActionHost m_Host;
  BlocksGame m_Game{m_Host, nullptr};
};
