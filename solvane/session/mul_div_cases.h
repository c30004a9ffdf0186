#pragma once
// Cases that both the native test and the comparison with Windows' own MulDiv run.
#include <cstdint>

struct MulDivCase {
  int32_t a, b, c, nExpected;
};

inline constexpr MulDivCase ARR_MUL_DIV_CASES[] = {
    {500, 570000, 1170000, 244},  // the Klondike bonus example
    {1, 1, 2, 1},                 // half rounds away from zero
    {1, 3, 2, 2},
    {-1, 1, 2, -1},
    {-1, 3, 2, -2},
    {1, -3, 2, -2},
    {-1, -3, 2, 2},
    {1, 3, -2, -2},
    {-1, 3, -2, 2},
    {7, 1, 3, 2},
    {8, 1, 3, 3},
    {-8, 1, 3, -3},
    {1, 1, 3, 0},
    {0, 12345, 7, 0},
    {5, 5, 0, -1},          // division by zero
    {65536, 65536, 1, -1},  // 2^32 overflows
    {65536, 32768, 1, -1},  // 2^31 overflows
    {65536, 32767, 1, 2147418112},
    {2147483647, 2147483647, 2147483647, 2147483647},
    {-2147483647, 2147483647, 2147483647, -2147483647},
    {1000, 1200000, 1170000, 1026},
    {1200, 590000, 1190000, 595},
    {2147483647, 2, 4, 1073741824},
    {-2147483647 - 1, 1, 1, -1},  // -2^31 counts as overflow
    {-2147483647 - 1, -1, 1, -1},
    {-2147483647 - 1, 1, -1, -1},
    {-2147483647 - 1, 1, 2, -1073741824},
};
