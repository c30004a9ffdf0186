#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/singleton.h"

// The generator's three operations, in the order the engine's random object calls them.
class RandomEngine {
 public:
  virtual ~RandomEngine() = default;
  virtual void Seed(uint32_t nSeed) = 0;
  virtual void SeedByArray(const uint32_t* pKey, size_t nLength) = 0;
  virtual uint32_t Next() = 0;
};

// The published MT19937 of Matsumoto and Nishimura, word for word: init_genrand,
// init_by_array and genrand_int32. Both clients of a game must draw the same values
// from the same seeds, so no library generator stands in for it (std::seed_seq, for
// one, is a different algorithm). Unseeded, the first Next seeds with 5489.
class Mt19937 : public RandomEngine {
 public:
  static constexpr size_t N = 624;
  static constexpr uint32_t DEFAULT_SEED = 5489;

  void Seed(uint32_t nSeed) override;
  // An empty key has nothing to mix in; it seeds with DEFAULT_SEED instead of reading
  // past the key as the reference code would.
  void SeedByArray(const uint32_t* pKey, size_t nLength) override;
  uint32_t Next() override;

 private:
  void Twist();

  uint32_t m_arrState[N] = {};
  size_t m_nIndex = N + 1;  // N + 1: never seeded
};

// The process-wide generator. Both clients of a board game seed it from the setup
// record's shared seeds, so dice and first movers come out alike on both machines.
class RandomMT : public SingletonBase {
 public:
  static RandomMT* Instance();

  uint32_t Next() { return m_Engine.Next(); }
  void Seed(uint32_t nSeed) { m_Engine.Seed(nSeed); }
  void SeedByArray(const uint32_t* pKey, size_t nLength) { m_Engine.SeedByArray(pKey, nLength); }

  // Expands the list into 624 key words with the C library's rand() step, each seed
  // yielding ceil(624 / n) + 1 words before the next takes over, then seeds by array.
  // An empty list (a lobby record cannot give one, but a caller can) seeds with the
  // default seed 5489, so it behaves like a generator that was never seeded.
  void SeedFromList(const uint32_t* pSeeds, size_t nCount);

 private:
  RandomMT() = default;

  Mt19937 m_Engine;
};
