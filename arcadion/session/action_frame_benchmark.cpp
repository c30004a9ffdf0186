// One frame step of each action game with a full field, on a fixed clock: the rules' share
// of a frame. Columns and Gems also time the heaviest steps a frame can hold (the run
// search of a matching step, a swap that collects its runs and refills).
#include <benchmark/benchmark.h>

#include "arcadion/action/fake_action_host.h"
#include "arcadion/blocks/blocks_game.h"
#include "arcadion/columns/columns_game.h"
#include "arcadion/gems/gems_game.h"

namespace {

// Every row but the top four filled, one hole per row so that none is full.
void FillWell(CellField& field, int32_t nColours) {
  for (int32_t y = 4; y < field.GetHeight() - 1; ++y)
    for (int32_t x = 1; x < field.GetWidth() - 1; ++x)
      field.CellAt(x, y).nValue =
          x == 1 + y % (field.GetWidth() - 2) ? 0 : 1 + (x + 2 * y) % nColours;
}

void BM_BlocksFrameFullField(benchmark::State& state) {
  FakeActionHost host;
  host.m_arrRandom = {0, 2, 5, 6};
  BlocksGame game(host, nullptr);
  game.Init();
  for (int i = 0; i < 4; ++i) host.m_dwNow += 2000, game.Update(0.016f);
  FillWell(game.GetField(), 7);
  for (auto _ : state) game.Update(0.016f);
  benchmark::DoNotOptimize(game.GetGhost());
}
BENCHMARK(BM_BlocksFrameFullField);

ColumnsGame& StartColumns(FakeActionHost& host, ColumnsGame& game) {
  host.m_arrRandom = {0, 1, 2};
  game.Init();
  game.Update(0.016f);
  host.m_dwNow += 2000;
  game.Update(0.016f);
  FillWell(game.GetField(), 4);  // stripes of four colours make no run
  return game;
}

void BM_ColumnsFrameFullField(benchmark::State& state) {
  FakeActionHost host;
  ColumnsGame game(host, nullptr);
  StartColumns(host, game);
  for (auto _ : state) game.Update(0.016f);
  benchmark::DoNotOptimize(game.GetY());
}
BENCHMARK(BM_ColumnsFrameFullField);

void BM_ColumnsFindRunsFullField(benchmark::State& state) {
  FakeActionHost host;
  ColumnsGame game(host, nullptr);
  StartColumns(host, game);
  for (auto _ : state) benchmark::DoNotOptimize(ColumnsGame::FindRuns(game.GetField()));
}
BENCHMARK(BM_ColumnsFindRunsFullField);

void BM_GemsFrameAtRest(benchmark::State& state) {
  FakeActionHost host;
  uint32_t nSeed = 1;
  host.m_fnRandom = [&nSeed] {
    return static_cast<int32_t>((nSeed = nSeed * 214013u + 2531011u) >> 16 & 0x7FFF);
  };
  GemsGame game(host, nullptr);
  game.Init();
  for (auto _ : state) game.Update(0.0f);
  benchmark::DoNotOptimize(game.GetTally().GetProgress());
}
BENCHMARK(BM_GemsFrameAtRest);

// A swap that collects a run of three, queues its coins, removal and refill, then the
// cascade check of the frame that follows; a fresh game (not timed) for each.
void BM_GemsSwapCollectAndCheck(benchmark::State& state) {
  FakeActionHost host;
  uint32_t nSeed = 1;
  host.m_fnRandom = [&nSeed] {
    return static_cast<int32_t>((nSeed = nSeed * 214013u + 2531011u) >> 16 & 0x7FFF);
  };
  for (auto _ : state) {
    state.PauseTiming();
    GemsGame game(host, nullptr);
    game.Init();
    for (int32_t y = 0; y < GEMS_HEIGHT; ++y)
      for (int32_t x = 0; x < GEMS_WIDTH; ++x) game.GetField().CellAt(x, y).nKind = (x + 2 * y) % 4;
    game.GetField().CellAt(0, 0).nKind = game.GetField().CellAt(1, 0).nKind = GEM_CROWN;
    game.GetField().CellAt(2, 1).nKind = GEM_CROWN;
    state.ResumeTiming();
    game.TrySwap({2, 1}, {2, 0});
    game.Update(10.0f);
    benchmark::DoNotOptimize(game.GetField());
  }
}
BENCHMARK(BM_GemsSwapCollectAndCheck);

}  // namespace
