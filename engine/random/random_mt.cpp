/*
 * Produces the same 32-bit sequence for the same seeds on every machine. Seeding fills the
 * 624-word state and marks it used up; the next draw then regenerates the whole block and later
 * draws walk through it, scrambling one word each.
 */
#include "engine/random/random_mt.h"

namespace {

constexpr size_t M = 397;
constexpr uint32_t MATRIX_A = 0x9908B0DFu;
constexpr uint32_t UPPER_MASK = 0x80000000u;
constexpr uint32_t LOWER_MASK = 0x7FFFFFFFu;

uint32_t MixBits(uint32_t nUpper, uint32_t nLower) {
  uint32_t y = (nUpper & UPPER_MASK) | (nLower & LOWER_MASK);
  return (y >> 1) ^ ((y & 1u) ? MATRIX_A : 0u);
}

}  // namespace

void Mt19937::Seed(uint32_t nSeed) {
  m_arrState[0] = nSeed;
  for (size_t i = 1; i < N; ++i) {
    uint32_t nPrev = m_arrState[i - 1];
    m_arrState[i] = 1812433253u * (nPrev ^ (nPrev >> 30)) + static_cast<uint32_t>(i);
  }
  m_nIndex = N;
}

void Mt19937::SeedByArray(const uint32_t* pKey, size_t nLength) {
  if (!pKey || nLength == 0) {
    Seed(DEFAULT_SEED);
    return;
  }
  Seed(19650218u);
  size_t i = 1, j = 0;
  for (size_t k = (N > nLength ? N : nLength); k; --k) {
    uint32_t nPrev = m_arrState[i - 1];
    m_arrState[i] =
        (m_arrState[i] ^ ((nPrev ^ (nPrev >> 30)) * 1664525u)) + pKey[j] + static_cast<uint32_t>(j);
    if (++i >= N) {
      m_arrState[0] = m_arrState[N - 1];
      i = 1;
    }
    if (++j >= nLength) j = 0;
  }
  for (size_t k = N - 1; k; --k) {
    uint32_t nPrev = m_arrState[i - 1];
    m_arrState[i] =
        (m_arrState[i] ^ ((nPrev ^ (nPrev >> 30)) * 1566083941u)) - static_cast<uint32_t>(i);
    if (++i >= N) {
      m_arrState[0] = m_arrState[N - 1];
      i = 1;
    }
  }
  m_arrState[0] = 0x80000000u;  // assures a non-zero initial state
}

void Mt19937::Twist() {
  size_t k = 0;
  // The update works in place: up to word 226 it reads words still old, from 227 on it reads words
  // already renewed, so the ascending order is part of the result.
  for (; k < N - M; ++k)
    m_arrState[k] = m_arrState[k + M] ^ MixBits(m_arrState[k], m_arrState[k + 1]);
  for (; k < N - 1; ++k)
    m_arrState[k] = m_arrState[k + M - N] ^ MixBits(m_arrState[k], m_arrState[k + 1]);
  m_arrState[N - 1] = m_arrState[M - 1] ^ MixBits(m_arrState[N - 1], m_arrState[0]);
  m_nIndex = 0;
}

uint32_t Mt19937::Next() {
  // Seed leaves the index at N, so a generator never seeded also falls into the Twist below.
  if (m_nIndex > N) Seed(DEFAULT_SEED);
  if (m_nIndex >= N) Twist();
  uint32_t y = m_arrState[m_nIndex++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

RandomMT* RandomMT::Instance() {
  static RandomMT s_Instance;
  return &s_Instance;
}

void RandomMT::SeedFromList(const uint32_t* pSeeds, size_t nCount) {
  if (!pSeeds || nCount == 0) {
    m_Engine.Seed(Mt19937::DEFAULT_SEED);
    return;
  }
  const size_t nPerSeed = (Mt19937::N + nCount - 1) / nCount;
  uint32_t arrKey[Mt19937::N];
  uint32_t x = pSeeds[0];
  size_t i = 0, c = 0;
  for (uint32_t& nWord : arrKey) {
    // Each 15-bit result is the next x: seed 1 gives 41, then 172.
    x = ((x * 214013u + 2531011u) >> 16) & 0x7FFFu;
    nWord = x;
    // With 4 seeds nPerSeed is 156, and the test after the increment lets each of the first three
    // give 157 words, the last the remaining 153.
    if (++c > nPerSeed) {
      c = 0;
      i = (i + 1) % nCount;
      x = pSeeds[i];
    }
  }
  m_Engine.SeedByArray(arrKey, Mt19937::N);
}
