/*
 * Checks a text list of ten rows that shows part of a longer history, chosen by a scroll bar. New
 * lines go into the history and the view follows the newest, except while the player holds the
 * bar; the bar reports positions back to the list, which turns them into the first line to show.
 * Without an attached bar no history is kept and the rows themselves scroll. The tests compare the
 * drawn rows with the history, since the two may differ on purpose.
 */
#include "interface/controls/control_test_fixture.h"
#include "interface/controls/ui_text_list.h"

namespace {

// Ten rows 100 pixels wide (12 characters) and a scroll bar of 82 pixels.
class TextListTest : public ControlTest {
 protected:
  // The list is made after Open and hung into the window's render group. It needs its ten rows
  // before lines can be added, and attaching the bar is left to each test, because the limit
  // varies.
  void SetUp() override {
    ControlTest::SetUp();
    m_pBar = Manager()->CreateScrollBar(m_pWindow, true);
    m_pBar->Create(UIS_LEFT | UIS_TOP, {200, 10}, 82);
    m_pBar->SetFlags(UIF_ACTIVE);
    Open();
    m_pList = CreateTextList(m_pWindow->GetRenderGroup(), "");
    m_pList->SetLayout({10, 10, 100, 200}, 0, {}, 1, 0);
    m_pList->AddString(10, Font(), 0xFF000000, TEXT_SINGLELINE, SHADOW_NONE);
    m_pList->ArrangeStrings({}, 20);
  }
  void Attach(int32_t nLimit = 100) { m_pList->AttachScrollBar(m_pBar, nLimit); }
  void AddNumbered(int nCount) {
    // The counter runs on between calls, so a line's text tells its place among the lines added in
    // the test.
    for (int i = 0; i < nCount; ++i) m_pList->AddLine("line " + std::to_string(m_nNext++));
  }
  std::string Row(int r) const { return m_pList->m_arrLines[size_t(r)].GetText(); }
  UITextList* m_pList = nullptr;
  UIControlScrollBar* m_pBar = nullptr;
  int m_nNext = 0;
};

TEST_F(TextListTest, LinesTakeTheColourOfTheNameBeforeTheirFirstColon) {
  m_pList->SetNameColor("Bob", 0xFF0000FF);
  m_pList->SetNameColor("", 0xFF00FF00);
  m_pList->SetNameColor("Bob", 0xFFFF0000);  // replaces
  m_pList->SetDefaultColor(0xFF777777);
  // The name must match exactly: a leading space or another case gives the default colour. Only
  // the first colon counts, so "Bob:a:b" is still Bob's, and a line that begins with a colon has
  // the empty name.
  const std::pair<const char*, uint32_t> cases[] = {
      {"Bob: hi", 0xFFFF0000}, {"Bob:a:b", 0xFFFF0000},  {" Bob: hi", 0xFF777777},
      {"bob: hi", 0xFF777777}, {"no colon", 0xFF777777}, {": system", 0xFF00FF00},
      {"Al: x", 0xFF777777},
  };
  for (auto [szText, nColour] : cases) EXPECT_EQ(m_pList->ColourOf(szText), nColour) << szText;
  Attach();
  m_pList->AddLine("Bob: hello");
  // Rows fill from the bottom, so a single line stands in the last one.
  EXPECT_EQ(Row(9), "Bob: hello");
  EXPECT_EQ(m_pList->m_arrLines[9].m_nColour, 0xFFFF0000u);
}

TEST_F(TextListTest, TheHistoryKeepsItsLimitAndTheBarWakesWithTheEleventhLine) {
  Attach(100);
  EXPECT_TRUE(m_pBar->TestFlags(UIF_DISABLED));
  AddNumbered(10);
  EXPECT_TRUE(m_pBar->TestFlags(UIF_DISABLED));
  EXPECT_EQ(Row(0), "line 0");
  AddNumbered(1);
  EXPECT_FALSE(m_pBar->TestFlags(UIF_DISABLED));
  EXPECT_EQ(Row(9), "line 10");
  EXPECT_EQ(m_pBar->GetPos(), 100);
  AddNumbered(90);
  ASSERT_EQ(m_pList->m_arrHistory.size(), 100u);
  EXPECT_EQ(m_pList->m_arrHistory.front().strText, "line 1");
  EXPECT_EQ(Row(9), "line 100");
}

TEST_F(TextListTest, AWideLineBecomesTwoHistoryLinesOfOneColour) {
  Attach();
  m_pList->SetNameColor("Al", 0xFF123456);
  m_pList->AddLine("Al: " + std::string(30, 'x'));
  ASSERT_EQ(m_pList->m_arrHistory.size(), 2u);
  // A row holds 12 characters: "Al: " and eight of the x's.
  EXPECT_EQ(m_pList->m_arrHistory[0].strText, "Al: xxxxxxxx");
  // The second piece has no name before a colon, so its colour must come from the line as it was
  // before the split.
  EXPECT_EQ(m_pList->m_arrHistory[1].nColour, 0xFF123456u);
  EXPECT_EQ(Row(8), "Al: xxxxxxxx");
}

TEST_F(TextListTest, PositionFiftyOfFortyLinesShowsLinesFifteenToTwentyFour) {
  std::vector<std::string> arrDebug;
  UITextList::SetDebugOutput([&](const std::string& str) { arrDebug.push_back(str); });
  Attach();
  AddNumbered(40);
  // Forty lines leave 40 - 10 = 30 possible steps: (50 - 1) * 30 / 99 is 14.8, rounded to 15.
  m_pList->SetPosition(50);
  EXPECT_EQ(Row(0), "line 15");
  EXPECT_EQ(Row(9), "line 24");
  EXPECT_EQ(arrDebug, std::vector<std::string>{"> rel:50 str:15 \r\n"});
  m_pList->SetPosition(1);
  EXPECT_EQ(Row(0), "line 0");
  // The output is shared by all lists and its function refers to the local arrDebug, so it must be
  // removed before the test ends.
  UITextList::SetDebugOutput(nullptr);
}

// The player holds the thumb: new lines wait; on release the view jumps to the newest.
TEST_F(TextListTest, LinesArrivingDuringADragWaitForItsEnd) {
  Attach();
  AddNumbered(20);
  const int32_t x = m_pBar->GetRect().x + 6;
  // A track click near the top: position MulDiv(5, 99, 60) + 1 = 9, first line 1.
  Send(UIMSG_LBUTTONDOWN, x, m_pBar->GetRect().y + 5, UIMK_LBUTTON);
  EXPECT_EQ(Row(0), "line 1");
  // The lines enter the history at once, but the rows stay as they are and m_bRefreshPending
  // remembers the delayed redraw.
  AddNumbered(3);
  EXPECT_EQ(Row(0), "line 1");
  EXPECT_TRUE(m_pList->m_bRefreshPending);
  Send(UIMSG_LBUTTONUP, x, m_pBar->GetRect().y + 5);
  EXPECT_FALSE(m_pList->m_bRefreshPending);
  EXPECT_EQ(Row(9), "line 22");
  EXPECT_EQ(m_pBar->GetPos(), 100);
}

TEST_F(TextListTest, HidingTheListDisablesTheBarUntilThereIsMoreThanARowsWorth) {
  Attach();
  AddNumbered(5);
  m_pList->ShowText(false);
  // Eleven lines are more than the ten rows, yet the bar must stay disabled while the list is
  // hidden; showing it again wakes the bar without a new line.
  AddNumbered(6);
  EXPECT_TRUE(m_pBar->TestFlags(UIF_DISABLED));
  m_pList->ShowText(true);
  EXPECT_FALSE(m_pBar->TestFlags(UIF_DISABLED));
  m_pList->ShowText(false);
  EXPECT_TRUE(m_pBar->TestFlags(UIF_DISABLED));
}

TEST_F(TextListTest, WithoutABarTheRowsScrollByThemselves) {
  m_pList->AttachScrollBar(m_pBar, 5);  // a limit not above the rows: not attached
  EXPECT_EQ(m_pList->m_pScrollBar, nullptr);
  AddNumbered(12);
  EXPECT_TRUE(m_pList->m_arrHistory.empty());
  // Twelve lines in ten rows: the first two have scrolled out and cannot be brought back, as the
  // history is empty.
  EXPECT_EQ(Row(0), "line 2");
  EXPECT_EQ(Row(9), "line 11");
}

}  // namespace
