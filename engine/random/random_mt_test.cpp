/*
 * Checks the generator by comparing drawn sequences with fixed values or with a second engine. The
 * Mt19937 tests use local engines, while the RandomMT tests go through the one shared instance,
 * whose state carries over from test to test. Each of those therefore calls SeedFromList before it
 * draws.
 */
#include "engine/random/random_mt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint32_t> Draw(RandomEngine& engine, size_t nCount) {
  std::vector<uint32_t> arrValues(nCount);
  for (uint32_t& nValue : arrValues) nValue = engine.Next();
  return arrValues;
}

// Every value advances the shared generator, so a second call continues the sequence instead of
// repeating it.
std::vector<uint32_t> DrawShared(size_t nCount) {
  std::vector<uint32_t> arrValues(nCount);
  for (uint32_t& nValue : arrValues) nValue = RandomMT::Instance()->Next();
  return arrValues;
}

}  // namespace

TEST(Mt19937, InitByArrayGivesTheReferenceOutputs) {
  const uint32_t arrKey[] = {0x123, 0x234, 0x345, 0x456};
  Mt19937 engine;
  engine.SeedByArray(arrKey, 4);
  EXPECT_EQ(Draw(engine, 5),
            (std::vector<uint32_t>{1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u}));
}

TEST(Mt19937, UnseededStartsFromTheDefaultSeed) {
  Mt19937 unseeded, seeded;
  seeded.Seed(5489);
  // Ten thousand draws regenerate the 624-word state many times; the last value is the one the C++
  // standard gives for a default-seeded mt19937.
  std::vector<uint32_t> arrValues = Draw(unseeded, 10000);
  EXPECT_EQ(arrValues.front(), 3499211612u);
  EXPECT_EQ(arrValues.back(), 4123659995u);
  EXPECT_EQ(Draw(seeded, 10000), arrValues);
}

TEST(Mt19937, ReseedingRestartsTheSequence) {
  Mt19937 engine;
  engine.Seed(42);
  std::vector<uint32_t> arrFirst = Draw(engine, 700);  // past one twist
  engine.Seed(42);
  EXPECT_EQ(Draw(engine, 700), arrFirst);
}

TEST(Mt19937, EmptyKeySeedsWithTheDefaultSeed) {
  Mt19937 emptyKey, unseeded;
  // Moves the engine off its default state first; otherwise the test would also pass if an empty
  // key left the state untouched.
  emptyKey.Seed(1);
  emptyKey.SeedByArray(nullptr, 0);
  EXPECT_EQ(Draw(emptyKey, 3), Draw(unseeded, 3));
}

// Expected values from random_reference.py, which expands the lists seed by seed and
// draws from Python's own MT19937.
TEST(RandomMT, SeedFromListMatchesTheIndependentReference) {
  struct Case {
    std::vector<uint32_t> arrSeeds;
    std::vector<uint32_t> arrFirst;
  };
  std::vector<uint32_t> arr24;
  // The product wraps modulo 2^32, which spreads the seeds over the whole range: i = 2 gives
  // 1013904226.
  for (uint32_t i = 1; i <= 24; ++i) arr24.push_back(i * 2654435761u);
  const Case arrCases[] = {
      {{0xDEADBEEF}, {160813705u, 3834634518u, 941743373u, 1371887989u}},
      {{7, 9}, {2258183896u, 4160805235u, 2720918296u, 3387504240u}},
      {arr24, {2264115965u, 2267978815u, 1886666016u, 3786542633u}},
  };
  for (const Case& c : arrCases) {
    RandomMT::Instance()->SeedFromList(c.arrSeeds.data(), c.arrSeeds.size());
    EXPECT_EQ(DrawShared(4), c.arrFirst) << c.arrSeeds.size() << " seeds";
  }
}

TEST(RandomMT, SeedFromListWithTheSameSeedsRepeatsTheSequence) {
  // Includes 0 and 0xFFFFFFFF, so both ends of the seed range take part.
  const uint32_t arrSeeds[24] = {5,  4,  3,  2,  1,  0,  0xFFFFFFFF, 8,  9,  10, 11, 12,
                                 13, 14, 15, 16, 17, 18, 19,         20, 21, 22, 23, 24};
  RandomMT::Instance()->SeedFromList(arrSeeds, 24);
  std::vector<uint32_t> arrFirst = DrawShared(100);
  RandomMT::Instance()->SeedFromList(arrSeeds, 24);
  EXPECT_EQ(DrawShared(100), arrFirst);
}

TEST(RandomMT, SeedFromEmptyListActsAsUnseeded) {
  Mt19937 unseeded;
  RandomMT::Instance()->SeedFromList(nullptr, 0);
  EXPECT_EQ(DrawShared(3), Draw(unseeded, 3));
}
