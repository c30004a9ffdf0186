/*
 * Computes the quotient on unsigned magnitudes and puts the sign back last, so one rounding step
 * serves both signs.
 */
#include "solvane/session/mul_div.h"

int32_t MulDiv32(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  const int64_t nProduct = int64_t{a} * b;
  const int64_t nDivisor = c;
  const bool bNegative = (nProduct < 0) != (nDivisor < 0);
  const uint64_t nAbsProduct =
      nProduct < 0 ? 0 - static_cast<uint64_t>(nProduct) : static_cast<uint64_t>(nProduct);
  const uint64_t nAbsDivisor =
      nDivisor < 0 ? static_cast<uint64_t>(-nDivisor) : static_cast<uint64_t>(nDivisor);
  // Adding half the divisor first rounds halves up: 3 / 2 becomes (3 + 1) / 2 = 2.
  const uint64_t nRounded = (nAbsProduct + nAbsDivisor / 2) / nAbsDivisor;
  if (nRounded > 0x7FFFFFFFu) return -1;
  const int64_t nResult = static_cast<int64_t>(nRounded);
  return static_cast<int32_t>(bNegative ? -nResult : nResult);
}
