/*
 * Holds the stored layouts to the table, and flips single characters of layout 0 to see that the
 * check names the right rule.
 */
#include "tools/mahjong/layout_rules.h"

#include <gtest/gtest.h>

#include "tools/mahjong/layout_search.h"

namespace {

TEST(MahjongLayoutRules, EveryStoredLayoutHoldsItsRowOfTheTable) {
  for (int32_t n = 0; n < MAHJONG_LAYOUT_COUNT; ++n)
    EXPECT_EQ(CheckLayoutText(n, GetMahjongLayout(static_cast<uint32_t>(n))),
              std::vector<std::string>{})
        << "layout " << n;
}

TEST(MahjongLayoutRules, TheStoredTurtleIsTheOneLaidOutByHand) {
  EXPECT_EQ(LayoutText(TurtleLayout()), GetMahjongLayout(0));
}

// Each planted fault is named by the rule it breaks.
TEST(MahjongLayoutRules, AFlippedCharacterNamesTheRuleBroken) {
  struct Case {
    int32_t nLayout;
    size_t nChar;
    char c;
    const char* szRule;
  };
  // Indices read as layer * 680 + row * 34 + column. Character 2 * 34 + 4 is the first tile of the
  // turtle's top row, so clearing it leaves 143 positions and 86 on layer 0; 9 * 34 + 30 is its
  // only tile at x 30.
  const Case ARR_CASES[] = {
      {0, 33, '1', "padding columns and rows hold '0'"},
      {0, 18 * 34 + 5, '1', "padding columns and rows hold '0'"},
      {0, 2 * 34 + 4, '0', "exactly 144 positions"},
      {0, 2 * 34 + 4, '0', "layer 0 holds 87 positions"},
      {0, 2 * 34 + 5, '1', "no two positions of a layer overlap"},
      {0, 680 + 2 * 34 + 30, '1', "0 positions lie on nothing below"},
      {0, 9 * 34 + 30, '0', "x runs 2-30"},
      {0, 12, 'x', "every character is '0' or '1'"},
  };
  for (const Case& c : ARR_CASES) {
    std::string strText = GetMahjongLayout(static_cast<uint32_t>(c.nLayout));
    strText[c.nChar] = c.c;
    const std::vector<std::string> arrBroken = CheckLayoutText(c.nLayout, strText);
    // Only membership is tested, because one flip can break several rules at once.
    EXPECT_NE(std::find(arrBroken.begin(), arrBroken.end(), c.szRule), arrBroken.end())
        << c.szRule << " at " << c.nChar;
  }
}

}  // namespace
