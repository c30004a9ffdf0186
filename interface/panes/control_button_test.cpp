/*
 * Checks the control buttons on two levels. A table runs the pure show-and-picture decision
 * against a fake host, and the screen tests build real buttons, send mouse messages through the
 * window manager and read back the posted events, colours and textures. A screen test has to
 * create its buttons first and lay the tree out before it reads any coordinates. Settings changed
 * on the host reach a button only through its Update.
 */
#include <gtest/gtest.h>

#include "engine/base/ui_ids.h"
#include "engine/settings/game_property.h"
#include "interface/panes/fake_pane_host.h"
#include "interface/panes/gui_ctrl_button.h"
#include "interface/ui/ui_test_fixture.h"

namespace {

// One row of the table: fnSet changes a default host, and the last two fields are the expected
// decision. The lambdas capture nothing, which is what lets them convert to this plain function
// pointer.
struct Case {
  const char* szWhat;
  int32_t nId;
  void (*fnSet)(FakePaneHost&);
  bool bShown;
  int32_t nPicture;
};

// Each row starts from an offline game of chess, our turn, no chat pane.
const Case CASES[] = {
    {"double offline is hidden even when doubling is set", BTN_DOUBLE,
     [](FakePaneHost& h) { h.nDoubleState = 1; }, false, 0},
    {"double in network mode on our turn", BTN_DOUBLE,
     [](FakePaneHost& h) { h.nDoubleState = 1, h.bNetMode = true; }, true, 0},
    {"double hidden while the opponent moves", BTN_DOUBLE,
     [](FakePaneHost& h) { h.nDoubleState = 1, h.bNetMode = true, h.bLocalTurn = false; }, false,
     0},
    {"double hidden without doubling", BTN_DOUBLE, [](FakePaneHost& h) { h.bNetMode = true; },
     false, 0},
    {"surrender shows", BTN_SURRENDER, [](FakePaneHost&) {}, true, 0},
    {"surrender hidden during the fly-in", BTN_SURRENDER, [](FakePaneHost& h) { h.bFlyIn = true; },
     false, 0},
    {"window mode hidden during the fly-in", BTN_WINMODE, [](FakePaneHost& h) { h.bFlyIn = true; },
     false, 0},
    {"chat lock hidden without the chat pane", BTN_CHAT_LOCK,
     [](FakePaneHost& h) { h.bNetMode = true; }, false, 0},
    {"chat lock follows its setting", BTN_CHAT_LOCK,
     [](FakePaneHost& h) { h.mapVisible[PANE_CHAT] = true, h.mapProps[PROP_CHAT_LOCKED] = 1; },
     true, 1},
    {"chat buttons show during the fly-in", BTN_CHAT_MUTE,
     [](FakePaneHost& h) { h.mapVisible[PANE_CHAT] = true, h.bFlyIn = true; }, true, 0},
    {"minimize shows in network mode with the chat setting", BTN_CHAT_MINIMIZE,
     [](FakePaneHost& h) {
       // The chat pane stays invisible in this row and the button still shows, because its rule
       // asks for network mode and the setting, not for the pane.
       h.bNetMode = true, h.mapProps[PROP_CHAT_PANE] = 1, h.mapProps[PROP_CHAT_MINIMIZED] = 1;
     },
     true, 1},
    {"minimize hidden offline", BTN_CHAT_MINIMIZE,
     [](FakePaneHost& h) { h.mapProps[PROP_CHAT_PANE] = 1; }, false, 0},
    {"smiley panel shows its open state", BTN_SMILES_PANEL,
     [](FakePaneHost& h) { h.mapVisible[PANE_CHAT] = true, h.mapVisible[PANE_SMILES] = true; },
     true, 1},
    {"backgammon roll on our turn", BTN_BGM_ROLL, [](FakePaneHost& h) { h.nKind = 10; }, true, 0},
    {"backgammon roll when the client says no", BTN_BGM_ROLL,
     [](FakePaneHost& h) { h.nKind = 10, h.bClientButtons = false; }, false, 0},
    {"backgammon move hidden while the opponent moves", BTN_BGM_MOVE,
     [](FakePaneHost& h) { h.nKind = 10, h.bLocalTurn = false; }, false, 0},
    {"backgammon undo hidden after the game", BTN_BGM_UNDO,
     [](FakePaneHost& h) { h.nKind = 10, h.bGameOver = true; }, false, 0},
};

TEST(ControlButtons, ShowAndPictureFollowTheRules) {
  for (const Case& c : CASES) {
    // A new host for each row keeps one row's settings from leaking into the next.
    FakePaneHost host;
    c.fnSet(host);
    const ControlButtonLook look = DecideControlButton(c.nId, host);
    EXPECT_EQ(look.bShown, c.bShown) << c.szWhat;
    // The picture is compared for hidden buttons too, since the decision fills it in whether or
    // not the button shows.
    EXPECT_EQ(look.nPicture, c.nPicture) << c.szWhat;
  }
}

class ControlButtonScreen : public UITest {};

TEST_F(ControlButtonScreen, PressPostsItsIdOnTheWayDownAndIdZeroPostsNothing) {
  FakePaneHost host;
  // Id 0 has no row in the table of kinds, so the silent button needs the long Create with its own
  // layout and picture.
  GuiCtrlButton button(host, BTN_SURRENDER), silent(host, 0);
  button.Create();
  silent.Create(0x1111, {0, 0}, {0, 0, 32, 32}, {}, "txtr_gui_btn_surrend", "");
  Manager()->UpdateLayout();
  const ScreenRect rect = button.m_pWnd->GetRect();
  // The offset of 2 counts inward from the right edge of a 1024 wide screen: 1024 - 2 - 32 = 990.
  EXPECT_EQ(rect.x, 1024 - 2 - 32);
  EXPECT_EQ(rect.y, 167);
  // With x at 990 and a width of 32 this is the point (1022, 199), which still hits because both
  // edges count as inside.
  const int32_t x = rect.x + rect.nWidth, y = rect.y + rect.nHeight;  // the corner counts
  Manager()->ProcessMessage(nullptr, UIMSG_MOUSEMOVE, 0, UIMakeLParam(x, y));
  EXPECT_EQ(button.m_pItemBackgr->m_arrCorners[0].nColour, 0xFFFFFFFFu);  // highlight
  EXPECT_TRUE(
      Manager()->ProcessMessage(nullptr, UIMSG_LBUTTONDOWN, UIMK_LBUTTON, UIMakeLParam(x, y)));
  EXPECT_TRUE(Manager()->ProcessMessage(nullptr, UIMSG_LBUTTONUP, 0, UIMakeLParam(x, y)));
  // One event for a full click: the press posts it and the release is only consumed.
  EXPECT_EQ(DrainEvents(), std::vector<std::string>{"5:21:0"});
  Manager()->ProcessMessage(nullptr, UIMSG_LBUTTONDOWN, UIMK_LBUTTON, UIMakeLParam(1, 1));
  EXPECT_TRUE(DrainEvents().empty());
  // One pixel past the edge is outside, so the pane is told that the mouse left and the normal
  // colour returns.
  Manager()->ProcessMessage(nullptr, UIMSG_MOUSEMOVE, 0, UIMakeLParam(x + 1, y));
  EXPECT_EQ(button.m_pItemBackgr->m_arrCorners[0].nColour, 0xB9FFFFFFu);  // normal again
}

TEST_F(ControlButtonScreen, WatcherSurrenderShowsTheClosePictureChosenOnce) {
  FakePaneHost host;
  host.bSpectator = true;
  GuiCtrlButtonSurrender button(host, BTN_SURRENDER);
  button.Create();
  EXPECT_EQ(button.m_pItemBackgr->m_arrTextures[0], m_Resources.Get("txtr_gui_btn_closeapp"));
  host.bSpectator = false;
  // The host no longer reports a watcher, but Update leaves a button without a second picture
  // alone, so the choice made in Create stays.
  button.Update();
  EXPECT_EQ(button.m_pItemBackgr->m_arrTextures[0], m_Resources.Get("txtr_gui_btn_closeapp"));
}

TEST_F(ControlButtonScreen, ToggleButtonSwapsItsPictureWithTheSetting) {
  FakePaneHost host;
  host.mapVisible[PANE_CHAT] = true;
  GuiCtrlButton button(host, BTN_CHAT_MUTE);
  button.Create();
  button.Update();
  EXPECT_EQ(button.m_pItemBackgr->m_arrTextures[0], m_Resources.Get("txtr_gui_chat_soundon"));
  // An unset property reads as 0 in the fake host, which gave the first picture above; 1 selects
  // the second.
  host.mapProps[PROP_CHAT_SND_MUTE] = 1;
  button.Update();
  EXPECT_EQ(button.m_pItemBackgr->m_arrTextures[0], m_Resources.Get("txtr_gui_chat_mute"));
  host.mapVisible[PANE_CHAT] = false;
  button.Update();
  EXPECT_FALSE(button.IsVisible());
}

}  // namespace
