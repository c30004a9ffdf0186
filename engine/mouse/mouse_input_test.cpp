/*
 * Exercises mouse input without a real window: messages are handed to MouseInput, and a fake port
 * supplies the cursor and records what was done to it. Messages change the held buttons, keys and
 * wheel total at once, while actions, deltas and cursor pinning change only in Update, so a test
 * sends or moves first, updates next and checks last. A first update with a look button held pins
 * the cursor, and only later moves are measured from the centre. The last tests check the mapping
 * from virtual keys to raw-state bits.
 */
#include "engine/mouse/mouse_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/mouse/fake_mouse_port.h"

namespace {

constexpr MouseBindingSet BOARD = BINDINGS_BOARD_GAMES;
constexpr MouseBindingSet BACKGAMMON = BINDINGS_BACKGAMMON;

MouseMessage Msg(uint32_t nMsg, uintptr_t wParam = 0) {
  MouseMessage msg;
  msg.nMsg = nMsg;
  msg.wParam = wParam;
  return msg;
}

// The signed turn sits in the high word of wParam. Going through uint16_t keeps a negative turn
// from spreading into higher bits: -240 becomes 0xFF10, then 0xFF100000.
MouseMessage Wheel(int16_t nTurn) { return Msg(WMSG_MOUSEWHEEL, uintptr_t(uint16_t(nTurn)) << 16); }

// The port is declared before the input and so is destroyed after it, which keeps the pointer held
// by the input valid. The two queries read the fixture's flags at each call, so a flag changed in
// mid-test counts from the next query on.
struct MouseFixture : ::testing::Test {
  FakeMousePort port;
  MouseInput input;
  bool bLocalTurn = true;
  bool bModal = false;

  void SetUp() override { Start(BOARD); }
  void Start(MouseBindingSet eBindings) {
    input.Setup(port, eBindings);
    input.SetLocalTurnQuery([this] { return bLocalTurn; });
    input.SetModalQuery([this] { return bModal; });
  }
  void Send(uint32_t nMsg, uintptr_t wParam = 0) { input.OnMouseMessage(Msg(nMsg, wParam)); }
  // Moves the cursor without sending a message, since the look step reads its position from the
  // port.
  void MoveBy(int nDx, int nDy) {
    port.m_Cursor = {port.m_Cursor.nX + nDx, port.m_Cursor.nY + nDy};
  }
  float DeltaLength() const { return std::hypot(input.GetDeltaX(), input.GetDeltaY()); }
};

// What each held button or key makes active, by game kind and whose turn it is.
struct ActionCase {
  const char* szName;
  MouseBindingSet eBindings;
  bool bLocalTurn;
  std::vector<MouseMessage> arrDown;
  int nAction;  // -1: none
};

TEST_F(MouseFixture, HeldButtonsAndKeysChooseTheActionByGameKindAndTurn) {
  const ActionCase arrCases[] = {
      {"right orbits", BOARD, true, {Msg(WMSG_RBUTTONDOWN)}, ACTION_ORBIT_LOOK},
      {"middle looks freely", BOARD, true, {Msg(WMSG_MBUTTONDOWN)}, ACTION_FREE_LOOK},
      {"left picks", BOARD, true, {Msg(WMSG_LBUTTONDOWN)}, ACTION_GAME},
      {"double-click holds too", BOARD, true, {Msg(WMSG_LBUTTONDBLCLK)}, ACTION_GAME},
      {"the later binding wins",
       BOARD,
       true,
       {Msg(WMSG_RBUTTONDOWN), Msg(WMSG_LBUTTONDOWN)},
       ACTION_GAME},
      {"left orbits on the opponent's turn",
       BOARD,
       false,
       {Msg(WMSG_LBUTTONDOWN)},
       ACTION_ORBIT_LOOK},
      {"middle still looks on the opponent's turn",
       BOARD,
       false,
       {Msg(WMSG_MBUTTONDOWN)},
       ACTION_FREE_LOOK},
      {"Ctrl does nothing on a board", BOARD, true, {Msg(WMSG_KEYDOWN, VKEY_CONTROL)}, -1},
      {"Ctrl orbits in backgammon",
       BACKGAMMON,
       true,
       {Msg(WMSG_KEYDOWN, VKEY_CONTROL)},
       ACTION_ORBIT_LOOK},
      {"right is the second game action", BACKGAMMON, true, {Msg(WMSG_RBUTTONDOWN)}, ACTION_GAME_2},
      {"right orbits on the opponent's turn",
       BACKGAMMON,
       false,
       {Msg(WMSG_RBUTTONDOWN)},
       ACTION_ORBIT_LOOK},
      {"nothing held", BACKGAMMON, false, {}, -1},
  };
  for (const ActionCase& c : arrCases) {
    SCOPED_TRACE(c.szName);
    // A new input for each case keeps held buttons from leaking into the next one; the port is
    // shared.
    MouseInput fresh;
    fresh.Setup(port, c.eBindings);
    fresh.SetLocalTurnQuery([&c] { return c.bLocalTurn; });
    for (const MouseMessage& down : c.arrDown) fresh.OnMouseMessage(down);
    fresh.Update();
    // Every action is compared, so a second active action fails the case too, and -1 matches none
    // of them.
    for (int n = 0; n < int(NUM_MOUSE_ACTIONS); ++n)
      EXPECT_EQ(fresh.IsActionActive(n), n == c.nAction) << n;
  }
}

TEST_F(MouseFixture, ModalWindowStopsActionsAndGameKeys) {
  // The held button matters: without it the update would drop the game keys anyway, and the modal
  // window would not be what is tested.
  Send(WMSG_RBUTTONDOWN);
  input.SetKeyState(3, true);
  bModal = true;
  input.SetKeyState(4, true);
  input.Update();
  EXPECT_EQ(input.GetActionMask(), 0u);
  EXPECT_FALSE(input.IsKeyDown(3));
  EXPECT_FALSE(input.IsKeyDown(4)) << "setting a key is refused behind a modal window";
  EXPECT_EQ(input.GetRawState(), 0u);
  EXPECT_TRUE(port.m_bCursorShown);
}

TEST_F(MouseFixture, GameKeyBitsLastOnlyWhileAButtonIsHeldAndBitZeroLooks) {
  // The left button on the local turn gives only the game action, so the look must come from key
  // bit 0. The button also keeps that bit alive until the release.
  Send(WMSG_LBUTTONDOWN);
  input.SetKeyState(0, true);
  input.Update();
  EXPECT_TRUE(input.IsMouseLookActive());
  EXPECT_FALSE(port.m_bCursorShown);
  Send(WMSG_LBUTTONUP);
  input.Update();
  EXPECT_FALSE(input.IsKeyDown(0));
  EXPECT_FALSE(input.IsMouseLookActive());
  EXPECT_TRUE(port.m_bCursorShown);
}

TEST_F(MouseFixture, LookPinsTheCursorToTheCentreAndReleaseReturnsItWhereTheLookBegan) {
  input.SetBackBufferSize(800, 600);
  input.CenterOnWindow(1);
  const MousePoint centre{100 + 400, 50 + 300};
  EXPECT_EQ(input.GetCentre(), centre);
  // Placed before the button goes down, because a pinned frame leaves the last position alone: the
  // return point must already be stored when the look's first update runs.
  port.m_Cursor = {220, 180};
  Send(WMSG_MBUTTONDOWN);
  EXPECT_TRUE(port.m_bCaptured);
  input.Update();
  EXPECT_EQ(port.m_Cursor, centre);
  EXPECT_TRUE(input.IsCentred());
  EXPECT_FALSE(port.m_bCursorShown);

  MoveBy(12, -5);
  input.Update();
  EXPECT_GT(input.GetDeltaX(), 0.0f);
  EXPECT_LT(input.GetDeltaY(), 0.0f);
  // The gain scales both axes alike, so the ratio of -2.4 survives although the deltas themselves
  // are shortened.
  EXPECT_NEAR(input.GetDeltaX() / input.GetDeltaY(), 12.0f / -5.0f, 1e-4f);
  EXPECT_EQ(port.m_Cursor, centre) << "pinned again each frame";

  // The release ends the capture at once, but the cursor goes back only in the next update.
  Send(WMSG_MBUTTONUP);
  EXPECT_FALSE(port.m_bCaptured);
  input.Update();
  EXPECT_EQ(port.m_Cursor, (MousePoint{220, 180}));
  EXPECT_FALSE(input.IsCentred());
  EXPECT_TRUE(port.m_bCursorShown);
  EXPECT_EQ(DeltaLength(), 0.0f);
}

TEST_F(MouseFixture, MovesWithoutLookGiveNoDeltaAndLeaveTheCursorAlone) {
  Send(WMSG_LBUTTONDOWN);
  input.Update();
  MoveBy(40, 40);
  input.Update();
  EXPECT_EQ(DeltaLength(), 0.0f);
  EXPECT_EQ(port.m_nWarps, 0);
  EXPECT_EQ(input.GetLastPosition(), port.m_Cursor);
}

TEST_F(MouseFixture, CaptureEndsOnlyWithTheLastButton) {
  Send(WMSG_LBUTTONDOWN);
  Send(WMSG_RBUTTONDOWN);
  Send(WMSG_LBUTTONUP);
  EXPECT_TRUE(port.m_bCaptured);
  Send(WMSG_RBUTTONUP);
  EXPECT_FALSE(port.m_bCaptured);
}

TEST_F(MouseFixture, AModalWindowDuringALookReturnsAndShowsTheCursor) {
  port.m_Cursor = {300, 300};
  Send(WMSG_RBUTTONDOWN);
  input.Update();
  // Without a pinned cursor there would be nothing to return, and the checks below would prove
  // little.
  ASSERT_TRUE(input.IsCentred());
  bModal = true;
  input.Update();
  EXPECT_EQ(port.m_Cursor, (MousePoint{300, 300}));
  EXPECT_TRUE(port.m_bCursorShown);
}

TEST_F(MouseFixture, AFlickDuringOrbitCountsAsThirtyPixels) {
  // Measures one step from a fresh input, whose gain starts at 0, so results can be compared
  // without carry-over. The first update pins the cursor, which makes the second one see exactly
  // nDx pixels.
  auto FirstLookStep = [this](uint32_t nButtonDown, int nDx) {
    MouseInput fresh;
    fresh.Setup(port, BOARD);
    fresh.OnMouseMessage(Msg(nButtonDown));
    fresh.Update();
    MoveBy(nDx, 0);
    fresh.Update();
    return fresh.GetDeltaX();
  };
  // A step of 100 is scaled by 30 / 100 before the gain is applied, so it ends up equal to a step
  // of 30, gain included.
  const float fFlick = FirstLookStep(WMSG_RBUTTONDOWN, 100);
  EXPECT_FLOAT_EQ(fFlick, FirstLookStep(WMSG_RBUTTONDOWN, 30));
  EXPECT_FLOAT_EQ(FirstLookStep(WMSG_RBUTTONDOWN, 31), fFlick) << "just above the cap";
  EXPECT_LT(FirstLookStep(WMSG_RBUTTONDOWN, 29), fFlick) << "just below the cap is kept";
  EXPECT_FLOAT_EQ(FirstLookStep(WMSG_RBUTTONDOWN, 29), FirstLookStep(WMSG_MBUTTONDOWN, 29));
  EXPECT_GT(FirstLookStep(WMSG_MBUTTONDOWN, 100), fFlick) << "free look has no cap";
}

// Gains worked out by hand from the curve: a lone step of 20 pixels keeps 0.294 of its
// length; held at that speed the gain passes 0.3 and is lifted (0.792 by the third frame);
// standing still lets it decay again.
TEST_F(MouseFixture, GainDampsALoneStepAndRisesWithASteadyMove) {
  Send(WMSG_MBUTTONDOWN);
  input.Update();
  // The second frame gives 0.4 * 0.294 + 0.294 = 0.412 and is not lifted, as the gain before it
  // was still below 0.3. The third reaches 0.459, and 0.459 to the power 0.3 is 0.792.
  const float arrExpected[] = {0.294f, 0.412f, 0.792f};
  for (float fGain : arrExpected) {
    MoveBy(20, 0);
    input.Update();
    EXPECT_NEAR(input.GetDeltaX(), 20.0f * fGain, 20.0f * 0.003f);
  }
  // Each still frame keeps nine tenths of the gain, so 80 of them leave about 0.0002, far inside
  // the tolerance.
  for (int i = 0; i < 80; ++i) input.Update();  // the cursor rests on the centre
  MoveBy(20, 0);
  input.Update();
  EXPECT_NEAR(input.GetDeltaX(), 20.0f * 0.294f, 20.0f * 0.003f);
}

TEST_F(MouseFixture, WheelNotchesCountForOneFrame) {
  input.OnMouseMessage(Wheel(-240));
  input.OnMouseMessage(Wheel(120));
  // Each message is cut to whole notches by itself: -2, +1 and 0 make -1. Adding the raw turns
  // first would give -1 unit and no notch at all.
  input.OnMouseMessage(Wheel(119));  // less than a notch is dropped
  EXPECT_EQ(input.GetWheelNotches(), 0);
  input.Update();
  EXPECT_EQ(input.GetWheelNotches(), -1);
  input.Update();
  EXPECT_EQ(input.GetWheelNotches(), 0);
}

TEST_F(MouseFixture, ActivationForgetsEverythingHeldButDeactivationDoesNot) {
  // For both messages wParam 0 means leaving or hiding and 1 means coming back, and only the
  // latter clears the state.
  for (uint32_t nMsg : {WMSG_ACTIVATEAPP, WMSG_SHOWWINDOW}) {
    Send(WMSG_RBUTTONDOWN);
    Send(WMSG_KEYDOWN, VKEY_SHIFT);
    input.OnMouseMessage(Wheel(360));
    input.SetKeyState(2, true);
    Send(nMsg, 0);
    EXPECT_NE(input.GetRawState(), 0u);
    // The cursor moves while the window is away, so the last position must be read afresh on
    // activation.
    port.m_Cursor = {10, 20};
    Send(nMsg, 1);
    EXPECT_EQ(input.GetRawState(), 0u);
    EXPECT_FALSE(input.IsKeyDown(2));
    EXPECT_EQ(input.GetLastPosition(), (MousePoint{10, 20}));
    // The three notches gathered before activation would show up here if they had been kept.
    input.Update();
    EXPECT_EQ(input.GetWheelNotches(), 0);
    EXPECT_EQ(input.GetActionMask(), 0u);
  }
}

TEST_F(MouseFixture, WindowMovesPutTheCentreOnTheBackBuffersMiddle) {
  MouseMessage moved = Msg(WMSG_WINDOWPOSCHANGED);
  moved.bHasPosition = true;
  moved.nX = 40, moved.nY = 30, moved.nWidth = 1000, moved.nHeight = 700;
  input.OnMouseMessage(moved);
  // The window's corner plus half its size: 40 + 500 and 30 + 350.
  EXPECT_EQ(input.GetCentre(), (MousePoint{540, 380})) << "half the window while no buffer";
  input.SetBackBufferSize(640, 480);
  // A new buffer size moves the centre only at the next centring, hence the repeated message. It
  // now gives 40 + 320 and 30 + 240.
  input.OnMouseMessage(moved);
  EXPECT_EQ(input.GetCentre(), (MousePoint{360, 270}));
  input.OnMouseMessage(Msg(WMSG_WINDOWPOSCHANGED));
  EXPECT_EQ(input.GetCentre(), (MousePoint{320, 240})) << "no record: the desktop";
}

TEST_F(MouseFixture, AnInactiveWindowOnlyFollowsTheCursor) {
  // Orbit look does become active here, but the look step returns before pinning. Following the
  // cursor meanwhile avoids a jump in the first delta once the window is active again.
  Send(WMSG_RBUTTONDOWN);
  MoveBy(70, 0);
  input.Update(false);
  EXPECT_EQ(port.m_nWarps, 0);
  EXPECT_EQ(input.GetLastPosition(), port.m_Cursor);
}

TEST_F(MouseFixture, AnUnreadableCursorGivesNoDelta) {
  Send(WMSG_MBUTTONDOWN);
  input.Update();
  // The look is already pinned, so taking an unread position as a real one would produce a large
  // false step.
  port.m_bReadable = false;
  MoveBy(50, 50);
  input.Update();
  EXPECT_EQ(DeltaLength(), 0.0f);
}

TEST(MouseKeys, ControlKeysHaveTheirBits) {
  // Bit 0 in the table means the key has none. F5 and F11 lie just outside the run from F6 to F10,
  // and the left arrow counts as a control key without having a bit.
  const struct {
    uint32_t nKey, nBit;
  } arrCases[] = {{VKEY_NUMPAD4, 4},   {VKEY_UP, 6},   {VKEY_NUMPAD8, 6},   {VKEY_NEXT, 9},
                  {VKEY_CONTROL, 11},  {VKEY_TAB, 14}, {VKEY_OEM_PLUS, 16}, {VKEY_SUBTRACT, 17},
                  {VKEY_F3, 19},       {VKEY_F6, 20},  {VKEY_F10, 24},      {0x74 /* F5 */, 0},
                  {0x7A /* F11 */, 0}, {'A', 0},       {VKEY_LEFT, 0}};
  for (const auto& c : arrCases) EXPECT_EQ(ControlKeyBit(c.nKey), c.nBit) << std::hex << c.nKey;
  EXPECT_TRUE(IsControlKey(VKEY_LEFT));
  EXPECT_TRUE(IsControlKey(VKEY_HOME));
  EXPECT_TRUE(IsControlKey(VKEY_F1));
  EXPECT_FALSE(IsControlKey('A'));
  EXPECT_FALSE(IsControlKey(0x74));
}

TEST_F(MouseFixture, KeyBitsFollowDownAndUpIncludingSystemKeys) {
  // Windows reports Alt through the system key messages, so these must reach the same bits as
  // ordinary ones. 'A' has no bit and must leave the state unchanged.
  Send(WMSG_SYSKEYDOWN, VKEY_MENU);
  Send(WMSG_KEYDOWN, VKEY_F2);
  Send(WMSG_KEYDOWN, 'A');
  EXPECT_EQ(input.GetRawState(), (1u << 13) | (1u << 18));
  Send(WMSG_SYSKEYUP, VKEY_MENU);
  EXPECT_EQ(input.GetRawState(), 1u << 18);
}

}  // namespace
