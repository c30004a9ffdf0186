/*
 * Feeds command lines to the parser and checks the verdict together with both outputs, since a
 * refused line still leaves behind what was read from it.
 */
#include "vendalo/service/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceCommandLine, ReadsAppIdAndCellsLikeAtoi) {
  const std::vector<int32_t> arrDefault = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  std::vector<int32_t> arrFiveThenDefault = {5};
  arrFiveThenDefault.insert(arrFiveThenDefault.end(), arrDefault.begin(), arrDefault.end());
  // "-3,5" is refused but leaves -3 and {5}. In "0 5" the zero selects the default app id, and
  // cells 1 to 13 are appended after the 5.
  struct Case {
    const char* szText;
    bool bOk;
    int32_t nAppId;
    std::vector<int32_t> arrCells;
  } arrCases[] = {
      {"", true, 255, arrDefault},
      {"7", false, 7, {}},
      {"0 5", true, 255, arrFiveThenDefault},
      {"-3,5", false, -3, {5}},
      {"7,,abc, 9", true, 7, {0, 9}},
      {"7,101,102", true, 7, {101, 102}},
      {"7 101 102", true, 7, {101, 102}},
      {" ,7\t101 ,", true, 7, {101}},
      {"+7 -4 12abc", true, 7, {-4, 12}},
      {"abc", true, 255, arrDefault},
      {"2147483647 -2147483648", true, 2147483647, {INT32_MIN}},
  };
  for (const Case& c : arrCases) {
    // Stale values show that the parser overwrites both outputs.
    int32_t nAppId = -99;
    std::vector<int32_t> arrCells = {42};
    EXPECT_EQ(ParseServiceCommandLine(c.szText, nAppId, arrCells), c.bOk) << '"' << c.szText << '"';
    EXPECT_EQ(nAppId, c.nAppId) << '"' << c.szText << '"';
    EXPECT_EQ(arrCells, c.arrCells) << '"' << c.szText << '"';
  }
}

TEST(ServiceCommandLine, NumbersBeyond32BitsFailTheLine) {
  // The first and last are one step outside the 32-bit range; the long one is refused at its tenth
  // digit, before 64 bits could overflow.
  for (const char* szText : {"2147483648 5", "7 99999999999999999999", "7 -2147483649"}) {
    int32_t nAppId = 0;
    std::vector<int32_t> arrCells;
    EXPECT_FALSE(ParseServiceCommandLine(szText, nAppId, arrCells)) << szText;
  }
}

}  // namespace
