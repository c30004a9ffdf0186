// Our MulDiv against the system's own, on the same table the native test checks.
#include <windows.h>

#include <gtest/gtest.h>

#include "solvane/session/mul_div.h"
#include "solvane/session/mul_div_cases.h"

namespace {

TEST(MulDiv32Win32, AgreesWithTheSystemMulDiv) {
  for (const MulDivCase& c : ARR_MUL_DIV_CASES) {
    EXPECT_EQ(MulDiv32(c.a, c.b, c.c), ::MulDiv(c.a, c.b, c.c))
        << c.a << " * " << c.b << " / " << c.c;
    EXPECT_EQ(::MulDiv(c.a, c.b, c.c), c.nExpected) << c.a << " * " << c.b << " / " << c.c;
  }
}

TEST(MulDiv32Win32, AgreesOnASweepAroundRoundingPoints) {
  for (int32_t a = -40; a <= 40; ++a)
    for (int32_t c = -9; c <= 9; ++c)
      ASSERT_EQ(MulDiv32(a, 7, c), ::MulDiv(a, 7, c)) << a << " * 7 / " << c;
}

}  // namespace
