// The panes, control buttons and windows each mode builds, and the frame's handling of the
// event queue.
#include <gtest/gtest.h>

#include "interface/panes/gui_ctrl_button.h"
#include "interface/panes/pane_timer.h"
#include "tabulon/ui/board_panes.h"
#include "tabulon/ui/ui_test_rig.h"

namespace {

// Starts the interface in several modes through the UiRigTest fixture and compares what was built,
// and what events and key messages do to it, with fixed expectations. Input goes in through the
// window manager and takes effect when the interface's Update runs. A test that starts a second
// mode first releases the interface, then the manager. Rules that need no interface, such as
// rating classes and the cup's shadow matrix, are tested as plain functions.
struct ModeCase {
  const char* szWhat;
  UiMode mode;
  std::vector<int32_t> arrPanes;
  std::vector<int32_t> arrWindows;
};

// The lists are compared as vectors, so the order of the ids counts as well as their presence:
// window 8 is expected before 7. The four window lists share their first eleven ids; the watcher
// has none after those, and the tournament adds 13 and 14 to what offline chess has.
const ModeCase MODES[] = {
    {"offline chess",
     {5, 0},
     {0, 1, 17, 21, 27, 28, 29, 30, 31},
     {1, 2, 3, 8, 7, 9, 10, 11, 12, 18, 17, 15, 6, 4, 5, 16}},
    {"network backgammon, playing",
     {10, 1},
     {0, 1, 4, 5, 9, 10, 12, 14, 17, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32},
     {1, 2, 3, 8, 7, 9, 10, 11, 12, 18, 17, 6, 4, 5, 16}},
    {"network tournament of chess",
     {5, 1, 5},
     {0, 1, 4, 9, 10, 11, 14, 16, 17, 21, 27, 28, 29, 30, 31, 32},
     {1, 2, 3, 8, 7, 9, 10, 11, 12, 18, 17, 15, 13, 14, 6, 4, 5, 16}},
    {"watching checkers",
     {7, 2},
     {0, 1, 4, 9, 10, 12, 14, 17, 21, 27, 28, 29, 30, 31, 32},
     {1, 2, 3, 8, 7, 9, 10, 11, 12, 18, 17}},
};

class ModeTest : public UiRigTest {};

TEST_F(ModeTest, EachModeBuildsItsPanesButtonsAndWindows) {
  for (const ModeCase& c : MODES) {
    Start(c.mode);
    EXPECT_EQ(Panes(), c.arrPanes) << c.szWhat;
    EXPECT_EQ(Windows(), c.arrWindows) << c.szWhat;
    m_pUi->Release();
    Manager()->Release();
  }
}

TEST_F(ModeTest, TurnPaneKindAndInfoRowFollowTheGame) {
  Start({5, 1});
  EXPECT_EQ(dynamic_cast<PaneScore*>(m_pUi->GetIndicatorPane(PANE_TURN)), nullptr);
  Manager()->UpdateLayout();
  // The gaps are 128, 160 and 96, so each item's own place is checked and not a common step.
  const int32_t arrX[] = {250, 378, 538, 634};
  const int32_t arrIds[] = {PANE_INFO_RATING, PANE_INFO_MONEY, PANE_INFO_DOUBLING,
                            PANE_INFO_GAME_ID};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m_pUi->GetIndicatorPane(arrIds[i])->m_pWnd->m_nX, arrX[i]);
  auto* pMoney = static_cast<InfoItemMoney*>(m_pUi->GetIndicatorPane(PANE_INFO_MONEY));
  EXPECT_EQ(Line(pMoney->m_pItemAmount, 0), "$ 1.50");
  auto* pId = static_cast<InfoItemGameId*>(m_pUi->GetIndicatorPane(PANE_INFO_GAME_ID));
  EXPECT_EQ(Line(pId->m_pItemValue, 0), FormatGameId(m_pGame->GetSeed()));
  auto* pTurn = static_cast<PaneTurn*>(m_pUi->GetIndicatorPane(PANE_TURN));
  EXPECT_EQ(Line(pTurn->m_pItemBackgr, 0), "Ann");
  EXPECT_EQ(Line(pTurn->m_pItemBackgr, 1), "Bob");
}

TEST_F(ModeTest, BackgammonStartsTheRowFurtherRightAndHidesItsScoreUntilUpdated) {
  Start({10, 1});
  Manager()->UpdateLayout();
  EXPECT_EQ(m_pUi->GetIndicatorPane(PANE_INFO_RATING)->m_pWnd->m_nX, 350);
  // The id PANE_TURN holds a PaneScore in this mode but a PaneTurn in chess, so a cast has to
  // match the game.
  IndicatorPane* pScore = m_pUi->GetIndicatorPane(PANE_TURN);
  ASSERT_NE(dynamic_cast<PaneScore*>(pScore), nullptr);
  EXPECT_FALSE(pScore->IsVisible());
  m_pUi->UpdateIndicatorPane(PANE_TURN);
  EXPECT_TRUE(pScore->IsVisible());
}

TEST(BoardPaneRules, RatingClassesSignsAndDoubling) {
  // Both sides of a limit are tried: 20 and 2000 still belong to the lower class, 21 and 2001 to
  // the next.
  EXPECT_EQ(RatingClass(20), 0);
  EXPECT_EQ(RatingClass(21), 1);
  EXPECT_EQ(RatingClass(2000), 5);
  EXPECT_EQ(RatingClass(2001), 6);
  EXPECT_STREQ(TurnSignTexture(12), "txtr_gui_signs_checkers");
  // EXPECT_STREQ tells an empty string from null, so a game without a sign must yield an empty
  // string.
  EXPECT_STREQ(TurnSignTexture(3), "");
  EXPECT_STREQ(DoublingLookOf(1).szCaption, "With Dbl");
  EXPECT_STREQ(DoublingLookOf(17).szCaption, "Doubling");
  EXPECT_EQ(DoublingLookOf(-1).nTile, 9);
  EXPECT_STREQ(DoublingLookOf(255).szCaption, "No Double");
}

class FrameTest : public UiRigTest {};

// Events of every kind the interface acts on, in queue order; other pairings are dropped.
TEST_F(FrameTest, UpdateDrainsTheQueueInOrder) {
  Start({5, 0});
  std::vector<std::string> arrPrinted;
  m_pUi->AddChatListener(this, [&](const std::string& str) { arrPrinted.push_back(str); });
  UIEvent chat(UIEVENT_EDIT_ENTER, CMD_CHAT_EDIT);
  chat.m_strText = "hello";
  UIEvent received(UIEVENT_CHAT_RECEIVED, 4);
  received.m_strText = "Bob: hi";
  // Differs from the received event only in its id and text, so it shows that the id decides
  // whether a text is printed.
  UIEvent dropped(UIEVENT_CHAT_RECEIVED, 5);
  dropped.m_strText = "never";
  for (const UIEvent& event : {UIEvent(UIEVENT_OPEN_WINDOW, WND_MAIN_MENU), chat, received, dropped,
                               UIEvent(UIEVENT_SMILEY, 4), UIEvent(UIEVENT_SCROLL, 0)})
    Manager()->PostEvent(event);
  m_pUi->Update();
  EXPECT_TRUE(IsModal(WND_MAIN_MENU));
  EXPECT_EQ(arrPrinted, (std::vector<std::string>{"me: hello", "Bob: hi"}));
  EXPECT_TRUE(m_uiLobby.arrSent.empty());  // offline: echoed, not sent
  // An event that is dropped must still be taken off the queue.
  EXPECT_EQ(Manager()->GetQueuedEvents(), 0u);
}

TEST_F(FrameTest, MenuOffersAreDisabledOfflineAndWhileTheOpponentMoves) {
  Start({5, 0});
  m_pUi->OpenWindowById(WND_MAIN_MENU);
  UIPaneFramed* pMenu = m_pUi->FindWindow(WND_MAIN_MENU);
  for (UIControlButton* pButton : pMenu->m_arrButtons) {
    const bool bOffer = pButton->GetID() == CMD_OFFER_DOUBLE || pButton->GetID() == CMD_OFFER_DRAW;
    // Comparing the flag with bOffer checks both directions: the two offers are disabled and the
    // menu's other buttons are not.
    EXPECT_EQ(pButton->TestFlags(UIF_DISABLED), bOffer) << pButton->GetID();
  }
}

TEST_F(FrameTest, EscapeOpensTheMainMenuForAPlayerAndTheExitWindowForAWatcher) {
  Start({5, 0});
  Manager()->ProcessMessage(nullptr, UIMSG_KEYDOWN, UIKEY_ESCAPE, 0);
  m_pUi->Update();
  EXPECT_TRUE(IsModal(WND_MAIN_MENU));
  Manager()->ProcessMessage(nullptr, UIMSG_KEYDOWN, UIKEY_ESCAPE, 0);  // Back to Play
  m_pUi->Update();
  EXPECT_FALSE(Shown(WND_MAIN_MENU));
  m_pUi->Release();
  Manager()->Release();
  Start({5, 2});
  Manager()->ProcessMessage(nullptr, UIMSG_KEYDOWN, UIKEY_ESCAPE, 0);
  m_pUi->Update();
  EXPECT_TRUE(IsModal(WND_EXIT));
  EXPECT_EQ(WindowLine(WND_EXIT, 1), "\r\nLet's play billiard!");
}

}  // namespace

namespace {

// One radian per second of frame time while visible; hidden, the cup keeps its angle.
TEST_F(ModeTest, TournamentCupTurnsWhileTheRoundFinishedWindowShows) {
  Start({5, 1, 5});
  auto* pWindow = static_cast<GuiWindowRoundFinished*>(m_pUi->FindWindow(WND_ROUND_FINISHED));
  ASSERT_NE(pWindow, nullptr);
  ASSERT_NE(pWindow->m_pItemCup, nullptr);
  EXPECT_FALSE(pWindow->m_pItemCup->m_bVisible);
  m_pUi->ShowWindow(WND_ROUND_FINISHED, true);
  for (int i = 0; i < 9; ++i) m_pUi->Update();  // the show ran one update, the frames nine
  EXPECT_TRUE(pWindow->m_pItemCup->m_bVisible);
  EXPECT_TRUE(pWindow->m_pItemShadow->m_bVisible);
  // Ten updates give one radian, so each adds 0.1, the rig's frame step.
  EXPECT_NEAR(pWindow->m_fYaw, 1.0f, 1e-5);
  // Element 13 (3 * 4 + 1) is the y part of the translation row.
  EXPECT_FLOAT_EQ(pWindow->m_pItemCup->m_matWorld.m[13], 1200.0f);
  m_pUi->ShowWindow(WND_ROUND_FINISHED, false);
  // The window's Update copies its visibility to the cup, so the hiding is checked after a frame.
  m_pUi->Update();
  EXPECT_FALSE(pWindow->m_pItemCup->m_bVisible);
  EXPECT_NEAR(pWindow->m_fYaw, 1.0f, 1e-5);
}

TEST(CupShadow, FlattensPointsOntoThePlaneAwayFromTheLight) {
  const Mat4 m = CupShadowMatrix();
  for (Vec3 point : {Vec3{0, 1500, 0}, Vec3{100, 1300, -40}}) {
    // The matrix yields a w that depends on the point, so the height comes out right only after
    // the division by w.
    const Vec3 flat = TransformCoord(point, m);
    EXPECT_NEAR(flat.y, 1200.0f, 0.01f);
  }
}

}  // namespace
