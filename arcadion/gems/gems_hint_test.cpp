// The hint search: which move it shows, and, on many random fields at rest, that it finds
// a move exactly when trying every swap, Joker and pot finds one.
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "arcadion/gems/gems_board.h"
#include "arcadion/gems/gems_fixture.h"

namespace {

struct HintCase {
  const char* szName;
  std::vector<std::pair<CellPos, int32_t>> arrPieces;
  bool bFound;
  CellPos ptHint;
};

TEST(GemsHint, TheHintPrefersAMovablePieceThenAJokerThenTheLowestPot) {
  const HintCase ARR_CASES[] = {
      {"nothing to move", {}, false, {1, 1}},
      {"the lowest pot",
       {{{2, 5}, GEM_POT_EMPTY}, {{7, 3}, GEM_POT_EMPTY}, {{0, 3}, GEM_POT_EMPTY}},
       true,
       {0, 3}},
      {"a Joker before a pot", {{{2, 0}, GEM_POT_EMPTY}, {{9, 7}, GEM_JOKER}}, true, {9, 7}},
      {"the Joker nearest the centre", {{{9, 7}, GEM_JOKER}, {{4, 3}, GEM_JOKER}}, true, {4, 3}},
      {"a movable piece before a Joker",
       {{{4, 4}, GEM_JOKER}, {{0, 0}, GEM_CROWN}, {{1, 1}, GEM_CROWN}, {{2, 0}, GEM_CROWN}},
       true,
       {1, 1}},
      {"the movable piece nearest the centre",
       {{{0, 0}, GEM_CROWN},
        {{1, 1}, GEM_CROWN},
        {{2, 0}, GEM_CROWN},
        {{5, 5}, GEM_SEVEN},
        {{5, 6}, GEM_SEVEN},
        {{4, 4}, GEM_SEVEN}},
       true,
       {4, 4}},
  };
  for (const HintCase& c : ARR_CASES) {
    CellField field(GEMS_WIDTH, GEMS_HEIGHT);
    FillWithoutMoves(field);
    for (const auto& [pos, nKind] : c.arrPieces) field.CellAt(pos).nKind = nKind;
    CellPos ptHint{1, 1};
    EXPECT_EQ(FindHint(field, ptHint), c.bFound) << c.szName;
    EXPECT_EQ(ptHint, c.ptHint) << c.szName;
  }
}

// The oracle knows nothing of patterns: it moves a piece onto each neighbour (swapping) and
// looks for three in a line through the piece's new cell. It keeps its own copy of the
// kinds with a border of empty cells, as plain arrays, so that 100,000 fields stay quick.
class Oracle {
 public:
  explicit Oracle(const CellField& field) {
    for (auto& row : m_arrKinds)
      for (int32_t& k : row) k = GEM_NONE;
    for (int32_t y = 0; y < GEMS_HEIGHT; ++y)
      for (int32_t x = 0; x < GEMS_WIDTH; ++x)
        m_arrKinds[y + PAD][x + PAD] = field.CellAt(x, y).nKind;
  }
  bool CanMove(int32_t x, int32_t y) {
    static constexpr int32_t ARR_STEPS[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : ARR_STEPS) {
      const int32_t tx = x + d[0], ty = y + d[1];
      if (tx < 0 || tx >= GEMS_WIDTH || ty < 0 || ty >= GEMS_HEIGHT) continue;
      std::swap(Kind(x, y), Kind(tx, ty));
      const bool bRun = OnLineOfThree(tx, ty);
      std::swap(Kind(x, y), Kind(tx, ty));
      if (bRun) return true;
    }
    return false;
  }
  bool HasRun() {
    for (int32_t y = 0; y < GEMS_HEIGHT; ++y)
      for (int32_t x = 0; x < GEMS_WIDTH; ++x)
        if (Kind(x, y) != GEM_NONE && OnLineOfThree(x, y)) return true;
    return false;
  }

 private:
  static constexpr int32_t PAD = 3;
  int32_t& Kind(int32_t x, int32_t y) { return m_arrKinds[y + PAD][x + PAD]; }
  bool OnLineOfThree(int32_t x, int32_t y) {
    const int32_t k = Kind(x, y);
    const int32_t nRow = 1 + (Kind(x - 1, y) == k) * (1 + (Kind(x - 2, y) == k)) +
                         (Kind(x + 1, y) == k) * (1 + (Kind(x + 2, y) == k));
    const int32_t nColumn = 1 + (Kind(x, y - 1) == k) * (1 + (Kind(x, y - 2) == k)) +
                            (Kind(x, y + 1) == k) * (1 + (Kind(x, y + 2) == k));
    return nRow >= 3 || nColumn >= 3;
  }
  int32_t m_arrKinds[GEMS_HEIGHT + 2 * PAD][GEMS_WIDTH + 2 * PAD];
};

int32_t CentreDistance(int32_t x, int32_t y) { return (x - 5) * (x - 5) + (y - 4) * (y - 4); }

struct FieldMaker {
  uint32_t Next() { return m_nState = m_nState * 1103515245u + 12345u, m_nState >> 8; }
  int32_t Special() { return Next() % 2 ? GEM_JOKER : GEM_POT_EMPTY; }

  // Half the fields are random and made run-free by the game's own filler; the other half
  // are a pattern without moves (stripes of four to eight kinds, either way round) with a
  // few pieces changed, so that fields without a move come up often too.
  CellField Make() {
    CellField field(GEMS_WIDTH, GEMS_HEIGHT);
    if (Next() % 2) {
      const uint32_t nKinds = 4 + Next() % 5;
      const bool bSpecials = Next() % 4 == 0;
      FillWithoutRuns(field, [&] {
        return bSpecials && Next() % 50 == 0 ? Special() : int32_t(Next() % nKinds);
      });
      return field;
    }
    const int32_t m = 4 + Next() % 5, nShift = Next() % 8;
    const bool bTurned = Next() % 2;
    for (int32_t y = 0; y < GEMS_HEIGHT; ++y)
      for (int32_t x = 0; x < GEMS_WIDTH; ++x)
        field.CellAt(x, y).nKind = ((bTurned ? 2 * x + y : x + 2 * y) + nShift) % m;
    for (uint32_t n = Next() % 5; n > 0; --n) {
      CellPos pos{int32_t(Next() % GEMS_WIDTH), int32_t(Next() % GEMS_HEIGHT)};
      field.CellAt(pos).nKind = Next() % 20 == 0 ? Special() : int32_t(Next() % NUM_RANDOM_GEMS);
    }
    return Oracle(field).HasRun() ? Make() : field;
  }
  uint32_t m_nState = 26;
};

TEST(GemsHint, FindHintFindsAMoveExactlyWhenSomeSwapJokerOrPotExists) {
  FieldMaker maker;
  int nWithMove = 0, nWithout = 0;
  for (int nField = 0; nField < 100000; ++nField) {
    const CellField field = maker.Make();
    Oracle oracle(field);
    int32_t nBestX = -1, nBestY = -1, nBestD2 = INT32_MAX;
    bool bSpecial = false;
    for (int32_t y = 0; y < GEMS_HEIGHT; ++y)
      for (int32_t x = 0; x < GEMS_WIDTH; ++x) {
        const int32_t k = field.CellAt(x, y).nKind;
        bSpecial |= k == GEM_JOKER || k == GEM_POT_EMPTY;
        if (CentreDistance(x, y) < nBestD2 && oracle.CanMove(x, y))
          nBestX = x, nBestY = y, nBestD2 = CentreDistance(x, y);
      }
    CellPos ptHint = NO_CELL;
    const bool bFound = FindHint(field, ptHint);
    ASSERT_EQ(bFound, nBestX >= 0 || bSpecial) << "field " << nField;
    if (nBestX >= 0) {
      ASSERT_EQ(ptHint, (CellPos{nBestX, nBestY})) << "field " << nField;
    }
    (bFound ? nWithMove : nWithout)++;
  }
  EXPECT_GT(nWithout, 10000) << "fields without a move were tried";
  EXPECT_GT(nWithMove, 10000);
}

}  // namespace
