#pragma once

#include <cstdint>

// a × b / c with a 64-bit product, rounded half away from zero, as Windows' MulDiv; -1 for
// a zero divisor.
inline int32_t UIMulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  const int64_t nProduct = int64_t(a) * b;
  const int64_t nAbs = (nProduct < 0 ? -nProduct : nProduct), nDivisor = c < 0 ? -int64_t(c) : c;
  const int64_t nQuotient = (nAbs + nDivisor / 2) / nDivisor;
  return int32_t((nProduct < 0) != (c < 0) ? -nQuotient : nQuotient);
}
