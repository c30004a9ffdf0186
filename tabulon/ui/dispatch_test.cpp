// Every row of the two command tables, the offers answered through their windows, the
// settings applied, and the chat's sending rules.
#include <gtest/gtest.h>

#include "interface/chat/chat_filter.h"
#include "interface/chat/pane_chat.h"
#include "interface/chat/pane_smile_select.h"
#include "interface/controls/ui_control_check_box.h"
#include "interface/controls/ui_control_edit.h"
#include "interface/controls/ui_control_selector.h"
#include "interface/controls/ui_text_list.h"
#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/ui/board_panes.h"
#include "tabulon/ui/ui_test_rig.h"

namespace {

constexpr uint32_t OFFLINE = 0, NETWORK = 1, WATCHING = 2;

// One command and what it must leave behind: the open modal window, the calls made to the platform
// and the messages sent to the lobby. The two lists default to empty, so a row that leaves them
// out demands that nothing was called or sent.
struct DispatchCase {
  const char* szWhat;
  uint32_t nMode;
  int32_t nOpenFirst;  // a window opened before the command, 0 none
  bool bCommand;       // a control button (ProcessCommand), else a window button
  int32_t nCode;
  int32_t nModalAfter;  // the open window afterwards, 0 none
  std::vector<std::string> arrPlatform = {}, arrLobby = {};
};

// The same command can depend on the mode: surrender opens the resign window in a network game and
// the exit window otherwise. Rows that quit expect their window still open, because they only ask
// the platform to quit. Exit in a network game has no row here, since it ends the game, which the
// loop forbids; it has a test of its own.
const DispatchCase CASES[] = {
    {"resign from the menu asks to exit", OFFLINE, WND_MAIN_MENU, false, CMD_RESIGN_GAME, WND_EXIT},
    {"settings from the menu", OFFLINE, WND_MAIN_MENU, false, CMD_SETTINGS, WND_SETTINGS},
    {"help keeps the menu open", OFFLINE, WND_MAIN_MENU, false, CMD_HELP, WND_MAIN_MENU},
    {"back to play closes all", OFFLINE, WND_MAIN_MENU, false, CMD_BACK_TO_PLAY, 0},
    {"return closes the exit window", OFFLINE, WND_EXIT, false, CMD_RETURN, 0},
    {"exit offline quits without resigning",
     OFFLINE,
     WND_EXIT,
     false,
     CMD_EXIT,
     WND_EXIT,
     {"quit"}},
    {"exit while watching quits", WATCHING, WND_EXIT, false, CMD_EXIT, WND_EXIT, {"quit"}},
    {"close quits", NETWORK, WND_GAME_OVER, false, CMD_CLOSE, WND_GAME_OVER, {"quit"}},
    {"next game yes waits", NETWORK, WND_NEXT_GAME, false, CMD_NEXT_GAME_YES, 0, {}, {"next 1"}},
    {"next game no quits",
     NETWORK,
     WND_NEXT_GAME,
     false,
     CMD_NEXT_GAME_NO,
     WND_NEXT_GAME,
     {"quit"},
     {"next 0"}},
    {"cancel closes the settings", OFFLINE, WND_SETTINGS, false, CMD_CANCEL, 0},
    {"apply closes the settings", OFFLINE, WND_SETTINGS, false, CMD_APPLY, 0},
    {"a watcher cannot offer a double", WATCHING, WND_EXIT, false, CMD_OFFER_DOUBLE, WND_EXIT},
    {"a watcher cannot offer a draw", WATCHING, WND_EXIT, false, CMD_OFFER_DRAW, WND_EXIT},
    {"a code without a row does nothing", OFFLINE, WND_EXIT, false, 99, WND_EXIT},
    {"window mode", OFFLINE, 0, true, BTN_WINMODE, 0, {"toggle"}},
    {"double button opens its menu", NETWORK, 0, true, BTN_DOUBLE, WND_DOUBLE_STAKES},
    {"surrender in a network game asks to resign", NETWORK, 0, true, BTN_SURRENDER, WND_RESIGN},
    {"surrender offline asks to exit", OFFLINE, 0, true, BTN_SURRENDER, WND_EXIT},
    {"surrender while watching asks to exit", WATCHING, 0, true, BTN_SURRENDER, WND_EXIT},
    {"draw button opens its menu", NETWORK, 0, true, BTN_DRAW, WND_OFFER_DRAW},
    {"smiley panel without a chat pane does nothing", NETWORK, 0, true, BTN_SMILES_PANEL, 0},
};

class DispatchTest : public UiRigTest {};

TEST_F(DispatchTest, CommandTables) {
  // Each row gets a newly started game and interface, so no window or state carries over from the
  // row before.
  for (const DispatchCase& c : CASES) {
    Start({5, c.nMode});
    if (c.nOpenFirst) m_pUi->OpenWindowById(c.nOpenFirst);
    // Control buttons and window buttons enter through different functions, and so test different
    // tables.
    if (c.bCommand)
      m_pUi->ProcessCommand(c.nCode);
    else
      m_pUi->ProcessControlNotify(c.nCode, 0);
    // All eight windows are checked, not just the expected one, so a window left open by mistake
    // fails the row as well. With nModalAfter 0 none of them may be modal.
    for (int32_t nId : {WND_EXIT, WND_MAIN_MENU, WND_SETTINGS, WND_NEXT_GAME, WND_GAME_OVER,
                        WND_DOUBLE_STAKES, WND_RESIGN, WND_OFFER_DRAW})
      EXPECT_EQ(IsModal(nId), nId == c.nModalAfter) << c.szWhat << ": window " << nId;
    EXPECT_EQ(m_platform.arrCalls, c.arrPlatform) << c.szWhat;
    EXPECT_EQ(m_uiLobby.arrSent, c.arrLobby) << c.szWhat;
    EXPECT_FALSE(m_pGame->IsGameOver()) << c.szWhat;
    // The waiting window is not in the list above, and this row expects no modal window, so it
    // needs a check of its own.
    if (c.nCode == CMD_NEXT_GAME_YES) {
      EXPECT_TRUE(Shown(WND_WAIT_NEXT_GAME));
    }
    // The recorders belong to the fixture and keep their entries from row to row; uncleared, the
    // next row would compare against this row's calls too.
    m_platform.arrCalls.clear();
    m_uiLobby.arrSent.clear();
    m_pUi->Release();
    Manager()->Release();
  }
}

// A draw offer that does not go out (none before a record has handed the turn over) shows
// no sent window; one that goes out is covered under Wine by the offers test.
TEST_F(DispatchTest, ADrawOfferThatCannotGoOutShowsNoSentWindow) {
  Start({5, NETWORK});
  m_pUi->ProcessControlNotify(CMD_OFFER_DRAW, 0);
  EXPECT_FALSE(Shown(WND_DRAW_SENT));
  EXPECT_EQ(m_pGame->GetDrawState(), OFFER_NONE);
}

// The backgammon buttons reach the game: the roll throws the dice on the player's turn.
TEST_F(DispatchTest, BackgammonButtonsReachTheGame) {
  Start({10, OFFLINE});
  // The cast relies on the kind given to Start; the assertion after it only catches a null board
  // game.
  auto* pGame = static_cast<BackgammonGame*>(m_pGame->GetBoardGame());
  ASSERT_TRUE(pGame);
  // A die of 0 has not been thrown yet, so any other value after the command proves that the roll
  // took place.
  ASSERT_EQ(pGame->GetDie(0), 0);
  m_pUi->ProcessCommand(BTN_BGM_ROLL);
  EXPECT_NE(pGame->GetDie(0), 0);
}

// The promotion window's answer closes it and hands the letter to the waiting move.
TEST_F(DispatchTest, APromotionAnswerClosesItsWindowAndEndsThePendingMove) {
  Start({5, OFFLINE});
  // Opened through the game and not through the interface, so that the game has a promotion
  // pending for the answer to end.
  m_pGame->OpenWindowById(WND_PROMOTION);  // as a pawn's move onto the last rank does
  ASSERT_TRUE(m_pGame->IsPromotionPending());
  ASSERT_TRUE(Shown(WND_PROMOTION));
  m_pUi->ProcessControlNotify(CMD_PROMOTE, 'Q');
  EXPECT_FALSE(Shown(WND_PROMOTION));
  EXPECT_FALSE(m_pGame->IsPromotionPending());
}

// One press of each button must turn its own property from off to on. Two of the names run the
// other way: the smileys button sets a property that switches smileys off, and the mute button one
// that silences the sound.
TEST_F(DispatchTest, ChatButtonsToggleTheirSettings) {
  Start({5, 1});
  for (int32_t nId : {BTN_CHAT_LOCK, BTN_SMILES, BTN_CHAT_MUTE, BTN_CHAT_MINIMIZE})
    m_pUi->ProcessCommand(nId);
  for (uint32_t nProp :
       {PROP_CHAT_LOCKED, PROP_CHAT_SMILES_OFF, PROP_CHAT_SND_MUTE, PROP_CHAT_MINIMIZED})
    EXPECT_EQ(m_properties.GetValue(nProp), 1u) << nProp;
  // The lock is also written to the settings store, not just held as a property.
  EXPECT_EQ(m_store.ReadDword("ChatLocked"), 1u);
}

// A network game's Exit resigns and stays to see the result; once the game is over, Exit
// only closes and nothing is reported again.
TEST_F(DispatchTest, ExitResignsANetworkGameOnce) {
  Start({5, 1});
  m_pUi->OpenWindowById(WND_EXIT);
  // This wording, with the warning about losing, is the network game's.
  EXPECT_EQ(WindowLine(WND_EXIT, 0),
            "Are you sure\r\nyou want to cancel?\r\nYou will lose the game.\r\nPress 'Esc' for "
            "return to game.");
  m_pUi->ProcessControlNotify(CMD_EXIT, 0);
  EXPECT_TRUE(m_pGame->IsGameOver());
  EXPECT_EQ(m_pGame->GetGameOverReason(), GAME_OVER_RESIGNED);
  EXPECT_FALSE(Shown(WND_EXIT));
  // Stops the test here if the resignation was not reported exactly once, as the count is compared
  // again after the second Exit.
  ASSERT_EQ(m_sessionLobby.m_arrResults.size(), 1u);
  // The game is over by now, so the same command takes the other path: it asks the platform to
  // quit and the result count stays at one.
  m_pUi->ProcessControlNotify(CMD_EXIT, 0);
  EXPECT_EQ(m_platform.arrCalls, std::vector<std::string>{"quit"});
  EXPECT_EQ(m_sessionLobby.m_arrResults.size(), 1u);
}

TEST_F(DispatchTest, DrawOfferedCountsDownAndIsDeclinedOrAccepted) {
  // The first pass declines and the second accepts; everything before the answer is the same in
  // both.
  for (bool bAccept : {false, true}) {
    Start({5, 1, 0, 0, true});
    // Called directly, in the place of a draw offer arriving from the opponent.
    m_pGame->OnDrawState(OFFER_RECEIVED);
    EXPECT_TRUE(IsModal(WND_DRAW_OFFERED));
    auto* pWindow = static_cast<GuiWindowOfferAnswer*>(m_pUi->FindWindow(WND_DRAW_OFFERED));
    EXPECT_EQ(pWindow->m_pWndMain->m_nHeight, 304);  // the explanation reaches below the frame
    EXPECT_EQ(Line(pWindow->m_pItemInfo, 1), "Time remaining: 60 sec.");
    // Of the 60 seconds 8.5 are left, and the line shows 9: the half second is not cut off.
    m_platform.fSeconds = 51.5;
    m_pUi->Update();  // the window runs while the offer waits
    EXPECT_EQ(Line(pWindow->m_pItemInfo, 1), "Time remaining: 9 sec.");
    EXPECT_EQ(pWindow->m_pItemInfo->m_arrLines[1].m_nColour, 0xB9FF7D7Du);
    m_pUi->ProcessControlNotify(bAccept ? CMD_ACCEPT_DRAW : CMD_CONTINUE_PLAY, 0);
    EXPECT_FALSE(Shown(WND_DRAW_OFFERED));
    // Only acceptance ends the game, and then as a draw; after a refusal play goes on with the
    // state set to refused.
    EXPECT_EQ(m_pGame->IsGameOver(), bAccept);
    EXPECT_EQ(m_pGame->GetDrawState(), bAccept ? OFFER_ACCEPTED : OFFER_REFUSED);
    if (bAccept) {
      EXPECT_EQ(m_pGame->GetWinner(), WINNER_DRAW);
    }
    // The answer closes the window, but its countdown text and running flag are checked after one
    // more update.
    m_pUi->Update();
    EXPECT_EQ(Line(pWindow->m_pItemInfo, 1), "");
    EXPECT_FALSE(pWindow->m_bRunning);
    m_pUi->Release();
    Manager()->Release();
    // Back to zero, so that 51.5 is again a step forward in the second pass; otherwise the clock
    // would stand still between its two countdown checks.
    m_platform.fSeconds = 0;
  }
}

TEST_F(DispatchTest, AcceptedDoubleShowsTheDoubledStakeAndState) {
  // Doubling starts out allowed, the state from which an offer can be made.
  Start({5, 1, 0, OFFER_ALLOWED, true});
  m_pGame->OnDoubleState(OFFER_RECEIVED);
  EXPECT_TRUE(IsModal(WND_DOUBLE_OFFERED));
  m_pUi->ProcessControlNotify(CMD_ACCEPT_DOUBLE, 0);
  EXPECT_FALSE(Shown(WND_DOUBLE_OFFERED));
  // The test calls no Update between the answer and these checks, so accepting must by itself
  // refresh the money and doubling items.
  auto* pMoney = static_cast<InfoItemMoney*>(m_pUi->GetIndicatorPane(PANE_INFO_MONEY));
  EXPECT_EQ(Line(pMoney->m_pItemAmount, 0), "$ 3.00");
  auto* pDoubling = static_cast<InfoItemDoubling*>(m_pUi->GetIndicatorPane(PANE_INFO_DOUBLING));
  EXPECT_EQ(Line(pDoubling->m_pItemCaption, 0), "Doubled");
}

// Refusing resigns; the lapse of the answer time in the same frame reports nothing more.
TEST_F(DispatchTest, RefusedDoubleResignsOnceEvenWhenTheAnswerTimeLapses) {
  Start({5, 1, 0, OFFER_ALLOWED, true});
  m_pGame->OnDoubleState(OFFER_RECEIVED);
  m_pUi->ProcessControlNotify(CMD_REFUSE_DOUBLE, 0);
  EXPECT_TRUE(m_pGame->IsGameOver());
  EXPECT_EQ(m_pGame->GetGameOverReason(), GAME_OVER_RESIGNED);
  // The local player is side 0, so giving up makes side 1 the winner.
  EXPECT_EQ(m_pGame->GetWinner(), 1);
  EXPECT_FALSE(Shown(WND_DOUBLE_OFFERED));
  // Fires every timer created so far, the answer time among them, and then lets the relay carry
  // out what they asked for. Together with the second refusal below, this tries both ways of
  // reporting the result twice.
  for (size_t i = 0; i < m_queue.CreatedCount(); ++i) m_queue.Fire(i);
  m_relay.CarryOut();
  m_pUi->ProcessControlNotify(CMD_REFUSE_DOUBLE, 0);
  EXPECT_EQ(m_sessionLobby.m_arrResults.size(), 1u);
}

TEST_F(DispatchTest, OwnDoubleOfferShowsTheWaitingNotice) {
  // The last field is false here, while the tests of a received offer pass true.
  Start({5, 1, 0, OFFER_ALLOWED, false});
  m_pUi->OpenWindowById(WND_DOUBLE_STAKES);
  UIPaneFramed* pMenu = m_pUi->FindWindow(WND_DOUBLE_STAKES);
  // The offer button must be enabled before the command is sent, as doubling is allowed.
  EXPECT_FALSE(pMenu->m_arrButtons[0]->TestFlags(UIF_DISABLED));
  m_pUi->ProcessControlNotify(CMD_OFFER_DOUBLE, 0);
  EXPECT_FALSE(Shown(WND_DOUBLE_STAKES));
  EXPECT_TRUE(Shown(WND_DOUBLE_SENT));
  // The notice is shown without being modal, unlike the window for a received offer, so it does
  // not hold up the interface while the opponent decides.
  EXPECT_FALSE(IsModal(WND_DOUBLE_SENT));
  m_pUi->Update();
  EXPECT_TRUE(m_pUi->FindWindow(WND_DOUBLE_SENT)->m_bRunning);
}

TEST_F(DispatchTest, PromotionWindowOpensForTheGameAndPostsTheLetters) {
  Start({5, 0});
  m_pGame->OpenWindowById(WND_PROMOTION);
  EXPECT_TRUE(IsModal(WND_PROMOTION));
  EXPECT_TRUE(m_pGame->IsPromotionPending());
  UIPaneFramed* pWindow = m_pUi->FindWindow(WND_PROMOTION);
  std::vector<int32_t> arrParams;
  for (UIControlButton* pButton : pWindow->m_arrButtons)
    arrParams.push_back(pButton->m_nEventParam);
  // The character codes of Q, R, B and N, in the order of the buttons; each button posts its
  // letter as the event parameter.
  EXPECT_EQ(arrParams, (std::vector<int32_t>{81, 82, 66, 78}));
}

TEST_F(DispatchTest, ApplyWritesTheSettingsAndSwitchesTheScreenOnlyWhenItChanged) {
  Start({5, 0});
  // The window can be found before it is opened, and the same pointer serves both visits below.
  auto* pSettings = static_cast<GuiWindowSettings*>(m_pUi->FindWindow(WND_SETTINGS));
  m_pUi->ProcessControlNotify(CMD_SETTINGS, 0);
  pSettings->m_pResolutionSelector->SetCurSel(2);
  // The check box and the stored value are opposites: high quality off is written as low graphics
  // 1.
  pSettings->m_pHiQuality->SetCheck(false);
  pSettings->m_pCameraSelector->SetCurSel(1);
  m_pUi->ProcessControlNotify(CMD_APPLY, 0);
  EXPECT_EQ(m_store.ReadDword("Screen3DRes"), 2u);
  EXPECT_EQ(m_store.ReadDword("IsLowGraphics"), 1u);
  EXPECT_EQ(m_properties.GetValue(PROP_CAM_AFTER_SHOT), 2u);
  // The resolution changed but the full-screen box did not, so the platform gets no call to
  // switch.
  EXPECT_TRUE(m_platform.arrCalls.empty());
  m_pUi->ProcessControlNotify(CMD_SETTINGS, 0);
  EXPECT_EQ(pSettings->m_pCameraSelector->GetCurSel(), 2);
  // The first check box is full screen; clearing it is the change that makes Apply call the
  // platform, once.
  pSettings->m_arrCheckBoxes[0]->SetCheck(false);
  m_pUi->ProcessControlNotify(CMD_APPLY, 0);
  EXPECT_EQ(m_platform.arrCalls, std::vector<std::string>{"windowed"});
  EXPECT_EQ(m_store.ReadDword("IsFullSceen"), 0u);
}

// A network game whose printed chat lines are collected, with a filter that refuses exactly the
// text "junk". Tests can put in another filter.
class ChatTest : public UiRigTest {
 protected:
  void SetUp() override {
    UiRigTest::SetUp();
    Start({5, 1});
    // The first argument is the key under which the listener is later removed.
    m_pUi->AddChatListener(this, [this](const std::string& str) { m_arrPrinted.push_back(str); });
    m_pUi->SetChatFilter([](const std::string& str) { return str != "junk"; });
  }
  std::vector<std::string> m_arrPrinted;
};

TEST_F(ChatTest, SixRefusedLinesBlockForAMinute) {
  m_properties.SetValue(1, PROP_CHAT_LOCKED, false);
  m_pUi->SendChatText("hi");
  EXPECT_EQ(m_uiLobby.arrSent, std::vector<std::string>{"chat 2 hi"});
  for (int i = 0; i < 6; ++i) m_pUi->SendChatText("junk");  // the block starts at tick 0
  // The sixth refusal still prints the warning about junk; the notice of the block comes with the
  // next line that is tried.
  EXPECT_EQ(m_arrPrinted.back(), "!!: Please DO NOT send junk or abusive    messages");
  // The last tick of the block. A harmless line is held back as well, but it does not count as a
  // refusal, so the counter stays at 6.
  m_platform.nTicks = 59999;
  m_pUi->SendChatText("hi again");
  EXPECT_EQ(m_arrPrinted.back(), "!!!: Your chat is temporarily BLOCKED");
  EXPECT_EQ(m_uiLobby.arrSent.size(), 1u);
  EXPECT_EQ(m_pUi->m_nChatRefusals, 6);
  // The block lasts from tick 0 up to, but not including, 60000. This line is therefore judged by
  // the filter again, and as the counter was not reset, a single refusal starts a new block until
  // 120000. The try at 61000 falls inside it and the one at 121000 after it.
  m_platform.nTicks = 60000;
  m_pUi->SendChatText("junk");  // a refusal after the block blocks again
  m_platform.nTicks = 61000;
  m_pUi->SendChatText("hi");
  EXPECT_EQ(m_arrPrinted.back(), "!!!: Your chat is temporarily BLOCKED");
  m_platform.nTicks = 121000;
  m_pUi->SendChatText("back");
  EXPECT_EQ(m_uiLobby.arrSent.back(), "chat 2 back");
  m_pUi->RemoveChatListeners(this);
  m_pUi->SendChatText("unseen");
  // The last printed line is still the one from before the removal, so the listener was not called
  // for "unseen".
  EXPECT_EQ(m_arrPrinted.back(), "me: back");
}

// The whole way of a line through the chat pane: a smiley picked in the selector completes
// the draft and goes out in the same frame; a received line marked as picked sends nothing.
TEST_F(ChatTest, APickedSmileyGoesOutWithTheDraftAndAReceivedPickIsOnlyShown) {
  m_properties.SetValue(1, PROP_CHAT_LOCKED, false);
  auto* pChat = static_cast<PaneChat*>(m_pUi->GetIndicatorPane(PANE_CHAT));
  auto* pSelect = static_cast<PaneSmileSelect*>(m_pUi->GetIndicatorPane(PANE_SMILES));
  ASSERT_TRUE(pChat && pSelect);
  pChat->m_pEdit->SetText("text");
  m_pUi->ProcessCommand(BTN_SMILES_PANEL);
  // The layout is brought up to date before the rectangle is read, so that the click is aimed at
  // where the panel now stands.
  Manager()->UpdateLayout();
  const ScreenRect rect = pSelect->m_pWnd->GetRect();
  // Five pixels in from the panel's corner lies the smiley that the next checks expect.
  pSelect->OnMouseDown({rect.x + 5, rect.y + 5});
  m_pUi->Update();
  // One message, not two: the draft and the smiley are joined with a space between them.
  EXPECT_EQ(m_uiLobby.arrSent, std::vector<std::string>{"chat 2 text 8) Hello"});
  EXPECT_EQ(pChat->m_pTextList->m_arrHistory.back().strText, "me: text 8) Hello");
  pChat->m_pEdit->SetText("my draft");
  UIEvent received(UIEVENT_CHAT_RECEIVED, 4);
  // The leading byte 1 marks the line as picked. The literal is split because a hex escape takes
  // in all hex digits that follow: written in one piece, the B of Bob would become part of the
  // character code.
  received.m_strText =
      "\x01"
      "Bob: 8) Hello";
  Manager()->PostEvent(received);
  m_pUi->Update();
  // Had the received pick been treated as the player's own, there would be a second message and
  // the draft would be gone. The history shows the line without its mark.
  EXPECT_EQ(m_uiLobby.arrSent.size(), 1u);
  EXPECT_EQ(pChat->m_pEdit->GetText(), "my draft");
  EXPECT_EQ(pChat->m_pTextList->m_arrHistory.back().strText, "Bob: 8) Hello");
  EXPECT_EQ(pChat->m_pTextList->m_arrHistory.back().nColour, 0xFFFACF73u);
}

TEST_F(ChatTest, TheWordFilterDecidesWhatGoesOut) {
  const char* const WORDS[] = {"dork", ""};
  ChatFilter filter;
  ASSERT_TRUE(filter.Build(WORDS));
  // Takes the place of the fixture's filter. The lambda refers to the local object, so the checks
  // share its state from line to line.
  m_pUi->SetChatFilter([&filter](const std::string& str) { return filter.Check(str); });
  // Hyphens between the letters do not hide the word.
  m_pUi->SendChatText("you d-o-r-k");
  // Passes alone, but its end and the next line, "rk", spell the word across two messages, so the
  // second is refused. The order of these calls matters.
  m_pUi->SendChatText("well do");
  m_pUi->SendChatText("rk");
  EXPECT_EQ(m_arrPrinted, (std::vector<std::string>{
                              "!!: Please DO NOT send junk or abusive    messages", "me: well do",
                              "!!: Please DO NOT send junk or abusive    messages"}));
  EXPECT_EQ(m_uiLobby.arrSent.size(), 1u);
  EXPECT_EQ(m_pUi->m_nChatRefusals, 2);
  // The sender's client filtered what it sent: a received line is shown as it came and
  // counts against no one here.
  UIEvent received(UIEVENT_CHAT_RECEIVED, 4);
  received.m_strText = "Bob: you dork";
  Manager()->PostEvent(received);
  m_pUi->Update();
  EXPECT_EQ(m_arrPrinted.back(), "Bob: you dork");
  // Still the two refusals of the player's own lines, and still one message sent.
  EXPECT_EQ(m_pUi->m_nChatRefusals, 2);
  EXPECT_EQ(m_uiLobby.arrSent.size(), 1u);
}

}  // namespace
