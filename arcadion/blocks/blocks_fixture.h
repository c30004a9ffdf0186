#pragma once
// A Blocks game on a hand-driven clock with a scripted random generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arcadion/action/action_game_fixture.h"
#include "arcadion/blocks/blocks_game.h"

class BlocksTest : public ActionGameTest {
 protected:
  // Feeds the kinds that the queue will bring, in order, and runs the rolls until the
  // first of them falls (one row down already, as the first fall step is due at once).
  void StartWith(std::vector<int32_t> arrKinds) {
    for (int32_t k : arrKinds) m_Host.m_arrRandom.push_back(k);
    m_Game.Init();
    for (int i = 0; i < 4; ++i) Frame(2000);
    ASSERT_EQ(m_Game.GetState(), BLOCKS_FALLING);
  }
  ActionGame& GetGame() override { return m_Game; }
  // Fills a field row except the listed interior columns, which keep what they hold.
  void FillRow(int32_t y, std::vector<int32_t> arrHoles = {}) {
    CellField& field = m_Game.GetField();
    for (int32_t x = 1; x <= BlocksGame::FIELD_COLUMNS; ++x)
      if (std::find(arrHoles.begin(), arrHoles.end(), x) == arrHoles.end())
        field.CellAt(x, y).nValue = 3;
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

  BlocksGame m_Game{m_Host, nullptr};
};
