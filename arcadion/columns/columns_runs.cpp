// Run finding of Columns: straight runs of three or more equal colours in four directions.
#include <set>

#include "arcadion/columns/columns_game.h"

// Each filled cell counts forwards in four directions, so a run of five is found from its
// first three cells and every cell still lands in the set once.
std::set<CellPos> ColumnsGame::FindRuns(const CellField& field) {
  static constexpr CellPos ARR_DIRECTIONS[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}};
  std::set<CellPos> setRuns;
  for (int32_t y = 0; y < field.GetHeight(); ++y)
    for (int32_t x = 0; x < field.GetWidth(); ++x) {
      const int32_t v = field.CellAt(x, y).nValue;
      if (v == CELL_EMPTY || v == CELL_WALL) continue;
      for (const CellPos& d : ARR_DIRECTIONS) {
        int32_t n = 1;
        while (field.Contains(x + n * d.x, y + n * d.y) &&
               field.CellAt(x + n * d.x, y + n * d.y).nValue == v)
          ++n;
        if (n < 3) continue;
        for (int32_t i = 0; i < n; ++i) setRuns.insert({x + i * d.x, y + i * d.y});
      }
    }
  return setRuns;
}
