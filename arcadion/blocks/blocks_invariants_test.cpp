// Random keys at random moments never break the walls or lose or invent a block: the
// filled cells are always four per piece that entered minus ten per removed line.
#include <gtest/gtest.h>

#include "arcadion/blocks/blocks_fixture.h"

namespace {

int32_t CountFilledInterior(const CellField& field) {
  int32_t n = 0;
  for (int32_t y = 0; y < field.GetHeight() - 1; ++y)
    for (int32_t x = 1; x < field.GetWidth() - 1; ++x) {
      const int32_t v = field.CellAt(x, y).nValue;
      // A filled cell holds its kind plus one, 1 to 7, so a wall value found inside the well fails
      // here.
      EXPECT_TRUE(v >= 0 && v <= 7) << x << "," << y;
      n += v != 0 ? 1 : 0;
    }
  return n;
}

bool WallsIntact(const CellField& field) {
  for (int32_t y = 0; y < field.GetHeight(); ++y)
    if (field.CellAt(0, y).nValue != CELL_WALL ||
        field.CellAt(field.GetWidth() - 1, y).nValue != CELL_WALL)
      return false;
  for (int32_t x = 0; x < field.GetWidth(); ++x)
    if (field.CellAt(x, field.GetHeight() - 1).nValue != CELL_WALL) return false;
  return true;
}

TEST(BlocksInvariants, RandomPlayConservesBlocksAndWalls) {
  static constexpr int32_t ARR_KEYS[] = {KEY_LEFT, KEY_RIGHT, KEY_UP,
                                         KEY_CTRL, KEY_DOWN,  KEY_SPACE};
  uint32_t nState = 99;
  // The fixed seed makes every run the same. The low eight bits are dropped because they repeat
  // quickly in a generator of this type.
  auto Next = [&nState] { return nState = nState * 1103515245u + 12345u, nState >> 8; };
  FakeActionHost host;
  for (int i = 0; i < 4000; ++i) host.m_arrRandom.push_back(static_cast<int32_t>(Next() % 7));
  BlocksGame game(host, nullptr);
  game.Init();
  for (int nStep = 0; nStep < 20000 && game.GetState() != BLOCKS_OVER; ++nStep) {
    const uint32_t r = Next();
    // The key goes down in about two of three cases, and up otherwise.
    host.m_Keys.SetDown(ARR_KEYS[r % 6], (r >> 4) % 3 != 0);
    if ((r >> 6) % 2) game.OnKeyMessage();
    host.m_dwNow += (r >> 8) % 120;
    game.Update(0.016f);
    ASSERT_TRUE(WallsIntact(game.GetField())) << "step " << nStep;
    // The piece that found no room has drawn a kind but was never placed, so the count below would
    // not hold.
    if (game.GetState() == BLOCKS_OVER) break;
    // Three draws fill the queue before play, and each spawn adds one. Five draws thus mean two
    // pieces and eight cells, less ten for each removed line.
    const int32_t nPieces = std::max(host.m_nRandomDraws - 3, 0);
    ASSERT_EQ(CountFilledInterior(game.GetField()),
              4 * nPieces - 10 * game.GetScoreKeeper().GetCount())
        << "step " << nStep;
  }
  EXPECT_GT(host.m_nRandomDraws, 20) << "the run played many pieces";
}

}  // namespace
