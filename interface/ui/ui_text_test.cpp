/*
 * Checks how an element measures, fits, wraps, scrolls and places its text lines, mostly against
 * numbers worked out by hand. The base fixture's font makes every character 8 pixels wide, so n
 * characters take 8n and a row of 100 holds 12. Make builds an element with empty lines, and the
 * tests then change it and read m_arrLines back. One test uses uneven widths instead and compares
 * the prefix search with a plain scan.
 */
#include <random>

#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_test_fixture.h"

namespace {

// Characters of different widths (3 to 9 pixels), trailing blanks free, as a real font.
class UnevenTextMetrics : public FixedTextMetrics {
 public:
  int32_t MeasureText(RenderResource&, std::string_view str, uint32_t) override {
    // An empty or all-blank text gives npos and so width 0. Otherwise 'a' (97) adds 3 + 97 % 7 = 9
    // pixels; the uint8_t cast keeps bytes above 0x7F from giving a negative remainder.
    const size_t nEnd = str.find_last_not_of(' ');
    int32_t nWidth = 0;
    for (size_t i = 0; nEnd != std::string_view::npos && i <= nEnd; ++i)
      nWidth += 3 + uint8_t(str[i]) % 7;
    return nWidth;
  }
};

class TextTest : public UITest {
 protected:
  // One line 100 pixels wide (a row of 12 characters and a half).
  UIElement* Make(int32_t nLines = 1, int32_t nWidth = 100) {
    UIElement* p = GetUIElement(nullptr, "");
    p->SetLayout({0, 0, nWidth, 20 * nLines}, 0, {}, 1, 0);
    p->AddString(nLines, Font(), 0xFFFFFFFF, TEXT_SINGLELINE, SHADOW_NONE);
    p->ArrangeStrings({}, 20);
    return p;
  }
  static std::vector<std::string> Lines(const UIElement& element) {
    std::vector<std::string> arr;
    for (const UIString& line : element.m_arrLines) arr.push_back(line.GetText());
    return arr;
  }
};

TEST_F(TextTest, MeasuringCountsTrailingBlanks) {
  UIElement* p = Make();
  struct Case {
    const char* szText;
    int32_t nCount, nWidth;
  };
  // A count of -1 or past the end takes the whole line: "abc" with 9 is 3 * 8 = 24. A count of 2
  // in "ab " stops before the blank, 2 * 8 = 16.
  const Case cases[] = {{"ab ", -1, 24}, {"ab ", 2, 16}, {"", -1, 0},    {"abc", 0, 0},
                        {"a  b", 3, 24}, {"abc", 9, 24}, {"   ", -1, 24}};
  for (const Case& c : cases) {
    p->SetText(c.szText, 0);
    EXPECT_EQ(p->MeasureLine(c.nCount, 0), c.nWidth) << c.szText << " " << c.nCount;
  }
  EXPECT_EQ(p->MeasureLine(-1, 1), 0);  // no such line
  // A font that is not ready measures 0, whatever the text.
  m_Metrics.m_bReady = false;
  p->SetText("abc", 0);
  EXPECT_EQ(p->MeasureLine(-1, 0), 0);
}

TEST_F(TextTest, FitLengthGivesTheLongestPrefixThatFits) {
  // Two characters (16) fit into 20 and three (24) do not. The answer -1 means that the whole text
  // fits and needs no cut.
  UIElement* p = Make(1, 20);
  EXPECT_EQ(p->FitLength(""), -1);
  EXPECT_EQ(p->FitLength("ab"), -1);
  EXPECT_EQ(p->FitLength("abc"), 2);
  EXPECT_EQ(p->FitLength("ab cd"), 2);  // "ab " is 24 wide with its blank
  m_Metrics.m_nCharWidth = 21;          // the first character is already too wide
  // The answer is 1 and not 0, so a cut at this length still takes a character.
  EXPECT_EQ(p->FitLength("abc"), 1);
  EXPECT_EQ(p->FitLength("a"), 1);
}

// The binary search must agree with the plain scan down from the whole text.
TEST_F(TextTest, FitLengthAgreesWithALinearScanOnRandomTexts) {
  // A binary search is right only if a longer prefix never measures less, which random blanks and
  // uneven widths put to the test.
  UnevenTextMetrics metrics;
  UIElement* p = Make(1, 60);
  const UIString& line = p->m_arrLines[0];
  auto linear = [&](const std::string& str) {
    if (str.empty() || MeasurePrefix(line.m_pFont, line.m_nFormat, str, str.size()) <= 60)
      return -1;
    for (size_t n = str.size(); n >= 2; --n)
      if (MeasurePrefix(line.m_pFont, line.m_nFormat, str, n) <= 60) return int32_t(n);
    return 1;
  };
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(18);
  const std::string strChars = "abcdefgh WXYZ.,\xE9\xFC";
  for (int i = 0; i < 2000; ++i) {
    // Lengths run from 0 to 39, so the empty text is covered too.
    std::string str(random() % 40, ' ');
    for (char& ch : str) ch = strChars[random() % strChars.size()];
    ASSERT_EQ(p->FitLength(str), linear(str)) << '"' << str << '"';
  }
}

TEST_F(TextTest, PushedLinesScrollUpAndWideOnesWrapOnce) {
  UIElement* p = Make(3, 100);
  p->PushLine("one");
  p->PushLine("two");
  EXPECT_EQ(Lines(*p), (std::vector<std::string>{"", "one", "two"}));
  // 40 characters on a row of 12: the first 12, then the rest unwrapped.
  const std::string strWide(40, 'x');
  p->PushWrappedText(strWide);
  // The wrapped text takes two lines, so "" and "one" leave at the top. The cut is at 12 because
  // 12 * 8 = 96 fits into 100 and 13 * 8 = 104 does not.
  EXPECT_EQ(Lines(*p),
            (std::vector<std::string>{"two", strWide.substr(0, 12), strWide.substr(12)}));
  p->PushWrappedText("short");
  EXPECT_EQ(Lines(*p).back(), "short");
}

TEST_F(TextTest, LineSettersTakeEveryLineForAMissingIndex) {
  UIElement* p = Make(2);
  p->SetTextColor(0xFF00FF00, 7);
  EXPECT_EQ(p->m_arrLines[0].m_nColour, 0xFF00FF00u);
  EXPECT_EQ(p->m_arrLines[1].m_nColour, 0xFF00FF00u);
  p->SetShadow(SHADOW_PLAIN, 1);
  EXPECT_EQ(p->m_arrLines[0].m_nShadow, SHADOW_NONE);
  EXPECT_EQ(p->m_arrLines[1].m_nShadow, SHADOW_PLAIN);
  std::string str = "kept";
  // A missing line also clears the caller's string.
  EXPECT_FALSE(p->GetLineText(2, str));
  EXPECT_EQ(str, "");
  EXPECT_TRUE(p->IsLineEmpty(0));
  // A missing line does not count as empty.
  EXPECT_FALSE(p->IsLineEmpty(5));
  p->SetText("ignored", 5);
  // AddString replaces the lines instead of adding to them, so a count of 0 leaves none of the
  // two.
  p->AddString(0, Font(), 0, 0, 0);
  EXPECT_EQ(p->GetNumStrings(), 0);
}

TEST_F(TextTest, ArrangeStringsStacksLinesByThePitch) {
  UIElement* p = GetUIElement(nullptr, "");
  p->SetLayout({100, 50, 200, 100}, 0, {}, 1, 0);
  p->AddString(3, Font(), 0, 0, 0);
  p->ArrangeStrings({10, 4, 0, 0}, 30);
  // Width 200 - 2 * 10; height (100 - 2 * 30 - 4) / 3 = 12.
  const ScreenRect last = p->m_arrLines[2].GetRect();
  EXPECT_EQ(last.x, 110);
  EXPECT_EQ(last.y, 50 + 4 + 60);
  EXPECT_EQ(last.nWidth, 180);
  EXPECT_EQ(last.nHeight, 12);
  // With pitch 0 the lines lie on top of each other: the third is at 50 + 2 * 0.
  p->ArrangeStrings({0, 0, 50, 20}, 0);
  EXPECT_EQ(p->m_arrLines[2].GetRect().y, 50);
}

TEST_F(TextTest, TwoColumnsSplitTheRectangleRightAlignedThenLeft) {
  UIElement* p = GetUIElement(nullptr, "");
  p->SetLayout({100, 50, 200, 30}, 0, {}, 1, 0);
  p->SetTwoColumns(Font(), 0xFF111111, 0xFF222222, {5, 2, 180, 20}, 60, 8);
  ASSERT_EQ(p->GetNumStrings(), 2);
  const UIString& left = p->m_arrLines[0];
  const UIString& right = p->m_arrLines[1];
  EXPECT_EQ(left.GetRect().x, 105);
  // 112 is 180 - 60 - 8, so the right column ends at 225 + 60 = 285, the edge of the rectangle
  // (105 + 180).
  EXPECT_EQ(left.GetRect().nWidth, 112);
  // The two formats differ only in bit 0x2, which the right-aligned column carries.
  EXPECT_EQ(left.m_nFormat, 0x122u);
  EXPECT_EQ(right.GetRect().x, 105 + 112 + 8);
  EXPECT_EQ(right.m_nFormat, 0x120u);
  EXPECT_EQ(right.m_nColour, 0xFF222222u);
}

}  // namespace
