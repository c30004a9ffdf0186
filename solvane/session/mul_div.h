#pragma once
#include <cstdint>

// a × b / c with a 64-bit product, rounded half away from zero as Windows' MulDiv does;
// -1 when c is 0 or the result does not fit in 32 bits.
int32_t MulDiv32(int32_t a, int32_t b, int32_t c);
