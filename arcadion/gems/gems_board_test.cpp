// Gems field rules: where runs leave their special pieces, the first field, gravity.
#include <gtest/gtest.h>

#include "arcadion/gems/gems_board.h"
#include "arcadion/gems/gems_fixture.h"

namespace {

struct RunCase {
  const char* szName;
  // Laid over the field that has no runs, so the marks come from these pieces alone.
  std::vector<std::pair<CellPos, int32_t>> arrPieces;
  GemFocus focus;
  GemMarks mapExpected;
};

TEST(GemsRuns, EachRunMarksItsCoinsAndLeavesItsSpecialPiece) {
  // Without a focus the special piece lands n / 2 steps along: three Sevens from x = 3 put the
  // Joker at 4. A focus cell inside the run overrides this, the later one winning as the scan
  // walks on; one outside, like {3, 3}, has no effect. Five Sevens from x = 1 are scanned from 1,
  // 2 and 3 with lengths 5, 4 and 3, which put the Joker at 3, 4 and 4; each later scan first
  // rewrites its cells as coins, so just the one at 4 remains.
  const RunCase ARR_CASES[] = {
      {"Sevens leave a Joker in the middle",
       {{{3, 2}, GEM_SEVEN}, {{4, 2}, GEM_SEVEN}, {{5, 2}, GEM_SEVEN}},
       {},
       {{{3, 2}, GEM_COIN_25}, {{4, 2}, GEM_JOKER}, {{5, 2}, GEM_COIN_25}}},
      {"the swap cell takes the Joker",
       {{{3, 2}, GEM_SEVEN}, {{4, 2}, GEM_SEVEN}, {{5, 2}, GEM_SEVEN}},
       {{3, 2}, {3, 3}},
       {{{3, 2}, GEM_JOKER}, {{4, 2}, GEM_COIN_25}, {{5, 2}, GEM_COIN_25}}},
      {"of two focus cells in the run the last takes it",
       {{{3, 2}, GEM_SEVEN}, {{4, 2}, GEM_SEVEN}, {{5, 2}, GEM_SEVEN}},
       {{5, 2}, {3, 2}},
       {{{3, 2}, GEM_COIN_25}, {{4, 2}, GEM_COIN_25}, {{5, 2}, GEM_JOKER}}},
      {"Clovers leave an empty pot",
       {{{6, 1}, GEM_CLOVER}, {{6, 2}, GEM_CLOVER}, {{6, 3}, GEM_CLOVER}},
       {},
       {{{6, 1}, GEM_COIN_25}, {{6, 2}, GEM_POT_EMPTY}, {{6, 3}, GEM_COIN_25}}},
      {"Jokers leave an empty pot",
       {{{0, 7}, GEM_JOKER}, {{1, 7}, GEM_JOKER}, {{2, 7}, GEM_JOKER}},
       {},
       {{{0, 7}, GEM_COIN_50}, {{1, 7}, GEM_POT_EMPTY}, {{2, 7}, GEM_COIN_50}}},
      {"Crowns leave nothing",
       {{{7, 0}, GEM_CROWN}, {{8, 0}, GEM_CROWN}, {{9, 0}, GEM_CROWN}},
       {},
       {{{7, 0}, GEM_COIN_50}, {{8, 0}, GEM_COIN_50}, {{9, 0}, GEM_COIN_50}}},
      {"five Sevens without a swap cell leave the Joker on the fourth",
       {{{1, 4}, GEM_SEVEN},
        {{2, 4}, GEM_SEVEN},
        {{3, 4}, GEM_SEVEN},
        {{4, 4}, GEM_SEVEN},
        {{5, 4}, GEM_SEVEN}},
       {},
       {{{1, 4}, GEM_COIN_25},
        {{2, 4}, GEM_COIN_25},
        {{3, 4}, GEM_COIN_25},
        {{4, 4}, GEM_JOKER},
        {{5, 4}, GEM_COIN_25}}},
      {"crossing runs mark their shared cell once",
       {{{2, 5}, GEM_HORSESHOE},
        {{3, 5}, GEM_HORSESHOE},
        {{4, 5}, GEM_HORSESHOE},
        {{3, 4}, GEM_HORSESHOE},
        {{3, 6}, GEM_HORSESHOE}},
       {},
       {{{2, 5}, GEM_COIN_25},
        {{3, 4}, GEM_COIN_25},
        {{3, 5}, GEM_COIN_25},
        {{3, 6}, GEM_COIN_25},
        {{4, 5}, GEM_COIN_25}}},
  };
  for (const RunCase& c : ARR_CASES) {
    CellField field(GEMS_WIDTH, GEMS_HEIGHT);
    // The background holds the four suits, and the pieces laid on it are of other kinds, so they
    // cannot join it into a longer run.
    FillWithoutMoves(field);
    for (const auto& [pos, nKind] : c.arrPieces) field.CellAt(pos).nKind = nKind;
    // A leftover mark in row 9, outside the field, which no scan could overwrite; the comparison
    // holds only if FindRuns empties the map first.
    GemMarks mapMarks{{{9, 9}, 0}};
    // The answer is not compared, because it counts scans and not separate runs: five in a row
    // count as three.
    FindRuns(field, c.focus, mapMarks);
    EXPECT_EQ(mapMarks, c.mapExpected) << c.szName;
  }
}

TEST(GemsRuns, AScanOfNoPieceFindsNothing) {
  CellField field(GEMS_WIDTH, GEMS_HEIGHT);
  GemMarks mapMarks;
  // Cells beyond the edge also read as GEM_NONE, so without its early return the scan would walk
  // on without end.
  EXPECT_EQ(ScanRun(field, GEM_NONE, {0, 0}, {1, 0}, {}, mapMarks), 0);
  EXPECT_EQ(FindRuns(field, {}, mapMarks), 0);
}

TEST(GemsBoard, TheFirstFieldHasNoRunAndOnlyRandomPieces) {
  // The fixed seed gives the same fields on every run of the test, and the state carries on from
  // field to field, so the draws do not restart.
  uint32_t nState = 1;
  const GemSource fnPiece = [&nState] {
    return static_cast<int32_t>((nState = nState * 214013u + 2531011u) >> 16 & 0x7FFF) % 8;
  };
  for (int i = 0; i < 1000; ++i) {
    CellField field(GEMS_WIDTH, GEMS_HEIGHT);
    FillWithoutRuns(field, fnPiece);
    GemMarks mapMarks;
    // Checks FillWithoutRuns with the separate run finder, which also sees runs from every cell to
    // the right and upwards.
    ASSERT_EQ(FindRuns(field, {}, mapMarks), 0) << "field " << i;
    // The cast to unsigned turns a negative kind into a huge number, so one comparison covers both
    // ends of 0 to 7.
    for (int32_t y = 0; y < GEMS_HEIGHT; ++y)
      for (int32_t x = 0; x < GEMS_WIDTH; ++x)
        ASSERT_LT(static_cast<uint32_t>(field.CellAt(x, y).nKind), 8u);
  }
}

// Column 3 holds pieces in rows 0 and 2: the one in row 2 falls by one, six new pieces
// enter from above in order; the other columns are full and stay.
TEST(GemsBoard, PiecesFallIntoGapsAndNewOnesEnterFromAbove) {
  CellField field(GEMS_WIDTH, GEMS_HEIGHT);
  FillWithoutMoves(field);
  for (int32_t y = 1; y < GEMS_HEIGHT; ++y) field.CellAt(3, y).nKind = GEM_NONE;
  field.CellAt(3, 2).nKind = GEM_CROWN;
  int32_t nNext = 0;
  GemMoves arrMoves;
  // The source answers 4, 5, 6, 7, 4, 5, so the order of the draws can be read from the kinds that
  // enter.
  DropAndRefill(
      field, [&nNext] { return 4 + nNext++ % 4; }, arrMoves);
  // The fall is recorded before the refill. Two pieces remain in the column, so a new piece for
  // row y starts at y + 8 - 2: row 2 from 8, row 7 from 13. All six fall six cells and keep their
  // spacing.
  const GemMoves arrExpected = {
      {GEM_CROWN, GEM_CROWN, {3, 2}, {3, 1}},    {GEM_SEVEN, GEM_SEVEN, {3, 8}, {3, 2}},
      {GEM_CLOVER, GEM_CLOVER, {3, 9}, {3, 3}},  {GEM_HORSESHOE, GEM_HORSESHOE, {3, 10}, {3, 4}},
      {GEM_CROWN, GEM_CROWN, {3, 11}, {3, 5}},   {GEM_SEVEN, GEM_SEVEN, {3, 12}, {3, 6}},
      {GEM_CLOVER, GEM_CLOVER, {3, 13}, {3, 7}},
  };
  EXPECT_EQ(arrMoves, arrExpected);
  // The records serve the animation; the field itself must already hold the final pieces.
  EXPECT_EQ(field.CellAt(3, 1).nKind, GEM_CROWN);
  EXPECT_EQ(field.CellAt(3, 7).nKind, GEM_CLOVER);
}

}  // namespace
