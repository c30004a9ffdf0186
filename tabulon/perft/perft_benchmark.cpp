#include <benchmark/benchmark.h>

#include "tabulon/board/board_types.h"
#include "tabulon/chess/chess_game.h"
#include "tabulon/perft/perft.h"

namespace {

// Nodes per second of the chess move generator; the counts double as a bench number that
// guards against silent changes (start depth 5, Kiwipete depth 4).
void BM_ChessPerft(benchmark::State& state, const char* pszPosition, int nDepth, uint64_t nExpected) {
  ChessGame game;
  game.LoadPosition(pszPosition);
  uint64_t nLeaves = 0;
  for (auto _ : state) {
    nLeaves = ChessPerft(game, COLOUR_WHITE, nDepth);
    benchmark::DoNotOptimize(nLeaves);
  }
  if (nLeaves != nExpected) state.SkipWithError("perft count differs from the published one");
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nLeaves), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(BM_ChessPerft, StartDepth5, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -", 5, 4865609)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChessPerft, KiwipeteDepth4, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R 0 AHah -",
                  4, 4085603)
    ->Unit(benchmark::kMillisecond);

}  // namespace
