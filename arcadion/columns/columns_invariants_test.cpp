// Random keys at random moments over a thousand games: the walls stay, every cell holds a
// colour or nothing, the well holds three cubes per locked column minus the cubes the
// matches removed, and every game ends.
#include <gtest/gtest.h>

#include "arcadion/columns/columns_fixture.h"

namespace {

// Counts the cubes and checks every cell on the way. The walls are the two sides and the bottom
// row; the top row is open.
int32_t CountCubes(const CellField& field) {
  int32_t n = 0;
  for (int32_t y = 0; y < field.GetHeight(); ++y)
    for (int32_t x = 0; x < field.GetWidth(); ++x) {
      const int32_t v = field.CellAt(x, y).nValue;
      const bool bWall = x == 0 || x == field.GetWidth() - 1 || y == field.GetHeight() - 1;
      if (bWall) {
        EXPECT_EQ(v, CELL_WALL) << x << "," << y;
        continue;
      }
      EXPECT_TRUE(v >= 0 && v <= ColumnsGame::NUM_COLOURS) << x << "," << y << " holds " << v;
      n += v != CELL_EMPTY ? 1 : 0;
    }
  return n;
}

TEST(ColumnsInvariants, RandomPlayKeepsTheCubesAndEndsEveryGame) {
  static constexpr int32_t ARR_KEYS[] = {KEY_LEFT, KEY_RIGHT, KEY_UP,
                                         KEY_CTRL, KEY_DOWN,  KEY_SPACE};
  // A fixed seed makes every run play the same games, so a failing game and step can be found
  // again.
  uint32_t nState = 2024;
  // The low eight bits are dropped because they repeat after short periods in a generator of this
  // kind.
  auto Next = [&nState] { return nState = nState * 1103515245u + 12345u, nState >> 8; };
  int64_t nFrames = 0, nRemoved = 0;
  for (int nGame = 0; nGame < 1000; ++nGame) {
    FakeActionHost host;
    // The mask keeps the value from 0 to 32767; a negative one would give colours below 1.
    host.m_fnRandom = [&Next] { return static_cast<int32_t>(Next() & 0x7FFF); };
    RecordingColumnsView view;
    ColumnsGame game(host, &view);
    game.Init();
    int nStep = 0;
    for (; nStep < 20000 && game.GetState() != COLUMNS_OVER; ++nStep) {
      const uint32_t r = Next();
      host.m_Keys.SetDown(ARR_KEYS[r % 6], (r >> 4) % 3 != 0);
      if ((r >> 6) % 2) game.OnKeyMessage();
      host.m_dwNow += (r >> 8) % 200;
      game.Update(0.016f);
      // Leaves before the count: the column that found no room has used its draws but never
      // reaches the well.
      if (game.GetState() == COLUMNS_OVER) break;
      // Three draws make the first preview and three more follow with each entry, so 6 draws mean
      // one column entered.
      const int32_t nEntered = host.m_nRandomDraws / 3 - 1;
      // A column still falling is not in the field yet.
      const int32_t nLocked = nEntered - (game.GetState() == COLUMNS_FALLING ? 1 : 0);
      const int32_t nBursts = static_cast<int32_t>(view.m_arrBursts.size());
      ASSERT_EQ(CountCubes(game.GetField()), 3 * nLocked - nBursts)
          << "game " << nGame << " step " << nStep;
    }
    ASSERT_EQ(game.GetState(), COLUMNS_OVER) << "game " << nGame << " did not end";
    nFrames += nStep;
    nRemoved += static_cast<int64_t>(view.m_arrBursts.size());
  }
  // Without many removals the balance would hold almost trivially.
  EXPECT_GT(nRemoved, 1000) << "the games removed many cubes (" << nFrames << " frames)";
}

}  // namespace
