/*
 * Runs the shared case table through MulDiv32 and prints the three operands of a case that fails.
 */
#include "solvane/session/mul_div.h"

#include <gtest/gtest.h>

#include "solvane/session/mul_div_cases.h"

namespace {

TEST(MulDiv32, RoundsHalfAwayFromZeroAndRefusesOverflowAndZero) {
  for (const MulDivCase& c : ARR_MUL_DIV_CASES)
    EXPECT_EQ(MulDiv32(c.a, c.b, c.c), c.nExpected) << c.a << " * " << c.b << " / " << c.c;
}

}  // namespace
