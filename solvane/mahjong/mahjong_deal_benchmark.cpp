// A whole deal of every stored layout, rehearsal included.
#include <benchmark/benchmark.h>

#include <random>

#include "solvane/mahjong/mahjong_board.h"

// The generator is seeded from the layout number once, outside the timed loop, and runs on through
// the iterations, so the time covers many different shuffles of one layout yet starts alike on
// each run.
static void BM_MahjongDeal(benchmark::State& state) {
  const uint32_t nLayout = static_cast<uint32_t>(state.range(0));
  std::vector<uint32_t> arrMasks;
  ReadMahjongLayout(nLayout, arrMasks);
  std::mt19937 rng(nLayout);
  for (auto _ : state) {
    MahjongBoard board;
    board.Deal(arrMasks, [&] { return static_cast<uint32_t>(rng()); });
    benchmark::DoNotOptimize(board.GetTile(0));
  }
}
BENCHMARK(BM_MahjongDeal)->DenseRange(0, MAHJONG_LAYOUT_COUNT - 1)->Unit(benchmark::kMillisecond);
