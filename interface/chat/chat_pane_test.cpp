/*
 * Checks the smiley lookup and the control codes on their own, then runs a chat pane and a smiley
 * selector over one fake host. A test writes properties, pane visibility and the frame step into
 * that host, calls the panes, and reads the outcome from their public members, the host's records
 * of sounds and pane updates, and the events drained from the window manager. The chat pane asks
 * the host whether the selector is open, so a test that opens it has to tell the host too.
 */
#include <gtest/gtest.h>

#include "engine/base/ui_ids.h"
#include "engine/settings/game_property.h"
#include "interface/chat/pane_chat.h"
#include "interface/chat/pane_smile_select.h"
#include "interface/chat/smiley_table.h"
#include "interface/controls/ui_control_edit.h"
#include "interface/controls/ui_text_list.h"
#include "interface/panes/fake_pane_host.h"
#include "interface/ui/ui_test_fixture.h"

namespace {

TEST(SmileyTable, FindsTheFirstCodeOfEitherSpelling) {
  const SmileyTable& table = SmileyTable::Instance();
  EXPECT_EQ(table.GetLeadCharacters(), "8:;>");
  // The earliest position in the text wins, not the lowest id: ";P then 8)" gives 1 although 8)
  // has id 0. A lone lead character, or a code's characters in reverse as in ")8", finds no entry,
  // written here as -1.
  const std::pair<const char*, int32_t> CASES[] = {
      {"text 8) Hello", 0}, {"so :)", 2},  {";P then 8)", 1}, {":0", 3},
      {"x>)", 6},           {":?:(", 7},   {"8", -1},         {"", -1},
      {"a: b", -1},         {"7) )8", -1}, {":\xC0", -1},  // a byte from 0x80 never completes a
                                                           // code
  };
  for (auto [szText, nId] : CASES) {
    const SmileyEntry* pEntry = table.FindSmiley(szText);
    EXPECT_EQ(pEntry ? pEntry->nId : -1, nId) << szText;
  }
  EXPECT_EQ(table.GetByIndex(7)->strCaption, "Hmmm");
  EXPECT_EQ(table.GetByIndex(8), nullptr);
  EXPECT_EQ(table.GetByIndex(-1), nullptr);
}

TEST(SmileyCodes, OnlyTheSendersMarksSurviveOnAReceivedLine) {
  // The literal is split after the mark because a hex escape takes every hex digit that follows:
  // "\x02Bob" in one piece would begin with the single character 0x2B.
  std::string strLine =
      "\x02"
      "Bob: hi";
  // The first call leaves the mark on the line, so the second still finds 2; that one takes it
  // off, so the last call reads 0 from plain text.
  EXPECT_EQ(GetSmileyCode(strLine, false), 2);
  EXPECT_EQ(GetSmileyCode(strLine, true), 2);
  EXPECT_EQ(strLine, "Bob: hi");
  EXPECT_EQ(GetSmileyCode(strLine, true), 0);
  EXPECT_EQ(MakeSmileyCodeText(1), "\x01");
  EXPECT_EQ(MakeSmileyCodeText(0), "");
  EXPECT_EQ(MakeSmileyCodeText(32), "");
  // Stripping drops leading codes until it meets 2, 3 or an ordinary character, and leaves all
  // that follows, so a 1 behind a 3 or inside the text stays.
  const std::pair<const char*, const char*> CASES[] = {
      {"\x01"
       "8) Hello",
       "8) Hello"},
      {"\x01\x01\x01"
       "8) Hello",
       "8) Hello"},
      {"\x1F\x01"
       "Bob: x",
       "Bob: x"},
      {"\x02"
       "Bob: x",
       "\x02"
       "Bob: x"},
      {"\x03\x01"
       "Bob: x",
       "\x03\x01"
       "Bob: x"},  // the pane takes one code off a line
      {"Bob: \x01", "Bob: \x01"},
  };
  for (auto [szIn, szOut] : CASES) EXPECT_EQ(StripReceivedControls(szIn), szOut) << szIn;
}

class ChatPaneTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    m_host.bNetMode = true;
    // Set before Create, which reads this property to decide whether the pane is shown.
    m_host.mapProps[PROP_CHAT_PANE] = 1;
    // Each Update counts as one whole second.
    m_host.fStep = 1.0f;
    m_pane.Create();
    m_select.Create();
    Manager()->UpdateLayout();
  }
  std::string LastLine() const {
    return m_pane.m_pTextList->m_arrHistory.empty()
               ? ""
               : m_pane.m_pTextList->m_arrHistory.back().strText;
  }
  // Both sides are set because the chat pane reads the host's map, not the selector's own state.
  void OpenSelector(bool bOpen) {
    m_select.Show(bOpen);
    m_host.mapVisible[PANE_SMILES] = bOpen;
  }
  // Declared before both panes, which keep a reference to it, so it is built first and destroyed
  // last.
  FakePaneHost m_host;
  PaneChat m_pane{m_host};
  PaneSmileSelect m_select{m_host};
};

TEST_F(ChatPaneTest, APickedSmileyCompletesTheDraftAndSendsIt) {
  EXPECT_TRUE(m_pane.IsVisible());
  EXPECT_EQ(m_pane.m_pEdit->m_nID, CMD_CHAT_EDIT);
  m_pane.m_pEdit->SetText("text");
  m_pane.PrintLine(
      "\x01"
      "8) Hello");
  EXPECT_EQ(DrainEvents(), (std::vector<std::string>{"7:4:0:text 8) Hello"}));
  EXPECT_EQ(m_pane.m_pEdit->GetText(), "");
  m_pane.PrintLine(
      "\x01"
      ":P Wow!");  // without a draft the smiley goes alone
  // The second of the two adjacent colons belongs to the code ":P"; an empty draft adds no space
  // before it.
  EXPECT_EQ(DrainEvents(), (std::vector<std::string>{"7:4:0::P Wow!"}));
  EXPECT_TRUE(m_pane.m_pTextList->m_arrHistory.empty());
}

TEST_F(ChatPaneTest, AReceivedPickMarkSendsNothingAndTheLineIsShown) {
  m_pane.m_pEdit->SetText("my unsent draft");
  m_pane.PrintLine(
      StripReceivedControls("\x01"
                            "Bob: 8) Hello"));
  EXPECT_TRUE(DrainEvents().empty());
  EXPECT_EQ(m_pane.m_pEdit->GetText(), "my unsent draft");
  EXPECT_EQ(LastLine(), "Bob: 8) Hello");
}

TEST_F(ChatPaneTest, MarkedLinesHideByTheWatcherAndLockRules) {
  struct Case {
    const char* szLine;
    bool bSpectator, bLocked, bShown;
  };
  // Mark 2 hides a line by the spectator state alone and mark 3 by the lock alone; the other flag
  // is set in cases c and f to show that it has no effect.
  const Case CASES[] = {
      {"\x02"
       "Bob: a",
       false, false, true},
      {"\x02"
       "Bob: b",
       true, false, false},
      {"\x02"
       "Bob: c",
       false, true, true},
      {"\x03"
       "Bob: d",
       false, false, true},
      {"\x03"
       "Bob: e",
       false, true, false},
      {"\x03"
       "Bob: f",
       true, false, true},
      {"\x09"
       "Bob: g",
       true, true, true},  // codes 4 to 31 are dropped, the line shown
  };
  for (const Case& c : CASES) {
    m_host.bSpectator = c.bSpectator;
    m_host.mapProps[PROP_CHAT_LOCKED] = c.bLocked;
    const size_t nBefore = m_pane.m_pTextList->m_arrHistory.size();
    m_pane.PrintLine(c.szLine);
    EXPECT_EQ(m_pane.m_pTextList->m_arrHistory.size() > nBefore, c.bShown) << c.szLine;
    if (c.bShown) {
      EXPECT_EQ(LastLine(), c.szLine + 1);
    }
  }
}

TEST_F(ChatPaneTest, ARemoteLineRaisesTheFigureAndItsSmileyForTenSeconds) {
  EXPECT_EQ(m_pane.m_pTextList->ColourOf("Bob: hi"), 0xFFFACF73u);
  EXPECT_EQ(m_pane.m_pTextList->ColourOf("me: hi"), 0xFF8C8C8Cu);
  m_pane.PrintLine("Bob: hi");
  m_pane.PrintLine("Bob: again");  // the figure is up already: no second sound
  EXPECT_TRUE(m_pane.m_pItemSignal->m_bVisible);
  EXPECT_EQ(m_host.arrSounds, (std::vector<std::string>{"play 10 100"}));
  m_pane.PrintLine("Bob: so ;)");  // the smiley stands in for the figure, with its sound
  EXPECT_TRUE(m_pane.m_pItemSmileFace->m_bVisible);
  EXPECT_EQ(m_pane.m_pItemSmileFace->m_nCurrentCell, 2);
  EXPECT_FALSE(m_pane.m_pItemSignal->m_bVisible);
  EXPECT_EQ(m_host.arrSounds.size(), 2u);
  EXPECT_TRUE(m_pane.m_bActive);
  // The time starts at 10 and ten steps bring it to exactly 0, which still counts as showing; only
  // the eleventh takes it below zero and hides the face.
  for (int i = 0; i < 10; ++i) m_pane.Update();
  EXPECT_TRUE(m_pane.m_pItemSmileFace->m_bVisible);
  m_pane.Update();
  EXPECT_FALSE(m_pane.m_pItemSmileFace->m_bVisible);
  EXPECT_FALSE(m_pane.m_bActive);
  m_host.mapProps[PROP_CHAT_SND_MUTE] = 1;
  m_pane.PrintLine("Bob: muted");
  EXPECT_TRUE(m_pane.m_pItemSignal->m_bVisible);
  EXPECT_EQ(m_host.arrSounds.size(), 2u);
  m_pane.PrintLine("me: mine");  // the player's own line takes the figure down
  EXPECT_FALSE(m_pane.m_pItemSignal->m_bVisible);
  EXPECT_EQ(LastLine(), "me: mine");
}

TEST_F(ChatPaneTest, ASmileyThatArrivesUnderTheSelectorWaitsForItToClose) {
  OpenSelector(true);
  m_pane.PrintLine("Bob: >)");
  EXPECT_FALSE(m_pane.m_pItemSmileFace->m_bVisible);
  EXPECT_EQ(m_pane.m_nPendingSmiley, 6);
  m_pane.Update();
  EXPECT_FALSE(m_pane.m_pTextList->m_bShowText);
  OpenSelector(false);
  m_pane.Update();
  EXPECT_TRUE(m_pane.m_pTextList->m_bShowText);
  EXPECT_TRUE(m_pane.m_pItemSmileFace->m_bVisible);
  EXPECT_EQ(m_pane.m_pItemSmileFace->m_nCurrentCell, 6);
  EXPECT_EQ(m_pane.m_nPendingSmiley, -1);
}

TEST_F(ChatPaneTest, TheSelectorTurnsAClickIntoAPickedLineAndCloses) {
  ASSERT_EQ(m_select.m_arrCells.size(), 8u);
  OpenSelector(true);
  const ScreenRect rect = m_select.m_pWnd->GetRect();
  EXPECT_EQ(rect.nWidth, 208);
  EXPECT_EQ(rect.nHeight, 84);
  // Offsets run from the window's corner, and the right and bottom edges are exclusive: (207, 83)
  // is the last pixel of cell 7, while 208 and 84 fall outside. For (110, 50) the column is 110 /
  // 52 = 2 and the row 50 / 42 = 1, so the cell is 2 + 4 * 1 = 6.
  const std::pair<UIPoint, int32_t> CASES[] = {
      {{0, 0}, 0},    {{51, 41}, 0}, {{52, 0}, 1},  {{207, 83}, 7},
      {{208, 0}, -1}, {{0, 84}, -1}, {{-1, 5}, -1}, {{110, 50}, 6},
  };
  for (auto [offset, nCell] : CASES)
    EXPECT_EQ(m_select.HitTest({rect.x + offset.x, rect.y + offset.y}), nCell)
        << offset.x << "," << offset.y;
  m_select.OnMouseMove({rect.x + 60, rect.y + 5});
  EXPECT_FALSE(m_select.m_arrCells[1].first->m_bNoTexture);
  EXPECT_EQ(m_select.m_arrCells[1].first->m_arrCorners[0].nColour, 0xFFFFFFFFu);
  EXPECT_TRUE(m_select.m_arrCells[0].first->m_bNoTexture);
  m_select.OnMouseLeave();
  EXPECT_TRUE(m_select.m_arrCells[1].first->m_bNoTexture);
  m_select.OnMouseDown({rect.x + 60, rect.y + 5});
  EXPECT_EQ(DrainEvents(), (std::vector<std::string>{"7:32:0:\x01:P Wow!"}));
  EXPECT_FALSE(m_select.IsVisible());
  EXPECT_EQ(m_host.arrUpdated, (std::vector<int32_t>{PANE_CHAT}));
}

}  // namespace
