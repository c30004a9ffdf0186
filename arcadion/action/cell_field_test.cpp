/*
 * Checks the grid operations on small fields written as text. FromRows turns strings into cell
 * values and Draw turns a field back into one string, so a whole layout is compared in a single
 * assertion. Neither handles kinds, so the tests that care about them read single cells. In the
 * walled drawings the digit 8 is the border.
 */
#include "arcadion/action/cell_field.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Draws the value words row by row: '.' empty, digits the values.
std::string Draw(const CellField& field) {
  // One character stands for one cell, so a drawing is readable as digits only for values up to 9.
  std::string str;
  for (int32_t y = 0; y < field.GetHeight(); ++y) {
    for (int32_t x = 0; x < field.GetWidth(); ++x)
      str += field.CellAt(x, y).nValue ? static_cast<char>('0' + field.CellAt(x, y).nValue) : '.';
    str += '/';
  }
  return str;
}

CellField FromRows(const std::vector<std::string>& arrRows) {
  // The first string sets the width, so the list must not be empty and no later row may be longer.
  CellField field(static_cast<int32_t>(arrRows[0].size()), static_cast<int32_t>(arrRows.size()));
  for (size_t y = 0; y < arrRows.size(); ++y)
    for (size_t x = 0; x < arrRows[y].size(); ++x)
      if (arrRows[y][x] != '.') field.CellAt(x, y).nValue = arrRows[y][x] - '0';
  return field;
}

TEST(CellField, WalledBlocksFieldIsTwelveByTwentyFourWithWallsOnThreeSides) {
  const CellField field = CellField::Walled(10, 23);
  ASSERT_EQ(field.GetWidth(), 12);
  ASSERT_EQ(field.GetHeight(), 24);
  EXPECT_EQ(field.CellAt(0, 0).nValue, CELL_WALL);
  EXPECT_EQ(field.CellAt(11, 5).nValue, CELL_WALL);
  EXPECT_EQ(field.CellAt(5, 23).nValue, CELL_WALL);
  EXPECT_EQ(field.CellAt(5, 22), (Cell{0, 17}));
  EXPECT_FALSE(field.IsRowFull(23)) << "the floor holds walls, never a full row";
  EXPECT_FALSE(field.IsRowFull(0));
}

TEST(CellField, GetKindAnswersNoneOutsideTheField) {
  CellField field(3, 2);
  field.CellAt(0, 0).nKind = 4;
  EXPECT_EQ(field.GetKind(0, 0), 4);
  // The three probes lie one step outside a 3 x 2 grid: left of column 0, right of column 2 and
  // below row 1.
  EXPECT_EQ(field.GetKind(-1, 0), CELL_KIND_NONE);
  EXPECT_EQ(field.GetKind(3, 1), CELL_KIND_NONE);
  EXPECT_EQ(field.GetKind(0, 2), CELL_KIND_NONE);
}

TEST(CellField, RotationsTurnTheTShapeAndFourMakeTheIdentity) {
  const CellField t = FromRows({".3.", "333", "..."});
  CellField turned = t;
  turned.RotateClockwise();
  EXPECT_EQ(Draw(turned), ".3./.33/.3./");
  CellField back = t;
  back.RotateCounterClockwise();
  EXPECT_EQ(Draw(back), ".3./33./.3./");

  // Every filled cell has a different value and the shape has no symmetry, so a mirrored or
  // misplaced turn shows up in the drawing.
  CellField l = FromRows({"1...", "2...", "3...", "45.."});
  // The marked corner is empty, which shows that the kind of an empty cell travels as well.
  l.CellAt(3, 3).nKind = 9;
  CellField four = l;
  for (int i = 0; i < 4; ++i) four.RotateClockwise();
  EXPECT_EQ(Draw(four), Draw(l));
  EXPECT_EQ(four.CellAt(3, 3).nKind, 9) << "both words turn with the cell";
  four.RotateClockwise();
  four.RotateCounterClockwise();
  EXPECT_EQ(Draw(four), Draw(l));
  l.RotateClockwise();
  EXPECT_EQ(l.CellAt(3, 0).nValue, 1) << "top-left moves to top-right";
}

TEST(CellField, PieceCellsOutsideTheFieldNeitherCollideNorLand) {
  CellField field = CellField::Walled(4, 3);
  const CellField piece = FromRows({"11", "11"});
  // At y = -1 only the lower half of the piece is inside, over the empty cells (1, 0) and (2, 0).
  EXPECT_FALSE(field.Collides(piece, 1, -1)) << "the row above the top is ignored";
  EXPECT_TRUE(field.Collides(piece, 0, 0)) << "left wall";
  // From y = 2 the second piece row reaches row 3, which is the floor of this field.
  EXPECT_TRUE(field.Collides(piece, 2, 2)) << "floor";
  field.Place(piece, 1, -1);
  EXPECT_EQ(Draw(field), "811..8/8....8/8....8/888888/");
  // Place has just written the kind 17 here; a different kind proves that Remove does not reset
  // it.
  field.CellAt(1, 0).nKind = 5;
  field.Remove(piece, 1, -1);
  EXPECT_EQ(field.CellAt(1, 0), (Cell{0, 5})) << "Remove clears the value only";
}

TEST(CellField, RowOperationsTouchOnlyTheInterior) {
  CellField field = CellField::Walled(3, 3);
  field.Place(FromRows({"12.", "345"}), 1, 1);
  EXPECT_FALSE(field.IsRowFull(1));
  EXPECT_TRUE(field.IsRowFull(2));
  // Row 1 slides into row 2 and the empty row 0 into row 1, so the full row 345 disappears.
  field.CollapseRow(2);
  EXPECT_EQ(Draw(field), "8...8/8...8/812.8/88888/");
  field.CollapseRow(0);
  EXPECT_EQ(Draw(field), "8...8/8...8/812.8/88888/") << "collapsing row 0 only empties row 0";
  field.ClearRow(2);
  EXPECT_EQ(Draw(field), "8...8/8...8/8...8/88888/");
  // With a width of 2 the range 1 .. width - 2 is empty, so no cell can contradict a full row.
  EXPECT_TRUE(CellField(2, 1).IsRowFull(0)) << "a field without interior counts as full";
}

TEST(CellField, SettleClosesGapsKeepingOrderAboveTheFloor) {
  CellField field = CellField::Walled(2, 5);
  // Column 1 has gaps between and below its values, while column 2 needs a single step. The floor
  // is row 5, so 2 lands in row 4 with 1 on top of it in row 3, and 3 lands in row 4.
  field.CellAt(1, 0).nValue = 1;
  field.CellAt(1, 2).nValue = 2;
  field.CellAt(2, 3).nValue = 3;
  field.Settle();
  EXPECT_EQ(Draw(field), "8..8/8..8/8..8/81.8/8238/8888/");
  field.ClearInterior();
  EXPECT_EQ(Draw(field), "8..8/8..8/8..8/8..8/8..8/8888/");
}

TEST(CellField, BoundsOfAnEmptyFieldAreInverted) {
  const CellField empty(4, 4);
  const CellBounds b = empty.GetBounds();
  EXPECT_EQ(b.nMinX, INT32_MAX);
  EXPECT_EQ(b.nMaxY, INT32_MIN);
  // The shape fills columns 0 to 2 and rows 0 to 1 and leaves the last row empty, which gives the
  // extent 3 x 2 and the centre (1, 0.5).
  const CellField s = FromRows({".44", "44.", "..."});
  EXPECT_EQ(s.GetExtent(), (CellPos{3, 2}));
  float fX = 0, fY = 0;
  s.GetCentre(fX, fY);
  EXPECT_FLOAT_EQ(fX, 1.0f);
  EXPECT_FLOAT_EQ(fY, 0.5f);
}

TEST(CellField, LowestRowIsTheBottomRowOfEveryShape) {
  struct Case {
    std::vector<std::string> arrRows;
    int32_t nLowest;
  };
  // The square, the upright bar and the last shape have no empty cell under a filled one, so they
  // exercise the fallback to the last row; the others find a real gap.
  const Case ARR_CASES[] = {
      {{"....", "1111", "....", "...."}, 1},
      {{"22", "22"}, 1},
      {{".3.", "333", "..."}, 1},
      {{".44", "44.", "..."}, 1},
      {{"55.", ".55", "..."}, 1},
      {{".1..", ".1..", ".1..", ".1.."}, 3},
      {{".7.", ".7.", ".77"}, 2},
  };
  for (const Case& c : ARR_CASES)
    EXPECT_EQ(FromRows(c.arrRows).GetLowestRow(), c.nLowest) << c.arrRows[0];
}

TEST(CellField, BulkUpdatesSkipPositionsOutsideAndSwapMovesBothWords) {
  CellField field(3, 3);
  // Each of the three calls mixes positions inside with one outside: (5, 5), (-1, 0) and (3, 0).
  field.SetValues({{0, 0}, {2, 2}, {5, 5}}, 4);
  field.SetKinds({{0, 0}, {-1, 0}}, 2);
  field.SetKindsFrom({{{2, 2}, 6}, {{3, 0}, 1}});
  EXPECT_EQ(field.CellAt(0, 0), (Cell{4, 2}));
  EXPECT_EQ(field.CellAt(2, 2), (Cell{4, 6}));
  field.SwapCells({0, 0}, {1, 1});
  EXPECT_EQ(field.CellAt(1, 1), (Cell{4, 2}));
  // The cell (1, 1) was never written before the swap, so its default value and kind arrive here.
  EXPECT_EQ(field.CellAt(0, 0), (Cell{0, 17}));
}

}  // namespace
