// How long the queued animations of Gems last, what their snapshots hide, how far a piece
// has come at a moment, and which cell a point of the field plane picks.
#include <gtest/gtest.h>

#include <cmath>

#include "arcadion/gems/gems_anim_queue.h"
#include "arcadion/gems/gems_fixture.h"
#include "arcadion/gems/gems_view.h"

namespace {

class GemsQueueTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test begins with this field and an
  // empty queue.
  void SetUp() override { FillWithoutMoves(m_Field); }
  CellField m_Field{GEMS_WIDTH, GEMS_HEIGHT};
  GemsAnimQueue m_Queue;
};

// The steps pile up in one queue, yet each end time depends on the call's own dwStart and records,
// so the calls do not disturb one another.
TEST_F(GemsQueueTest, EachOperationAnswersItsEndTime) {
  const GemMove a{GEM_CLUB, GEM_CLUB, {2, 2}, NO_CELL}, b{GEM_HEART, GEM_HEART, {3, 2}, NO_CELL};
  EXPECT_EQ(m_Queue.QueueSwap(m_Field, a, b, 1000), 1200u);
  EXPECT_EQ(m_Queue.QueueSwapBack(m_Field, a, b, 1000), 1400u);
  GemMarks mapEight;
  // Eight marks in one row: the last flip starts at 700 ms and ends at 1000.
  for (int32_t x = 0; x < 8; ++x) mapEight[{x, 3}] = GEM_COIN_10;
  EXPECT_EQ(m_Queue.QueueCoins(m_Field, mapEight, 1000), 2000u)
      << "8 flips 100 ms apart, each 300 ms";
  EXPECT_EQ(m_Queue.QueueCoins(m_Field, {{{0, 0}, GEM_COIN_10}}, 1000), 1300u);
  EXPECT_EQ(m_Queue.QueueCoins(m_Field, {{{-1, 9}, GEM_COIN_10}}, 1000), 1000u)
      << "no cell inside: no time";
  EXPECT_EQ(m_Queue.QueueRemove(m_Field, {{4, 4}}, 1000), 1200u);
  // The second piece starts in row 10, above the 8 rows of the field, so clearing its start cell
  // must be harmless. Both pieces fall three cells.
  const GemMoves arrFall = {{GEM_CROWN, GEM_CROWN, {5, 7}, {5, 4}},
                            {GEM_SEVEN, GEM_SEVEN, {5, 10}, {5, 7}}};
  EXPECT_EQ(m_Queue.QueueMoves(m_Field, arrFall, true, 1000), 1600u)
      << "three cells at 200 ms each";
  // With no moves the longest way is 0, so the step ends where it starts.
  EXPECT_EQ(m_Queue.QueueMoves(m_Field, {}, true, 1000), 1000u);
  EXPECT_EQ(m_Queue.QueuePotFill(m_Field, {{GEM_COIN_10, GEM_COIN_10, {1, 1}, {1, 0}}}, 1000),
            1200u);
  EXPECT_EQ(m_Queue.QueueGameOver(m_Field, 1000), 3180u) << "two sweeps of 300 + 10 x 79 ms";
  // The start lies 16 ms before the wrap, so 200 ms later the clock reads 184, which is 0xB8.
  EXPECT_EQ(m_Queue.QueueSwap(m_Field, a, b, 0xFFFFFFF0u), 0xB8u) << "the clock wraps";
}

TEST_F(GemsQueueTest, TheRefusedSwapGoesThereAndBack) {
  const GemMove a{GEM_CLUB, GEM_CLUB, {2, 2}, NO_CELL}, b{GEM_HEART, GEM_HEART, {3, 2}, NO_CELL};
  m_Queue.QueueSwapBack(m_Field, a, b, 0);
  const auto& arrSteps = m_Queue.GetSteps();
  ASSERT_EQ(arrSteps.size(), 2u);
  EXPECT_EQ(arrSteps[0].arrMoves, (GemMoves{a, b}));
  // The kinds have crossed: the Heart now starts from the Club's old cell and the Club from the
  // Heart's.
  EXPECT_EQ(arrSteps[1].arrMoves, (GemMoves{{GEM_HEART, GEM_HEART, {2, 2}, NO_CELL},
                                            {GEM_CLUB, GEM_CLUB, {3, 2}, NO_CELL}}));
  EXPECT_EQ(arrSteps[1].dwStart, 200u);
  EXPECT_EQ(arrSteps[0].snapshot.CellAt(2, 2).nKind, GEM_NONE);
  EXPECT_EQ(arrSteps[0].snapshot.CellAt(3, 2).nKind, GEM_NONE);
  // The neighbour (4, 2) takes no part in the swap and must keep its piece, which shows that the
  // clearing stops at the two cells.
  EXPECT_EQ(arrSteps[0].snapshot.CellAt(4, 2).nKind, m_Field.CellAt(4, 2).nKind);
}

TEST_F(GemsQueueTest, SnapshotsHideTheAnimatedCellsInsideTheField) {
  m_Queue.QueueCoins(m_Field, {{{1, 1}, GEM_COIN_25}}, 0);
  // The Crown enters from row 9, outside the field, so just its end (6, 7) can be checked below;
  // the Club has both ends inside.
  m_Queue.QueueMoves(m_Field,
                     {{GEM_CROWN, GEM_CROWN, {6, 9}, {6, 7}}, {GEM_CLUB, GEM_CLUB, {7, 5}, {7, 4}}},
                     true, 0);
  // The same Club move with bClearEnds false, the counterpart to the step before.
  m_Queue.QueueMoves(m_Field, {{GEM_CLUB, GEM_CLUB, {7, 5}, {7, 4}}}, false, 0);
  const auto& arrSteps = m_Queue.GetSteps();
  EXPECT_EQ(arrSteps[0].arrMoves,
            (GemMoves{{m_Field.CellAt(1, 1).nKind, GEM_COIN_25, {1, 1}, {1, 1}}}));
  EXPECT_EQ(arrSteps[0].snapshot.CellAt(1, 1).nKind, GEM_NONE);
  for (CellPos pos : {CellPos{6, 7}, CellPos{7, 5}, CellPos{7, 4}})
    EXPECT_EQ(arrSteps[1].snapshot.CellAt(pos).nKind, GEM_NONE) << pos.x << "," << pos.y;
  // The queue clears its own snapshot and leaves m_Field alone, so the field still holds the piece
  // to compare with.
  EXPECT_EQ(arrSteps[2].snapshot.CellAt(7, 5).nKind, m_Field.CellAt(7, 5).nKind)
      << "ends stay without clearing";
}

TEST_F(GemsQueueTest, TheClosingSweepTurnsTheDiagonalsFromTheTopLeftAndBack) {
  m_Queue.QueueGameOver(m_Field, 0);
  const auto& arrSteps = m_Queue.GetSteps();
  ASSERT_EQ(arrSteps.size(), 2u);
  const GemMoves& arrTurn = arrSteps[0].arrMoves;
  ASSERT_EQ(arrTurn.size(), 80u);
  // Diagonal y - x = 7 holds one cell, and diagonal 6 holds (0, 6) and (1, 7) with x rising; the
  // last one, -9, is the corner (9, 0).
  EXPECT_EQ(arrTurn[0].from, (CellPos{0, 7}));
  EXPECT_EQ(arrTurn[1].from, (CellPos{0, 6}));
  EXPECT_EQ(arrTurn[2].from, (CellPos{1, 7}));
  EXPECT_EQ(arrTurn[79].from, (CellPos{9, 0}));
  EXPECT_EQ(arrTurn[0], (GemMove{m_Field.CellAt(0, 7).nKind, GEM_COIN_50, {0, 7}, {0, 7}}));
  EXPECT_EQ(arrSteps[1].arrMoves[0],
            (GemMove{GEM_COIN_50, m_Field.CellAt(0, 7).nKind, {0, 7}, {0, 7}}));
  // Every cell is itself animated, so nothing stands behind the pieces and the snapshot has no
  // size.
  EXPECT_EQ(arrSteps[0].snapshot.GetWidth(), 0);
  // One sweep takes 300 + 79 x 10 = 1090 ms, and the way back starts at that moment.
  EXPECT_EQ(arrSteps[1].dwStart, 1090u);
  EXPECT_EQ(arrSteps[1].dwEnd, 2180u);
  EXPECT_EQ(GemsAnimQueue().QueueGameOver(CellField(), 5), 5u)
      << "an empty field sweeps in no time";
}

TEST_F(GemsQueueTest, StepsThatEndedBeforeTheClockGoAndRunningOnesStay) {
  m_Queue.QueueRemove(m_Field, {{0, 0}}, 0xFFFFFF00u);  // ends at 0xFFFFFFC8
  m_Queue.QueueRemove(m_Field, {{0, 0}}, 0xFFFFFFC8u);  // ends at 0x90, past the wrap
  // The clock equals the first step's end. A plain comparison would also drop the second step,
  // because 0xFFFFFFC8 is numerically greater than 0x90.
  m_Queue.DropEndedBefore(0xFFFFFFC8u);
  EXPECT_EQ(m_Queue.GetSteps().size(), 2u) << "a step ending at the clock is still drawn";
  EXPECT_TRUE(IsStepRunning(m_Queue.GetSteps()[0], 0xFFFFFFC8u));
  EXPECT_TRUE(IsStepRunning(m_Queue.GetSteps()[1], 0x10u));
  // This clock lies 200 ms before the second step's start, although as a plain number it is far
  // above the step's end.
  EXPECT_FALSE(IsStepRunning(m_Queue.GetSteps()[1], 0xFFFFFF00u)) << "not begun yet";
  // The clock has wrapped and is now 72 ms past the first step's end, so that step goes.
  m_Queue.DropEndedBefore(0x10u);
  ASSERT_EQ(m_Queue.GetSteps().size(), 1u);
  EXPECT_EQ(m_Queue.GetSteps()[0].dwEnd, 0x90u);
}

TEST_F(GemsQueueTest, ProgressWithinAStepNeverDividesByZero) {
  GemMarks mapEight;
  for (int32_t x = 0; x < 8; ++x) mapEight[{x, 3}] = GEM_COIN_10;
  m_Queue.QueueCoins(m_Field, mapEight, 0);
  m_Queue.QueueMoves(m_Field, {}, true, 0);
  // The reference points into the queue's vector, so it is taken after the last append, which
  // could move the steps.
  const GemsAnimStep& coins = m_Queue.GetSteps()[0];
  EXPECT_FLOAT_EQ(StepProgress(coins, 500.0f), 0.5f);
  // Cell 7 starts at 700 ms, so 850 is 150 ms into its 300 ms flip.
  EXPECT_FLOAT_EQ(FlipProgress(coins, 7, 850.0f), 0.5f)
      << "the last cell shows its coin from here on";
  EXPECT_FLOAT_EQ(FlipProgress(coins, 7, 1000.0f), 1.0f);
  // Cell 0 finished at 300 ms; the clamp keeps it at 1 while the others still turn.
  EXPECT_FLOAT_EQ(FlipProgress(coins, 0, 1000.0f), 1.0f);
  EXPECT_FLOAT_EQ(StepProgress(m_Queue.GetSteps()[1], 0.0f), 1.0f)
      << "a step of no length is complete";
  // One millisecond before the start, plus the quarter, is -0.75.
  EXPECT_FLOAT_EQ(StepElapsed(coins, 0xFFFFFFFFu, 0.25f), -0.75f);

  // 300 ms at 200 ms per cell is 1.5 cells down from row 10.
  const GemMovePoint entering = MovePoint({GEM_CROWN, GEM_CROWN, {5, 10}, {5, 7}}, 300.0f);
  EXPECT_FLOAT_EQ(entering.fY, 8.5f);
  // 5000 ms would be 25 cells, but the way is held to its three.
  EXPECT_FLOAT_EQ(MovePoint({GEM_CROWN, GEM_CROWN, {5, 10}, {5, 7}}, 5000.0f).fY, 7.0f)
      << "it stops at its cell";
  const GemMovePoint still = MovePoint({GEM_CROWN, GEM_CROWN, {5, 7}, {5, 7}}, 100.0f);
  EXPECT_FLOAT_EQ(still.fY, 7.0f);
  EXPECT_FLOAT_EQ(still.fDone, 1.0f);
}

TEST(GemsPicking, APointLeftOfOrBelowTheFieldPicksNoCell) {
  const struct {
    float fX, fZ;
    // The cases describe cells 100 units wide centred on multiples of 100, so cell 0 reaches from
    // -50 to 50. At -60 and -140 rounding toward zero would wrongly give column 0. NaN and 1e30
    // have no int32_t value, so they must be turned away before a conversion.
    CellPos expected;
  } ARR_CASES[] = {
      {0.0f, 0.0f, {0, 0}},     {-49.0f, -49.0f, {0, 0}}, {-60.0f, 0.0f, NO_CELL},
      {-140.0f, 0.0f, NO_CELL}, {0.0f, -51.0f, NO_CELL},  {949.0f, 749.0f, {9, 7}},
      {951.0f, 0.0f, NO_CELL},  {0.0f, 751.0f, NO_CELL},  {250.0f, 149.0f, {3, 1}},
      {NAN, 0.0f, NO_CELL},     {1e30f, 0.0f, NO_CELL},
  };
  for (const auto& c : ARR_CASES)
    EXPECT_EQ(PickFieldCell(c.fX, c.fZ, GEMS_WIDTH, GEMS_HEIGHT), c.expected)
        << c.fX << "," << c.fZ;
}

}  // namespace
