// Sapper against plain implementations written for these tests: a recount of every
// neighbour count, a breadth-first flood, and random games played to their end.
#include <deque>
#include <random>

#include "solvane/sapper/sapper_fixture.h"

namespace {

// Must equal the default board size, since cell indices here are y * N + x.
constexpr int32_t N = 16;

// Looks outward from one cell, whereas the game adds to the neighbours of each mine, so the same
// slip is unlikely in both. The cell itself is left out.
int32_t RecountMines(SapperBoard& b, int32_t x, int32_t y) {
  int32_t n = 0;
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const int32_t nx = x + dx, ny = y + dy;
      if ((dx || dy) && nx >= 0 && ny >= 0 && nx < N && ny < N)
        n += b.Cell(ny * N + nx)->HasAll(SAPPER_MINE);
    }
  return n;
}

// The cells a flood from the start opens: zero cells spread to all eight neighbours.
std::vector<bool> PlainFlood(SapperBoard& b, int32_t nStart) {
  std::vector<bool> arrOpen(N * N, false);
  std::deque<int32_t> queue{nStart};
  // Cells are marked when queued, not when taken out, so each enters the queue once.
  arrOpen[nStart] = true;
  while (!queue.empty()) {
    const int32_t n = queue.front();
    queue.pop_front();
    const int32_t x = n % N, y = n / N;
    // A numbered cell is open but does not spread. No mine can be reached, because only cells
    // without neighbouring mines spread.
    if (RecountMines(b, x, y) != 0) continue;
    for (int32_t dy = -1; dy <= 1; ++dy)
      for (int32_t dx = -1; dx <= 1; ++dx) {
        const int32_t nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= N || ny >= N || arrOpen[ny * N + nx]) continue;
        arrOpen[ny * N + nx] = true;
        queue.push_back(ny * N + nx);
      }
  }
  return arrOpen;
}

TEST(SapperOracle, CountsAndTheFirstFloodAgreeWithARecountAndABreadthFirstSearch) {
  std::mt19937 rng(31);
  for (int32_t nBoard = 0; nBoard < 10000; ++nBoard) {
    SapperBoard b;
    b.m_Host.m_nState = static_cast<uint32_t>(rng());
    const int32_t nStart = static_cast<int32_t>(rng() % (N * N));
    // As a primary first click it gets the safe block, so the start has count zero and a flood
    // follows on every board.
    b.Click(nStart, 1);
    ASSERT_EQ(b.Count(SAPPER_MINE), 40);
    for (int32_t i = 0; i < N * N; ++i) {
      const int32_t nExpected = b.Cell(i)->HasAll(SAPPER_MINE) ? 0 : RecountMines(b, i % N, i / N);
      ASSERT_EQ(b.CountOf(i), nExpected) << nBoard << " cell " << i;
    }
    // One primary click cannot finish the game, as 40 mines still lack flags, so the comparison
    // below rests on the two floods.
    const std::vector<bool> arrOpen = PlainFlood(b, nStart);
    for (int32_t i = 0; i < N * N; ++i)
      ASSERT_EQ(!b.Cell(i)->HasAll(SAPPER_COVERED), arrOpen[i] && !b.m_Game.IsFinished())
          << nBoard << " cell " << i;
  }
}

// Checks what must hold after every click: no unknown bits, no count above eight, and flags only
// on covered cells while the game runs. A failed ASSERT leaves this function only, not the calling
// test.
void CheckCells(SapperBoard& b) {
  const uint32_t ALL = SAPPER_COVERED | SAPPER_MINE | SAPPER_FLAG | SAPPER_FLAG_RIGHT |
                       SAPPER_FLAG_WRONG | SAPPER_EXPLODED | SAPPER_COUNT_MASK;
  for (int32_t i = 0; i < N * N; ++i) {
    const BoardCell* p = b.Cell(i);
    ASSERT_EQ(p->GetFlags() & ~ALL, 0u) << i;
    ASSERT_LE(p->GetMasked(SAPPER_COUNT_MASK) >> SAPPER_COUNT_SHIFT, 8u) << i;
    if (!b.m_Game.IsFinished()) {
      ASSERT_TRUE(p->HasNone(SAPPER_FLAG) || p->HasAll(SAPPER_COVERED)) << i;
    }
  }
}

TEST(SapperOracle, RandomGamesEndAndScoreOnlyByTheRules) {
  std::mt19937 rng(8);
  int32_t nWon = 0;
  for (int32_t nGame = 0; nGame < 1000; ++nGame) {
    SapperBoard b;
    b.m_Host.m_nState = static_cast<uint32_t>(nGame) * 40503u + 1u;
    int32_t nClicks = 0;
    while (!b.m_Game.IsFinished()) {
      // The counter also rises on rounds skipped by the continue below, so the limit stops a game
      // that only picks flagged mines.
      ASSERT_LT(nClicks++, 5000) << "game " << nGame << " does not end";
      std::vector<int32_t> arrCovered;
      for (int32_t i = 0; i < N * N; ++i)
        if (b.Cell(i)->HasAll(SAPPER_COVERED)) arrCovered.push_back(i);
      // Mines stay covered until the end, so a running game has at least 40 cells to pick from.
      ASSERT_FALSE(arrCovered.empty());
      const int32_t nCell = arrCovered[rng() % arrCovered.size()];
      // Mostly openings and a flag now and then; every other game flags the mines it
      // picks and leaves their flags alone, so that it can win.
      const bool bFlagged = b.Cell(nCell)->HasAll(SAPPER_FLAG);
      int32_t nButton = rng() % 5 == 0 ? 2 : 1;
      // Reading the mine flag is how odd games avoid explosions once the mines are laid. Flags on
      // safe cells are not protected, so a later secondary click can lift them and leave the win
      // open.
      if (nGame % 2 && b.m_Game.AreMinesPlaced() && b.Cell(nCell)->HasAll(SAPPER_MINE)) {
        if (bFlagged) continue;
        nButton = 2;
      }
      // Taken before the click, so that the size shows whether the click added one entry or none.
      const size_t nScores = b.m_Host.m_arrScores.size();
      b.Click(nCell, nButton);
      const std::vector<int32_t>& arr = b.m_Host.m_arrScores;
      if (nButton == 2) {
        ASSERT_EQ(arr.size(), nScores + 1);
        ASSERT_EQ(arr.back(), bFlagged ? -15 : 10);
      } else if (bFlagged) {
        ASSERT_EQ(arr.size(), nScores);
      } else if (b.Cell(nCell)->HasAll(SAPPER_EXPLODED)) {
        ASSERT_EQ(arr.size(), nScores) << "no points for an explosion";
      } else {
        ASSERT_EQ(arr.size(), nScores + 1);
        ASSERT_EQ(arr.back(), 3);
      }
      CheckCells(b);
    }
    // Only a win yields 4000: it takes 40 right flags and no wrong one, and an exploded mine
    // cannot be flagged.
    nWon += b.m_Game.GetSolvingBonus() == 4000;
    EXPECT_EQ(b.m_Host.m_arrWindows, (std::vector<int32_t>{WND_PRESS_ANY_KEY}));
  }
  EXPECT_GT(nWon, 10) << "some games were won, so the win was exercised";
}

}  // namespace
