// Gems field rules. Sections: first field, hint search, runs, gravity.
#include "arcadion/gems/gems_board.h"

#include <climits>

namespace {

int32_t KindAt(const CellField& field, int32_t x, int32_t y) { return field.GetKind(x, y); }

bool StartsRun(const CellField& field, int32_t x, int32_t y) {
  const int32_t k = KindAt(field, x, y);
  return (KindAt(field, x + 1, y) == k && KindAt(field, x + 2, y) == k) ||
         (KindAt(field, x, y + 1) == k && KindAt(field, x, y + 2) == k);
}

// (a, b, c, d): the piece moves one cell and meets two of its kind at (x + a, y + b) and
// (x + c, y + d); read transposed for the vertical lines.
constexpr int32_t ARR_PATTERNS[8][4] = {
    {2, 0, 3, 0},     {-2, 0, -3, 0}, {1, -1, 2, -1},  {1, 1, 2, 1},
    {-1, -1, -2, -1}, {-1, 1, -2, 1}, {-1, -1, 1, -1}, {-1, 1, 1, 1},
};

bool CanMakeRun(const CellField& field, int32_t x, int32_t y, int32_t k) {
  for (const auto& p : ARR_PATTERNS) {
    if (KindAt(field, x + p[0], y + p[1]) == k && KindAt(field, x + p[2], y + p[3]) == k)
      return true;
    if (KindAt(field, x + p[1], y + p[0]) == k && KindAt(field, x + p[3], y + p[2]) == k)
      return true;
  }
  return false;
}

int32_t SpecialOf(int32_t nKind) {
  if (nKind == GEM_SEVEN) return GEM_JOKER;
  if (nKind == GEM_CLOVER || nKind == GEM_JOKER) return GEM_POT_EMPTY;
  return GEM_NONE;
}

}  // namespace

// ---- first field --------------------------------------------------------------------
void FillWithoutRuns(CellField& field, const GemSource& fnPiece) {
  for (int32_t y = 0; y < field.GetHeight(); ++y)
    for (int32_t x = 0; x < field.GetWidth(); ++x) field.CellAt(x, y).nKind = fnPiece();
  for (bool bChanged = true; bChanged;) {
    bChanged = false;
    for (int32_t y = 0; y < field.GetHeight(); ++y)
      for (int32_t x = 0; x < field.GetWidth(); ++x)
        if (StartsRun(field, x, y)) field.CellAt(x, y).nKind = fnPiece(), bChanged = true;
  }
}

// ---- hint search --------------------------------------------------------------------
bool FindHint(const CellField& field, CellPos& ptHint) {
  CellPos ptMovable = NO_CELL, ptJoker = NO_CELL, ptPot = NO_CELL;
  int32_t nMovableD2 = INT32_MAX, nJokerD2 = INT32_MAX, nPotRow = INT32_MAX;
  const int32_t cx = field.GetWidth() / 2, cy = field.GetHeight() / 2;
  for (int32_t y = 0; y < field.GetHeight(); ++y)
    for (int32_t x = 0; x < field.GetWidth(); ++x) {
      const int32_t k = KindAt(field, x, y);
      if (k == GEM_NONE) continue;
      const int32_t d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (k == GEM_JOKER && d2 < nJokerD2) nJokerD2 = d2, ptJoker = {x, y};
      if (k == GEM_POT_EMPTY && y < nPotRow) nPotRow = y, ptPot = {x, y};
      if (d2 < nMovableD2 && CanMakeRun(field, x, y, k)) nMovableD2 = d2, ptMovable = {x, y};
    }
  for (const CellPos& pt : {ptMovable, ptJoker, ptPot})
    if (IsCell(pt)) return ptHint = pt, true;
  return false;
}

// ---- runs ---------------------------------------------------------------------------
int32_t ScanRun(const CellField& field, int32_t nKind, CellPos start, CellPos step, GemFocus focus,
                GemMarks& mapMarks) {
  if (nKind == GEM_NONE) return 0;  // outside the field reads as none: the scan would not end
  int32_t n = 0;
  while (KindAt(field, start.x + n * step.x, start.y + n * step.y) == nKind) ++n;
  if (n < 3) return 0;
  const int32_t nSpecial = SpecialOf(nKind);
  CellPos ptSpecial{start.x + n * step.x / 2, start.y + n * step.y / 2};
  for (int32_t i = 0; i < n; ++i) {
    const CellPos pos{start.x + i * step.x, start.y + i * step.y};
    mapMarks[pos] = GemCoinOf(nKind);
    if (pos == focus.ptHover || pos == focus.ptSelected) ptSpecial = pos;
  }
  if (nSpecial != GEM_NONE) mapMarks[ptSpecial] = nSpecial;
  return 1;
}

// Every cell starts a scan, so the tail of a long run is scanned again: the special piece
// of a run of five ends where the last of these scans puts it, on the fourth cell.
int32_t FindRuns(const CellField& field, GemFocus focus, GemMarks& mapMarks) {
  mapMarks.clear();
  int32_t nRuns = 0;
  for (int32_t y = 0; y < field.GetHeight(); ++y)
    for (int32_t x = 0; x < field.GetWidth(); ++x) {
      const int32_t k = KindAt(field, x, y);
      if (k == GEM_NONE) continue;
      nRuns += ScanRun(field, k, {x, y}, {1, 0}, focus, mapMarks);
      nRuns += ScanRun(field, k, {x, y}, {0, 1}, focus, mapMarks);
    }
  return nRuns;
}

// ---- gravity ------------------------------------------------------------------------
void DropAndRefill(CellField& field, const GemSource& fnPiece, GemMoves& arrMoves) {
  const int32_t nHeight = field.GetHeight();
  for (int32_t x = 0; x < field.GetWidth(); ++x) {
    int32_t w = 0;
    for (int32_t y = 0; y < nHeight; ++y) {
      const int32_t k = field.CellAt(x, y).nKind;
      if (k == GEM_NONE) continue;
      if (w != y) {
        arrMoves.push_back({k, k, {x, y}, {x, w}});
        field.CellAt(x, w).nKind = k;
        field.CellAt(x, y).nKind = GEM_NONE;
      }
      ++w;
    }
    for (int32_t y = w; y < nHeight; ++y) {
      const int32_t k = fnPiece();
      field.CellAt(x, y).nKind = k;
      arrMoves.push_back({k, k, {x, y + nHeight - w}, {x, y}});
    }
  }
}
