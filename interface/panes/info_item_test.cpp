/*
 * Checks the money and game id items twice over: as bare text functions, then as frames built
 * against a fake host whose fields stand for the session. The row's x is static and shared by the
 * items, so the fixture resets it before each test; without that, positions would depend on the
 * tests run earlier.
 */
#include <gtest/gtest.h>

#include "interface/panes/fake_pane_host.h"
#include "interface/panes/info_item.h"
#include "interface/ui/ui_test_fixture.h"

namespace {

TEST(InfoTexts, MoneyAndGameId) {
  EXPECT_EQ(FormatMoney(150), "$ 1.50");
  // The remainder keeps two digits, so 5 hundredths reads 05 and not 5.
  EXPECT_EQ(FormatMoney(5), "$ 0.05");
  EXPECT_EQ(FormatMoney(0), "$ 0.00");
  EXPECT_EQ(FormatGameId(0), "0");
  EXPECT_EQ(FormatGameId(35), "z");
  EXPECT_EQ(FormatGameId(36), "10");
  EXPECT_EQ(FormatGameId(0xFFFFFFFFu), "1z141z3");
}

class InfoItemTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    InfoItem::ResetRow();
    m_host.bNetMode = true;
  }
  static std::string Text(UIElement* pElement) {
    std::string str;
    pElement->GetLineText(0, str);
    return str;
  }
  FakePaneHost m_host;
};

TEST_F(InfoItemTest, ItemsSitLeftToRightFromTheClientsStart) {
  InfoItemMoney money(m_host);
  InfoItemGameId id(m_host);
  money.Create();
  id.Create();
  // The rectangles are read only after a layout pass.
  Manager()->UpdateLayout();
  EXPECT_EQ(money.m_pWnd->GetRect().x, 250);
  // The money frame is five tiles of 32 wide, so the second starts at 410 and leaves 570 for the
  // next.
  EXPECT_EQ(id.m_pWnd->GetRect().x, 250 + 5 * 32);
  EXPECT_EQ(InfoItem::GetRowX(), 250 + 10 * 32);
}

TEST_F(InfoItemTest, MoneyShowsTheStakeAndDoublesItOnceAccepted) {
  m_host.nStake = 150;
  InfoItemMoney money(m_host);
  money.Create();
  EXPECT_EQ(Text(money.m_pItemCaption), "Real Bet:");
  EXPECT_EQ(Text(money.m_pItemAmount), "$ 1.50");
  EXPECT_EQ(money.m_pItemTiles->GetElement(0)->m_nCurrentCell, 5);
  // The amount is read from the host again on Update: 2 * 150 gives 300 hundredths.
  m_host.nDoubleState = -1;
  money.Update();
  EXPECT_EQ(Text(money.m_pItemAmount), "$ 3.00");
}

TEST_F(InfoItemTest, TournamentMoneyHasFourTilesAndNoAmount) {
  m_host.bTournament = true;
  m_host.nFunMoney = 1;
  m_host.nStake = 150;
  InfoItemMoney money(m_host);
  money.Create();
  EXPECT_EQ(money.m_pItemTiles->GetNumStates(), 4);
  EXPECT_EQ(Text(money.m_pItemCaption), "Fun Tourney");
  // Text calls through the pointer, so the amount element must exist here too; its line stays
  // empty although a stake is set.
  EXPECT_EQ(Text(money.m_pItemAmount), "");
  EXPECT_EQ(money.m_pItemTiles->GetElement(0)->m_nCurrentCell, 4);
}

TEST_F(InfoItemTest, GameIdShowsTheSeedInBase36) {
  m_host.nSeed = 35;
  InfoItemGameId id(m_host);
  id.Create();
  EXPECT_EQ(Text(id.m_pItemCaption), "Game id:");
  EXPECT_EQ(Text(id.m_pItemValue), "z");
  EXPECT_EQ(id.m_pItemTiles->GetElement(4)->m_nCurrentCell, 3);
}

}  // namespace
