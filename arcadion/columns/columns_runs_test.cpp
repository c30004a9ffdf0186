// Run finding of Columns: hand-made cases, then every cell checked against an independent
// rule ("the cell lies on a line of three equal cubes") on random wells.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "arcadion/columns/columns_game.h"

namespace {

// The cells serve as both input and expected set, so a case must either consist wholly of run
// cells or expect 0.
struct RunCase {
  const char* szName;
  std::vector<CellPos> arrCells;  // all of colour 2
  size_t nExpected;
};

TEST(ColumnsRuns, RunsOfEveryLengthAndDirectionAreOneSetWithSharedCellsOnce) {
  // The crossing shapes hold two runs of three that share one cell, so they expect 3 + 3 - 1 = 5.
  const RunCase ARR_CASES[] = {
      {"two in a row are no run", {{1, 14}, {2, 14}}, 0},
      {"row of three", {{1, 14}, {2, 14}, {3, 14}}, 3},
      {"row of four", {{1, 14}, {2, 14}, {3, 14}, {4, 14}}, 4},
      {"column of five", {{3, 10}, {3, 11}, {3, 12}, {3, 13}, {3, 14}}, 5},
      {"falling diagonal of four", {{1, 10}, {2, 11}, {3, 12}, {4, 13}}, 4},
      {"rising diagonal of five", {{7, 10}, {6, 11}, {5, 12}, {4, 13}, {3, 14}}, 5},
      {"cross shares its centre", {{2, 13}, {3, 13}, {4, 13}, {3, 12}, {3, 14}}, 5},
      {"L shares its corner", {{1, 14}, {2, 14}, {3, 14}, {1, 13}, {1, 12}}, 5},
      {"X of two diagonals", {{1, 12}, {2, 13}, {3, 14}, {3, 12}, {1, 14}}, 5},
      {"gap breaks the row", {{1, 14}, {2, 14}, {4, 14}, {5, 14}}, 0},
  };
  for (const RunCase& c : ARR_CASES) {
    CellField field = CellField::Walled(ColumnsGame::FIELD_COLUMNS, ColumnsGame::FIELD_ROWS);
    for (const CellPos& pos : c.arrCells) field.CellAt(pos).nValue = 2;
    // A lone cube of another colour, clear of all the cases, must never appear in the result.
    field.CellAt(5, 5).nValue = 3;
    const std::set<CellPos> setRuns = ColumnsGame::FindRuns(field);
    EXPECT_EQ(setRuns.size(), c.nExpected) << c.szName;
    if (c.nExpected) {
      EXPECT_EQ(setRuns, std::set<CellPos>(c.arrCells.begin(), c.arrCells.end())) << c.szName;
    }
  }
}

// Counts equal cubes on both sides of the cell along each line.
bool OnALineOfThree(const CellField& field, int32_t x, int32_t y) {
  const int32_t v = field.CellAt(x, y).nValue;
  // The walls hold equal values side by side and would otherwise count as long runs.
  if (v == CELL_EMPTY || v == CELL_WALL) return false;
  static constexpr CellPos ARR_LINES[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (const CellPos& d : ARR_LINES) {
    // The cell counts itself, then equal neighbours both ways. The middle of a row of three finds
    // one on each side and reaches 3, where a forward count from it would stop at 2.
    int32_t n = 1;
    for (int32_t s : {1, -1})
      for (int32_t k = 1; field.Contains(x + s * k * d.x, y + s * k * d.y) &&
                          field.CellAt(x + s * k * d.x, y + s * k * d.y).nValue == v;
           ++k)
        ++n;
    if (n >= 3) return true;
  }
  return false;
}

TEST(ColumnsRuns, FindRunsAgreesWithTheLineRuleOnRandomWells) {
  uint32_t nState = 7;
  auto Next = [&nState] { return nState = nState * 1103515245u + 12345u, nState >> 8; };
  int32_t nCellsInRuns = 0;
  for (int nField = 0; nField < 3000; ++nField) {
    CellField field = CellField::Walled(ColumnsGame::FIELD_COLUMNS, ColumnsGame::FIELD_ROWS);
    // Two to five colours: few colours give crowded, crossing runs, more give sparse ones.
    const uint32_t nColours = 2 + Next() % 4;
    // Only the playable columns are filled, which leaves the walls in place. The remainder can be
    // 0, so wells have holes and floating cubes, and run finding must not depend on settled cubes.
    for (int32_t y = 0; y < ColumnsGame::FIELD_ROWS; ++y)
      for (int32_t x = 1; x <= ColumnsGame::FIELD_COLUMNS; ++x)
        field.CellAt(x, y).nValue = Next() % (nColours + 1);
    std::set<CellPos> setExpected;
    for (int32_t y = 0; y < field.GetHeight(); ++y)
      for (int32_t x = 0; x < field.GetWidth(); ++x)
        if (OnALineOfThree(field, x, y)) setExpected.insert({x, y});
    // Comparing whole sets catches both missed cells and cells added wrongly.
    ASSERT_EQ(ColumnsGame::FindRuns(field), setExpected) << "field " << nField;
    nCellsInRuns += static_cast<int32_t>(setExpected.size());
  }
  // Guards against wells so empty that both rules would agree on nothing.
  EXPECT_GT(nCellsInRuns, 10000) << "the wells held many runs";
}

}  // namespace
