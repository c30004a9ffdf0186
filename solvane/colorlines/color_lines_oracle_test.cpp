// ColorLines against plain implementations written for these tests: a breadth-first search
// for paths, a scan of every line for runs, and random games played to their end.
#include <algorithm>
#include <deque>
#include <random>
#include <set>

#include "solvane/colorlines/color_lines_fixture.h"

namespace {

// The side of the board; cell {x, y} has index y * N + x, so {2, 1} is 11.
constexpr int32_t N = 9;

// One draw decides the content and the next the colour: below nPercent a ball, in the five points
// above it a preview, otherwise empty. The colour is drawn for empty cells too, so each cell uses
// two draws whatever it becomes. Old flags are cleared first because empty cells are not assigned.
void FillRandomly(ColorLinesBoard& b, std::mt19937& rng, int32_t nPercent, uint32_t nColors) {
  for (int32_t i = 0; i < N * N; ++i) {
    BoardCell* p = b.m_Game.GetBoard()->GetCellAt(i);
    p->ResetFlags();
    const int32_t r = static_cast<int32_t>(rng() % 100);
    const uint32_t c = rng() % nColors + 1;
    if (r < nPercent)
      p->AssignFlags(c | LINES_BALL);
    else if (r < nPercent + 5)
      p->AssignFlags(c | LINES_NEXT);
  }
}

// Previews count as free here, as they do for moves. The position is not checked, so callers test
// the bounds first.
bool HasBall(ColorLinesBoard& b, int32_t x, int32_t y) {
  return b.m_Game.GetBoard()->GetCell({x, y})->HasAll(LINES_BALL);
}

// Steps from the source to every cell through cells without a ball; -1 where unreachable.
std::vector<int32_t> PlainDistances(ColorLinesBoard& b, CellPos from) {
  std::vector<int32_t> arr(N * N, -1);
  std::deque<CellPos> queue{from};
  // The source gets its distance without the ball test, since it holds the very ball that is to
  // move.
  arr[from.y * N + from.x] = 0;
  while (!queue.empty()) {
    const CellPos p = queue.front();
    queue.pop_front();
    for (CellPos d : {CellPos{1, 0}, CellPos{-1, 0}, CellPos{0, 1}, CellPos{0, -1}}) {
      const CellPos q{p.x + d.x, p.y + d.y};
      if (q.x < 0 || q.y < 0 || q.x >= N || q.y >= N || HasBall(b, q.x, q.y)) continue;
      // The queue hands out cells in order of distance, so the first value written is the shortest
      // and must not be overwritten.
      if (arr[q.y * N + q.x] >= 0) continue;
      arr[q.y * N + q.x] = arr[p.y * N + p.x] + 1;
      queue.push_back(q);
    }
  }
  return arr;
}

TEST(ColorLinesOracle, PathsAreShortestFreePathsWhereverTheSearchFindsOne) {
  std::mt19937 rng(2024);
  int32_t nFound = 0;
  for (int32_t nBoard = 0; nBoard < 10000; ++nBoard) {
    ColorLinesBoard b;
    // Between 20 and 69 percent balls, a spread that yields open boards as well as walled-in
    // sources.
    FillRandomly(b, rng, 20 + static_cast<int32_t>(rng() % 50), 5);
    std::vector<int32_t> arrBalls, arrFree;
    for (int32_t i = 0; i < N * N; ++i)
      (b.m_Game.GetBoard()->GetCellAt(i)->HasAll(LINES_BALL) ? arrBalls : arrFree).push_back(i);
    if (arrBalls.empty() || arrFree.empty()) continue;
    const BoardCell* pFrom = b.m_Game.GetBoard()->GetCellAt(arrBalls[rng() % arrBalls.size()]);
    const BoardCell* pTo = b.m_Game.GetBoard()->GetCellAt(arrFree[rng() % arrFree.size()]);
    const std::vector<int32_t> arrDist = PlainDistances(b, pFrom->GetPos());
    const bool bFound = b.m_Game.FindPath(*pFrom, *pTo);
    const int32_t nDist = arrDist[pTo->GetIndex()];
    ASSERT_EQ(bFound, nDist >= 0) << nBoard;
    const std::vector<int32_t> arrPath = b.m_Game.GetPath();
    if (!bFound) {
      EXPECT_TRUE(arrPath.empty());
      continue;
    }
    ++nFound;
    // The path includes both ends, so it has one cell more than it has steps. Comparing lengths
    // rather than cells accepts any of several equally short paths.
    ASSERT_EQ(static_cast<int32_t>(arrPath.size()), nDist + 1) << nBoard;
    EXPECT_EQ(arrPath.front(), pFrom->GetIndex());
    EXPECT_EQ(arrPath.back(), pTo->GetIndex());
    for (size_t i = 1; i < arrPath.size(); ++i) {
      const int32_t a = arrPath[i - 1], c = arrPath[i];
      // Columns and rows are compared separately because an index difference of 1 can wrap round
      // an edge: 8 and 9 are {8, 0} and {0, 1}, which gives 8 + 1 = 9 here. The loop starts at the
      // second cell, as the first holds the moving ball.
      EXPECT_EQ(std::abs(a % N - c % N) + std::abs(a / N - c / N), 1) << nBoard;
      EXPECT_FALSE(b.m_Game.GetBoard()->GetCellAt(c)->HasAll(LINES_BALL)) << nBoard;
    }
  }
  EXPECT_GT(nFound, 3000);  // both answers were really exercised
}

// Every maximal straight run of five or more, each as a sorted set of indices.
std::multiset<std::vector<int32_t>> PlainRuns(ColorLinesBoard& b) {
  // A multiset keeps duplicates, so a run that FindLines reported twice would not compare equal.
  std::multiset<std::vector<int32_t>> runs;
  // Colour 0 stands for off the board, empty or preview. Real colours start at 1, so it ends any
  // run, and the scan below needs no bounds checks of its own.
  auto colour = [&](int32_t x, int32_t y) -> uint32_t {
    if (x < 0 || y < 0 || x >= N || y >= N || !HasBall(b, x, y)) return 0;
    return b.m_Game.GetBoard()->GetCell({x, y})->GetMasked(LINES_COLOR_MASK);
  };
  // One direction of each opposite pair is enough; adding {-1, 0} would list every row run a
  // second time.
  for (CellPos d : {CellPos{1, 0}, CellPos{0, 1}, CellPos{1, 1}, CellPos{-1, 1}})
    for (int32_t y = 0; y < N; ++y)
      for (int32_t x = 0; x < N; ++x) {
        const uint32_t c = colour(x, y);
        if (c == 0 || colour(x - d.x, y - d.y) == c) continue;  // not where a run starts
        std::vector<int32_t> run;
        for (int32_t k = 0; colour(x + k * d.x, y + k * d.y) == c; ++k)
          run.push_back((y + k * d.y) * N + x + k * d.x);
        std::sort(run.begin(), run.end());
        if (run.size() >= 5) runs.insert(run);
      }
  return runs;
}

TEST(ColorLinesOracle, RunsAreExactlyTheMaximalLinesOfFiveOrMore) {
  std::mt19937 rng(77);
  int32_t nWithRuns = 0;
  for (int32_t nBoard = 0; nBoard < 10000; ++nBoard) {
    ColorLinesBoard b;
    // Dense boards of one to three colours make runs of five frequent, and often crossing.
    FillRandomly(b, rng, 60 + static_cast<int32_t>(rng() % 40), 1 + rng() % 3);
    std::vector<std::vector<int32_t>> arrLines;
    const bool bAny = b.m_Game.FindLines(arrLines);
    std::multiset<std::vector<int32_t>> found;
    for (std::vector<int32_t> line : arrLines) {
      // GrowRun appends balls at either end as it meets them, so the order within a line is not
      // positional and both sides are sorted before comparing.
      std::sort(line.begin(), line.end());
      found.insert(line);
    }
    ASSERT_EQ(found, PlainRuns(b)) << nBoard;
    EXPECT_EQ(bAny, !found.empty());
    nWithRuns += bAny;
  }
  EXPECT_GT(nWithRuns, 3000);
}

// What a move should score, worked out before the move is completed.
int32_t ExpectedPoints(ColorLinesBoard& b) {
  std::vector<std::vector<int32_t>> arrLines;
  // AfterMove counts the move before it scores, hence the one added here. This must be called
  // before AfterMove, which takes the balls of a run off the board or reveals new ones; a run
  // completed by revealed previews is not part of this move's points.
  const int32_t nMoves = b.m_Game.GetMoves() + 1;
  // Level L begins at move 20 + 20 * ((L + 1)(L + 2) / 2 - 3): 20, 80, 160, 260 ...
  int32_t nLevel = 0;
  while (20 + 20 * ((nLevel + 2) * (nLevel + 3) / 2 - 3) <= nMoves) ++nLevel;
  if (!b.m_Game.FindLines(arrLines)) return nLevel + 1;
  // The colour count is level + 5, at most 10, and the factor is that less 4, times 10: 10 at
  // level 0, 60 from level 5 on.
  const int32_t nFactor = (std::min(nLevel + 5, 10) - 4) * 10;
  int32_t nPoints = 0;
  for (size_t i = 0; i < arrLines.size(); ++i)
    nPoints += (static_cast<int32_t>(arrLines[i].size() + i) - 4) * nFactor;
  return nPoints;
}

void CheckCells(ColorLinesBoard& b) {
  const uint32_t ALL =
      LINES_COLOR_MASK | LINES_BALL | LINES_NEXT | LINES_SELECTED | LINES_ANIMATION_MASK;
  for (int32_t i = 0; i < N * N; ++i) {
    const BoardCell* p = b.m_Game.GetBoard()->GetCellAt(i);
    ASSERT_EQ(p->GetFlags() & ~ALL, 0u) << i;
    ASSERT_FALSE(p->HasAll(LINES_BALL | LINES_NEXT)) << i;
    ASSERT_LE(p->GetMasked(LINES_COLOR_MASK), 10u) << i;
    // A ball being removed has lost its ball bit, so a colour is demanded only of balls and
    // previews.
    if (p->HasAll(LINES_BALL) || p->HasAll(LINES_NEXT)) {
      ASSERT_GE(p->GetMasked(LINES_COLOR_MASK), 1u) << i;
    }
  }
}

TEST(ColorLinesOracle, RandomGamesEndAndScoreOnlyByTheRules) {
  std::mt19937 rng(5);
  int64_t nMovesAll = 0;
  for (int32_t nGame = 0; nGame < 1000; ++nGame) {
    ColorLinesBoard b;
    // The product wraps at 32 bits, but an odd multiplier keeps the states of different games
    // different.
    b.m_Host.m_nState = static_cast<uint32_t>(nGame) * 2654435761u;
    b.m_Game.NewGame();
    int32_t nMoves = 0;
    while (!b.m_Game.IsFinished()) {
      ASSERT_LT(nMoves, 5000) << "game " << nGame << " does not end";
      b.FinishAnimations();
      std::vector<int32_t> arrBalls, arrFree;
      for (int32_t i = 0; i < N * N; ++i)
        (b.m_Game.GetBoard()->GetCellAt(i)->HasAll(LINES_BALL) ? arrBalls : arrFree).push_back(i);
      // The random picks below take a remainder by these sizes, so neither list may be empty.
      ASSERT_FALSE(arrBalls.empty());
      ASSERT_FALSE(arrFree.empty());
      // Random tries first; a neighbouring free cell always gives a move.
      int32_t nFrom = -1, nTo = -1;
      for (int32_t nTry = 0; nTry < 20 && nTo < 0; ++nTry) {
        const int32_t a = arrBalls[rng() % arrBalls.size()], c = arrFree[rng() % arrFree.size()];
        // A distance above 0 means reachable; a walled-off cell gives -1.
        if (PlainDistances(b, b.m_Game.GetBoard()->GetCellAt(a)->GetPos())[c] > 0)
          nFrom = a, nTo = c;
      }
      // After 20 failed tries every free cell is tested against the balls. With at least one ball
      // and one free cell on the board, some ball borders a free cell, so this finds a move.
      for (size_t k = 0; nTo < 0 && k < arrFree.size(); ++k)
        for (int32_t a : arrBalls)
          if (PlainDistances(b, b.m_Game.GetBoard()->GetCellAt(a)->GetPos())[arrFree[k]] > 0) {
            nFrom = a, nTo = arrFree[k];
            break;
          }
      ASSERT_GE(nTo, 0) << "no move on a board with room";
      b.m_Game.OnCellClick(b.m_Game.GetBoard()->GetCellAt(nFrom)->GetPos(), 1);
      b.m_Game.OnCellClick(b.m_Game.GetBoard()->GetCellAt(nTo)->GetPos(), 1);
      ASSERT_TRUE(b.m_Game.GetBoard()->GetCellAt(nTo)->HasAll(LINES_BALL | LINES_MOVING));
      b.FinishAnimations();
      const int32_t nExpected = ExpectedPoints(b);
      const size_t nScores = b.m_Host.m_arrScores.size();
      b.m_Game.AfterMove();
      // Exactly one score is reported per move, with or without a run.
      ASSERT_EQ(b.m_Host.m_arrScores.size(), nScores + 1);
      ASSERT_EQ(b.m_Host.m_arrScores.back(), nExpected) << "game " << nGame << " move " << nMoves;
      CheckCells(b);
      ++nMoves;
    }
    EXPECT_EQ(b.m_Host.m_arrGameOvers, (std::vector<uint32_t>{0}));
    nMovesAll += nMoves;
  }
  EXPECT_GT(nMovesAll, 1000 * 20);
}

}  // namespace
