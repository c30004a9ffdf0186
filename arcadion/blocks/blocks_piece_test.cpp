/*
 * Checks the piece shapes and their turns on BlocksPiece objects alone, and the level timings on
 * the plain function ComputeBlocksSpeeds, so no game, host or clock is needed. The expected values
 * are literal tables. The shape table is read by kind number, while the turn and speed tables
 * carry their kind or level in each row. Rotate and RotateBack take the position by reference, so
 * the turn tests follow the cells and the position together.
 */
#include "arcadion/blocks/blocks_piece.h"

#include <gtest/gtest.h>

#include <iterator>

#include "arcadion/blocks/blocks_game.h"

namespace {

TEST(BlocksPiece, ShapesHaveTheirSizesAndColours) {
  // Indexed by kind number. The loop runs to NUM_PIECE_KINDS, so another kind needs another entry
  // here or the read passes the end of the array.
  const int32_t ARR_SIZES[] = {4, 2, 3, 3, 3, 3, 3};
  for (int32_t k = 0; k < NUM_PIECE_KINDS; ++k) {
    const BlocksPiece piece(k);
    EXPECT_EQ(piece.GetSize(), ARR_SIZES[k]);
    int nFilled = 0;
    for (int32_t y = 0; y < piece.GetSize(); ++y)
      for (int32_t x = 0; x < piece.GetSize(); ++x)
        if (piece.CellAt(x, y).nValue) {
          // A filled cell holds its kind plus one, which keeps 0 free for empty cells: kind 0 is
          // drawn with 1, kind 6 with 7.
          EXPECT_EQ(piece.CellAt(x, y).nValue, k + 1);
          ++nFilled;
        }
    EXPECT_EQ(nFilled, 4) << k;
  }
}

TEST(BlocksPiece, FourTurnsEitherWayComeBackToTheStartPosition) {
  for (int32_t k = 0; k < NUM_PIECE_KINDS; ++k) {
    BlocksPiece piece(k);
    const BlocksPiece start = piece;
    int32_t x = 4, y = 5;
    // The shifts of the four turns must cancel out, or a piece turned on the spot would drift.
    for (int i = 0; i < 4; ++i) piece.Rotate(x, y);
    EXPECT_EQ(piece.GetRotation(), 0);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);
    piece.RotateBack(x, y);
    // A turn back from state 0 wraps to 3, not to -1. The turn after it returns to state 0, so the
    // cells can be compared with the untouched copy.
    EXPECT_EQ(piece.GetRotation(), 3);
    piece.Rotate(x, y);
    for (int32_t cy = 0; cy < piece.GetSize(); ++cy)
      for (int32_t cx = 0; cx < piece.GetSize(); ++cx)
        EXPECT_EQ(piece.CellAt(cx, cy), start.CellAt(cx, cy));
  }
}

TEST(BlocksPiece, RotationOffsetsMoveThePosition) {
  // Each row: the position after one, two and three clockwise turns from (4, 5), which is
  // (4, 5) plus the rotation offset of that state. A turn back from the start lands where
  // three turns do.
  struct Case {
    int32_t nKind;
    int32_t arrX[3], arrY[3];
  };
  // PIECE_L, for example, goes from (4, 5) to (4, 4), (5, 4) and (5, 6), which are offsets of (0,
  // -1), (1, -1) and (1, 1) from the start, not from the previous turn.
  const Case ARR_CASES[] = {
      {PIECE_I, {3, 4, 4}, {5, 4, 5}}, {PIECE_O, {4, 4, 4}, {5, 5, 5}},
      {PIECE_T, {4, 4, 4}, {5, 5, 5}}, {PIECE_S, {3, 4, 4}, {5, 4, 5}},
      {PIECE_Z, {3, 4, 4}, {5, 4, 5}}, {PIECE_J, {3, 3, 4}, {5, 4, 4}},
      {PIECE_L, {4, 5, 5}, {4, 4, 6}},
  };
  static_assert(std::size(ARR_CASES) == NUM_PIECE_KINDS);
  for (const Case& c : ARR_CASES) {
    BlocksPiece piece(c.nKind);
    int32_t x = 4, y = 5;
    for (int nTurn = 0; nTurn < 3; ++nTurn) {
      piece.Rotate(x, y);
      EXPECT_EQ(x, c.arrX[nTurn]) << "kind " << c.nKind << ", turn " << nTurn + 1;
      EXPECT_EQ(y, c.arrY[nTurn]) << "kind " << c.nKind << ", turn " << nTurn + 1;
    }
    BlocksPiece back(c.nKind);
    x = 4, y = 5;
    back.RotateBack(x, y);
    EXPECT_EQ(x, c.arrX[2]) << "kind " << c.nKind << " turned back";
    EXPECT_EQ(y, c.arrY[2]) << "kind " << c.nKind << " turned back";
  }
}

TEST(BlocksSpeeds, LevelTableFromSinglePrecisionFactorAndDoubleProducts) {
  struct Row {
    int32_t nLevel;
    uint32_t dwMaxRest, dwFall, dwFast, dwLock;
  };
  // The rows show where each value stops shrinking: the lock delay at 300 from level 2, the
  // maximum rest at 1000 from level 8, the fall interval at 100 from level 15. Fractions are cut,
  // not rounded: a tenth of 4749 is 474.
  const Row ARR_ROWS[] = {
      {1, 4749, 949, 47, 474}, {2, 2827, 565, 28, 300}, {3, 2067, 413, 20, 300},
      {4, 1644, 328, 16, 300}, {5, 1370, 274, 13, 300}, {6, 1176, 235, 11, 300},
      {7, 1030, 206, 10, 300}, {8, 1000, 183, 9, 300},  {10, 1000, 149, 7, 300},
      {15, 1000, 100, 5, 300}, {16, 1000, 100, 5, 300}, {99, 1000, 100, 5, 300},
  };
  for (const Row& r : ARR_ROWS) {
    const BlocksSpeeds s = ComputeBlocksSpeeds(r.nLevel);
    EXPECT_EQ(s.dwMaxRest, r.dwMaxRest) << "level " << r.nLevel;
    EXPECT_EQ(s.dwFall, r.dwFall) << "level " << r.nLevel;
    EXPECT_EQ(s.dwFast, r.dwFast) << "level " << r.nLevel;
    EXPECT_EQ(s.dwLockDelay, r.dwLock) << "level " << r.nLevel;
  }
}

}  // namespace
