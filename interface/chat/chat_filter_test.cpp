#include <gtest/gtest.h>

#include <random>

#include "interface/chat/chat_filter.h"

namespace {

// A small list: whole words, a prefix word, a word of two letters (never caught alone), one
// with a doubled letter and one repeated.
const char* const TEST_WORDS[] = {"dork",   "twit", "crud", "plonk*", "ox",
                                  "bootie", "dork", "",     "nerd"};

class ChatFilterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_filter.Build(TEST_WORDS)); }
  ChatFilter m_filter;
};

struct LineCase {
  const char* szLine;
  bool bAccepted;
};

TEST_F(ChatFilterTest, WholeWordsAreCaughtThroughTheUsualDisguises) {
  const LineCase CASES[] = {
      {"hello there", true},  {"you dork", false},
      {"DoRK?", false},       {"DoRK!", true},  // ! reads as I: "DORKI" does not end with it
      {"d o r k", false},                       // letters spread over words are read joined
      {"d.o-r_k", false},                       // punctuation vanishes
      {"ddoorrrkk", false},                     // doubled and tripled letters collapse
      {"doooork", false},                       // a run collapses down to one letter
      {"b00tie", false},                        // 0 reads as O, and the doubled O is its own
      {"bbootie", false},                       // collapsing from the left keeps the listed double
      {"boottie", true},                        // but a later double makes it go first
      {"tw!t", false},                          // ! reads as I
      {"twi7", false},                          // 7 reads as T
      {"(rud", false},                          // ( reads as C
      {"crud9", false},                         // other digits vanish
      {"dorkish", true},                        // a whole word inside a longer one is not caught
      {"adork", false},                         // unless it ends the word
      {"a dor kish", true},                     // nor inside a joined run
      {"xxplonkxx", false},                     // a prefix word is caught anywhere
      {"p l o n k s", false},                   // also spread over five words
      {"b o o t i e", true},                    // six words are never read joined
      {"ox", true},                             // two-letter whole words never match
      {"nerd", true},                           // entries after the empty string are not listed
      {"dor\xE4k", false},                      // bytes from 0x80 vanish
      {"dor\tk", true},                         // other white space stays between the letters
  };
  for (const LineCase& c : CASES) {
    ChatFilter filter;
    ASSERT_TRUE(filter.Build(TEST_WORDS));
    EXPECT_EQ(filter.Check(c.szLine), c.bAccepted) << c.szLine;
  }
}

TEST_F(ChatFilterTest, AWordSplitOverTwoLinesIsCaughtAndRefusalsLeaveNoTrace) {
  EXPECT_TRUE(m_filter.Check("well do"));
  EXPECT_EQ(m_filter.GetRememberedText(), "well do ");
  EXPECT_FALSE(m_filter.Check("rk"));  // "well do rk": a line of two letters completes it
  EXPECT_EQ(m_filter.GetRememberedText(), "well do ");
  EXPECT_TRUE(m_filter.Check("ok then"));
  EXPECT_EQ(m_filter.GetRememberedText(), "well do ok then ");
  EXPECT_TRUE(m_filter.Check("fine"));  // only the last eight characters stay before it
  EXPECT_EQ(m_filter.GetRememberedText(), "ok then fine ");
  EXPECT_TRUE(m_filter.Check("tw"));
  EXPECT_EQ(m_filter.GetRememberedText(), "en fine tw ");
  EXPECT_FALSE(m_filter.Check("it"));
}

TEST(ChatFilter, AnEmptyTrieAcceptsEveryLineAndRemembersNothing) {
  ChatFilter filter;
  EXPECT_TRUE(filter.Check("dork"));
  EXPECT_EQ(filter.GetNodeCount(), 0u);
  EXPECT_EQ(filter.GetRememberedText(), "");
}

TEST(ChatFilter, TheBuiltInListBuildsBelowTheNodeLimitAndCatchesItsWords) {
  ChatFilter filter;
  ASSERT_TRUE(filter.LoadWordList());
  EXPECT_GT(filter.GetNodeCount(), 1000u);
  EXPECT_LT(filter.GetNodeCount(), ChatFilter::MAX_NODES);
  EXPECT_FALSE(filter.Check("what the FUUUCK"));
  EXPECT_FALSE(filter.Check("sh1t"));
  EXPECT_TRUE(filter.Check("good game, well played"));
  EXPECT_TRUE(filter.Check("I pass, it is a classic opening"));
}

TEST(ChatFilter, AListThatNeedsTheNodeLimitIsRefusedAndTheTrieKept) {
  ChatFilter filter;
  ASSERT_TRUE(filter.Build(TEST_WORDS));
  const size_t nBefore = filter.GetNodeCount();
  // 26^3 words of 6 letters with distinct stems need 71007 nodes.
  std::vector<std::string> arrWords;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b)
      for (char c = 'a'; c <= 'z'; ++c) arrWords.push_back(std::string{a, b, c} + "qrs");
  std::vector<const char*> arrList;
  for (const std::string& str : arrWords) arrList.push_back(str.c_str());
  arrList.push_back("");
  EXPECT_FALSE(filter.Build(arrList.data()));
  EXPECT_EQ(filter.GetNodeCount(), nBefore);
  EXPECT_FALSE(filter.Check("dork"));
}

// The walk holds one trie walk per letter of the longest word; a list it could not read
// whole is refused, as is a word with characters the check never reads.
TEST(ChatFilter, AListWithAWordTooLongOrNotOfLettersIsRefusedAndTheTrieKept) {
  ChatFilter filter;
  ASSERT_TRUE(filter.Build(TEST_WORDS));
  const size_t nBefore = filter.GetNodeCount();
  const std::string strLongest(ChatFilter::MAX_WORD_LETTERS, 'q');
  const std::string strTooLong = strLongest + "q";
  for (const char* szWord : {strTooLong.c_str(), "bad-word", "d*rk"}) {
    const char* const arrList[] = {"dork", szWord, ""};
    EXPECT_FALSE(filter.Build(arrList)) << szWord;
    EXPECT_EQ(filter.GetNodeCount(), nBefore) << szWord;
  }
  const char* const arrLongest[] = {strLongest.c_str(), ""};
  ASSERT_TRUE(filter.Build(arrLongest));
  EXPECT_FALSE(filter.Check("say " + strLongest + " now"));
  EXPECT_FALSE(filter.Check(std::string(3, 'q') + " " + strLongest.substr(3)));
}

TEST(ChatFilter, StepsNormaliseSplitAndCollapseAsTheCheckReadsThem) {
  EXPECT_EQ(ChatFilter::Normalize("a!(0137 z-9\t\xC3"), "AICOIBT Z\t");
  EXPECT_EQ(ChatFilter::SplitWords("  ab  c d "), (std::vector<std::string>{"ab", "c", "d"}));
  std::string str = "aaabcc";
  EXPECT_TRUE(ChatFilter::CollapseDouble(str));
  EXPECT_EQ(str, "aabcc");
  str = "abc";
  EXPECT_FALSE(ChatFilter::CollapseDouble(str));
  const std::vector<std::string> arrVariants = ChatFilter::MakeVariants({"AAB", "BC"});
  for (const char* sz : {"AAB", "AB", "BC", "AABBC", "ABBC", "ABC"})
    EXPECT_NE(std::find(arrVariants.begin(), arrVariants.end(), sz), arrVariants.end()) << sz;
}

// The walk that never lists the variants gives the answer of listing them all, on random
// words of a few letters with many doubles, for a list with prefix and short entries.
TEST(ChatFilter, TheWalkAgreesWithTheListedVariants) {
  const char* const WORDS[] = {"dor", "abba", "oka", "rd*", "kro*", "da", "b*", "or", ""};
  ChatFilter filter;
  ASSERT_TRUE(filter.Build(WORDS));
  std::mt19937 rng(23);
  int nMatches = 0;
  for (int nRound = 0; nRound < 3000; ++nRound) {
    std::vector<std::string> arrWords(rng() % 6 + 1);
    for (std::string& strWord : arrWords)
      for (size_t i = 0, n = rng() % 5 + 1; i < n; ++i) strWord += "ABDKOR"[rng() % 6];
    bool bListed = false;
    for (const std::string& strVariant : ChatFilter::MakeVariants(arrWords))
      bListed = bListed || filter.MatchWord(strVariant);
    nMatches += bListed;
    std::string strLine;
    for (const std::string& strWord : arrWords) strLine += strWord + " ";
    ASSERT_EQ(filter.MatchAnyVariant(arrWords), bListed) << strLine;
  }
  EXPECT_GT(nMatches, 300);
  EXPECT_LT(nMatches, 2700);
}

}  // namespace
