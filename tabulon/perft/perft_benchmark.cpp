#include <benchmark/benchmark.h>

#include <string>

#include "tabulon/board/board_types.h"
#include "tabulon/chess/chess_game.h"
#include "tabulon/perft/perft.h"

namespace {

// Nodes per second of the chess move generator; the counts double as a bench number that
// guards against silent changes (start depth 5, Kiwipete depth 4).
void BM_ChessPerft(benchmark::State& state, const char* pszPosition, int nDepth,
                   uint64_t nExpected) {
  ChessGame game;
  game.LoadPosition(pszPosition);
  uint64_t nLeaves = 0;
  for (auto _ : state) {
    nLeaves = ChessPerft(game, COLOUR_WHITE, nDepth);
    benchmark::DoNotOptimize(nLeaves);
  }
  if (nLeaves != nExpected) state.SkipWithError("perft count differs from the published one");
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nLeaves),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(BM_ChessPerft, StartDepth5,
                  "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -", 5, 4865609)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChessPerft, KiwipeteDepth4,
                  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R 0 AHah -", 4, 4085603)
    ->Unit(benchmark::kMillisecond);

// The other grid games through their rules' operations; the counts guard the rules
// (reversi's is the published one, checkers' and halma's those of the tests' second
// implementations).
void BM_GridPerft(benchmark::State& state, int nKind, const char* pszPosition, Colour nMover,
                  int nDepth, uint64_t nExpected) {
  PerftRequest request;
  request.nKind = nKind;
  request.strPosition = pszPosition;
  request.nMoverColour = nMover;
  request.nDepth = nDepth;
  uint64_t nLeaves = 0;
  std::string strError;
  for (auto _ : state) {
    RunPerft(request, nLeaves, strError);
    benchmark::DoNotOptimize(nLeaves);
  }
  if (nLeaves != nExpected) state.SkipWithError("perft count differs from the expected one");
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nLeaves),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(BM_GridPerft, ReversiDepth8, GAME_TYPE_REVERSI, "W28,37:B29,36 0 - -",
                  COLOUR_BLACK, 8, 390216)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridPerft, CheckersDepth6, GAME_TYPE_CHECKERS,
                  "W1,3,5,7,10,12,14,16,17,19,21,23:B42,44,46,48,49,51,53,55,58,60,62,64 0 - -",
                  COLOUR_WHITE, 6, 37986)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_GridPerft, HalmaDepth3, GAME_TYPE_HALMA,
    "W1,2,3,4,5,11,12,13,14,21,22,23,31,32,41:B96,97,98,99,100,87,88,89,90,78,79,80,69,70,60 0 - -",
    COLOUR_WHITE, 3, 87658)
    ->Unit(benchmark::kMillisecond);

}  // namespace
