/*
 * Times the shared generator in two ways: a single draw per iteration, and a reseed from a
 * 24-value list followed by one draw.
 */
#include "engine/random/random_mt.h"

#include <benchmark/benchmark.h>

static void BM_RandomMtNext(benchmark::State& state) {
  RandomMT* pRandom = RandomMT::Instance();
  // Seeding stays outside the timed loop, so iterations measure draws alone.
  pRandom->Seed(5489);
  for (auto _ : state) benchmark::DoNotOptimize(pRandom->Next());
}
BENCHMARK(BM_RandomMtNext);

static void BM_RandomMtSeedFromList(benchmark::State& state) {
  uint32_t arrSeeds[24];
  for (uint32_t i = 0; i < 24; ++i) arrSeeds[i] = i * 2654435761u;
  for (auto _ : state) {
    RandomMT::Instance()->SeedFromList(arrSeeds, 24);
    benchmark::DoNotOptimize(RandomMT::Instance()->Next());
  }
}
BENCHMARK(BM_RandomMtSeedFromList);
