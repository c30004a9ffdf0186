#include "tabulon/view/backgammon_view.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/render_item.h"
#include "interface/ui/ui_element.h"
#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/backgammon/fake_backgammon_host.h"
#include "tabulon/view/view_ports.h"
#include "tabulon/view/view_test_rig.h"

namespace {

// The mouse over a table point: the ray comes straight down onto it.
class FakeBackgammonInput : public BackgammonInput {
 public:
  bool GetPickPoint(float& fX, float& fZ) override {
    fX = m_fX;
    fZ = m_fZ;
    return m_bRay;
  }
  bool IsSelectHeld() override { return m_bSelect; }
  void SetMouseLook(bool bOn) override { m_bMouseLook = bOn; }
  bool GetPickRay(Vec3& origin, Vec3& direction) override {
    origin = {m_fX, 3000, m_fZ};
    direction = {0, -1, 0};
    return m_bRay;
  }
  void IntersectPickRay(float, float& fX, float& fZ) override {
    fX = m_fX;
    fZ = m_fZ;
  }
  bool IsSecondHeld() override { return m_bSecond; }
  bool IsAnyButtonDown() override { return m_bSelect || m_bSecond; }
  void GetCursorPoint(float& fX, float& fY) override { fX = fY = 100; }
  uint32_t GetTickCount() override { return m_nTick; }
  float GetCameraPitch() override { return 0.8f; }

  void Aim(Vec3 point) {
    m_fX = point.x;
    m_fZ = point.z;
  }

  float m_fX = -1000, m_fZ = -1000;
  bool m_bRay = true, m_bSelect = false, m_bSecond = false, m_bMouseLook = false;
  uint32_t m_nTick = 1000;
};

class FakeBackgammonViewHost : public BackgammonViewHost {
 public:
  explicit FakeBackgammonViewHost(FakeBackgammonHost& session, BackgammonGame& game)
      : m_session(session), m_game(game) {}
  BackgammonGame* GetBackgammon() const override { return &m_game; }
  int GetActiveSide() const override { return m_session.GetActiveSide(); }
  bool IsSideLocal(int nSide) const override { return m_session.IsSideLocal(nSide); }
  int GetSideColour(int nSide) override { return m_session.GetSideColour(nSide); }
  bool IsFlyInPlaying() const override { return m_bFlyIn; }
  void ResyncFromRecord() override { ++m_nResyncs; }
  int DrawLookRandom() override { return m_nDraw = (m_nDraw * 1103 + 12345) & 0x7FFF; }

  FakeBackgammonHost& m_session;
  BackgammonGame& m_game;
  int m_nResyncs = 0;
  int m_nDraw = 1;
  bool m_bFlyIn = false;
};

class BackgammonViewTest : public ::testing::Test {
 protected:
  BackgammonViewTest() {
    m_game.SetHost(&m_session);
    m_session.m_pGame = &m_game;
    m_game.LoadDefaultSetup();
    m_view.Build();
  }
  ~BackgammonViewTest() override { m_pRoot->DestroyTree(); }

  void Frame(float fSeconds = 1.0f / 60) {
    m_input.m_nTick += static_cast<uint32_t>(fSeconds * 1000);
    m_view.Update(fSeconds);
  }
  // Frames until nothing moves (and one idle frame after).
  void Settle() {
    for (int i = 0; i < 600 && (i == 0 || m_view.IsAnyMotionRunning()); ++i) Frame();
    Frame();
  }
  // The opening as the view plays it: both dice thrown, then play starts.
  void PlayOpening(int nFirst, int nSecond) {
    m_session.ScriptDie(nFirst);
    m_session.ScriptDie(nSecond);
    Frame();
    ASSERT_EQ(m_game.GetState(), BG_STATE_OPENING_ROLLED);
    Frame();
    ASSERT_TRUE(m_view.GetDiceMotion(0).IsRunning());
    Settle();
    ASSERT_EQ(m_game.GetState(), BG_STATE_PLAYING);
  }
  int ChipOn(int nPoint, int nColour) const {
    for (int i = 0; i < BG_VIEW_CHIPS; ++i) {
      if (m_view.GetChip(i).nPoint == nPoint && BackgammonView::ChipColour(i) == nColour) return i;
    }
    return -1;
  }
  // Presses the select button over a point, holds it and lets it go there.
  void Click(Vec3 at, uint32_t nHoldMs = 100) {
    m_input.Aim(at);
    Frame();
    m_input.m_bSelect = true;
    Frame();
    m_input.m_nTick += nHoldMs;
    Frame();
    m_input.m_bSelect = false;
    Frame();
  }

  FakeBackgammonHost m_session;
  BackgammonGame m_game{m_session};
  FakeBackgammonViewHost m_host{m_session, m_game};
  FakeBackgammonInput m_input;
  FakeViewResources m_resources;
  RenderGroup* m_pRoot = new RenderGroup;
  BackgammonView m_view{m_host, m_input, m_resources, m_pRoot};
};

// The dice lie empty from the start, yet a click acts only once play has begun: not while
// the camera flies in, not while the opening's dice fly, never for a side played elsewhere.
TEST_F(BackgammonViewTest, TakesInputOnlyOncePlayHasBegunForALocalMover) {
  m_host.m_bFlyIn = true;
  Frame();
  EXPECT_FALSE(m_view.TakesInput());
  EXPECT_EQ(m_game.GetState(), BG_STATE_OPENING);  // the opening waits for the camera
  m_host.m_bFlyIn = false;
  m_session.ScriptDie(5);
  m_session.ScriptDie(2);
  Frame();
  EXPECT_EQ(m_game.GetState(), BG_STATE_OPENING_ROLLED);
  EXPECT_FALSE(m_view.TakesInput());
  Settle();
  ASSERT_EQ(m_game.GetState(), BG_STATE_PLAYING);
  EXPECT_TRUE(m_view.TakesInput());
  m_session.m_arrLocal[m_session.GetActiveSide() & 1] = false;
  EXPECT_FALSE(m_view.TakesInput());
}

TEST_F(BackgammonViewTest, TheOpeningIsThrownAndPlayStartsWhenTheDiceLie) {
  m_session.ScriptDie(5);
  m_session.ScriptDie(2);
  Frame();  // the dice are laid in the tray, then the opening is rolled
  EXPECT_EQ(m_view.GetDie(0).nState, DIE_WAITING);
  EXPECT_LT(m_view.GetDie(0).position.x, 0.0f);
  EXPECT_EQ(m_game.GetState(), BG_STATE_OPENING_ROLLED);
  EXPECT_FALSE(m_view.IsBusy());  // side 0 is played here
  Settle();
  ASSERT_EQ(m_game.GetState(), BG_STATE_PLAYING);
  EXPECT_EQ(m_session.m_nReseeds, 1);
  // The chips lie on the game's points: fifteen of each colour, five on white's 6.
  int nOnSix = 0;
  for (int i = 0; i < BG_VIEW_CHIPS; ++i) {
    const BgChipRecord& chip = m_view.GetChip(i);
    EXPECT_GE(chip.nPoint, 1) << i;
    if (chip.nPoint == 6 && BackgammonView::ChipColour(i) == COLOUR_WHITE) ++nOnSix;
    EXPECT_TRUE(chip.pItem->m_bVisible) << i;
  }
  EXPECT_EQ(nOnSix, 5);
  // One die per player in the opening; both lie in the left half for side 0.
  EXPECT_EQ(m_view.GetDie(0).pItem->m_pMesh, m_resources.Get("Backgammon/Backgammon_Dice_white"));
  EXPECT_EQ(m_view.GetDie(1).pItem->m_pMesh, m_resources.Get("Backgammon/Backgammon_Dice_red"));
  for (int i = 0; i < 2; ++i) EXPECT_LT(m_view.GetDie(i).position.x, 650.0f);
  EXPECT_FALSE(m_view.IsBusy());
}

TEST_F(BackgammonViewTest, AClickMovesToTheDefaultTargetAndALongPressMovesNothing) {
  PlayOpening(5, 2);  // white 5 and 2
  const int nChip = ChipOn(13, COLOUR_WHITE);
  const Vec3 at = m_view.GetChip(nChip).position;
  Click(at, 3000);
  EXPECT_EQ(m_game.GetPoint(13)->nWhite, 5);
  EXPECT_FALSE(m_view.IsAnyMotionRunning());
  Click(at);
  EXPECT_EQ(m_game.GetPoint(8)->nWhite, 4);  // the larger die: 13/8
  ASSERT_TRUE(m_view.IsAnyMotionRunning());
  EXPECT_TRUE(m_view.IsBusy());
  EXPECT_TRUE(m_view.GetDragChip(0).pItem->m_bVisible);
  const size_t nEnds = m_session.m_arrTurnEnds.size();
  Settle();
  // The flight's end closes the move: one turn end with its action.
  ASSERT_EQ(m_session.m_arrTurnEnds.size(), nEnds + 1);
  EXPECT_EQ(m_session.m_arrTurnEnds.back().strAction, "13/8");
  EXPECT_EQ(m_view.GetChip(nChip).nPoint, 8);
  m_input.Aim({-1000, 0, -1000});  // off the chips: no highlighted chip remains
  Frame();
  EXPECT_FALSE(m_view.GetDragChip(0).pItem->m_bVisible);
}

TEST_F(BackgammonViewTest, ADragDropsOnThePointOrTheTargetItWasMeantFor) {
  PlayOpening(5, 2);
  const int nChip = ChipOn(24, COLOUR_WHITE);
  const Vec3 from = m_view.GetChip(nChip).position;
  m_input.Aim(from);
  Frame();
  m_input.m_bSelect = true;
  Frame();
  // Dragged over to point 22's column but short of it: 22 is the nearer target.
  m_input.Aim({from.x + 180, 0, from.z + 30});
  Frame();
  EXPECT_TRUE(m_view.IsDragging());
  EXPECT_EQ(m_view.GetDragChip(0).position.y, 80.0f);
  EXPECT_TRUE(m_view.GetMarker(0)->m_bVisible || m_view.GetMarker(1)->m_bVisible);
  m_input.m_bSelect = false;
  Frame();
  EXPECT_EQ(m_game.GetPoint(22)->nWhite, 1);
  Settle();
  EXPECT_EQ(m_session.m_arrTurnEnds.back().strAction, "24/22");
}

// Off the board (beyond the near edge, on the bar) the drop lies on no point; with the
// 5 of 24/19 blocked only 22 is a target, and the chip goes there, as a player meant.
TEST_F(BackgammonViewTest, ADragDroppedOffTheBoardGoesToTheOnlyTarget) {
  PlayOpening(5, 2);
  const std::string strOpening = m_game.SavePosition();
  const Vec3 arrDrops[] = {{50, 0, -150}, {650, 0, 150}};
  for (const Vec3& drop : arrDrops) {
    ASSERT_TRUE(m_game.LoadPosition(strOpening));
    Frame();
    const BgTargets targets = m_game.Targets(24, COLOUR_WHITE);
    ASSERT_EQ(targets.arrTo[0], -1);  // 19 is red's point
    ASSERT_EQ(targets.arrTo[1], 22);
    ASSERT_EQ(PointAt(drop.x, drop.z), -1);
    m_input.Aim(m_view.GetChip(ChipOn(24, COLOUR_WHITE)).position);
    Frame();
    m_input.m_bSelect = true;
    Frame();
    m_input.Aim(drop);
    Frame();
    ASSERT_TRUE(m_view.IsDragging());
    m_input.m_bSelect = false;
    Frame();
    EXPECT_EQ(m_game.GetPoint(22)->nWhite, 1) << drop.x << " " << drop.z;
    Settle();
  }
}

TEST_F(BackgammonViewTest, TargetMarksShowUnderAHoveredChipOfTheMover) {
  PlayOpening(5, 2);
  m_input.Aim(m_view.GetChip(ChipOn(13, COLOUR_WHITE)).position);
  Frame();
  // 13/8 (5) lies on the far edge at 8's column, 13/11 (2) too.
  ASSERT_TRUE(m_view.GetMarker(0)->m_bVisible);
  ASSERT_TRUE(m_view.GetMarker(1)->m_bVisible);
  EXPECT_EQ(m_view.GetMarker(0)->m_matWorld.m[12], 850.0f);
  EXPECT_EQ(m_view.GetMarker(0)->m_matWorld.m[14], 1136.0f);
  EXPECT_EQ(m_view.GetMarker(1)->m_matWorld.m[12], 1150.0f);
  EXPECT_FLOAT_EQ(m_view.GetMarker(1)->m_matWorld.m[13], 35.1f);
  // A red chip is not the mover's: no marks, no highlight.
  m_input.Aim(m_view.GetChip(ChipOn(12, COLOUR_BLACK)).position);
  Frame();
  EXPECT_FALSE(m_view.GetMarker(0)->m_bVisible);
  EXPECT_EQ(m_view.GetSelectedChip(), -1);
}

// Dice held 0.35 s are thrown with power 0.435, both together; the end of the throw
// closes the roll as a turn end.
TEST_F(BackgammonViewTest, HeldDiceAreThrownWithThePowerOfTheHold) {
  PlayOpening(5, 2);
  m_input.Aim(m_view.GetChip(ChipOn(13, COLOUR_WHITE)).position);
  for (int nFrom : {13, 8})
    ASSERT_TRUE(m_game.MoveChecker(nFrom, nFrom - (nFrom == 13 ? 5 : 2), COLOUR_WHITE));
  m_game.EndTurn(1);  // black's turn, played here as well
  Settle();
  ASSERT_EQ(m_session.m_nActiveSide, 1);
  ASSERT_EQ(m_view.GetDie(0).nState, DIE_WAITING);
  EXPECT_GT(m_view.GetDie(0).position.x, 1300.0f);  // side 1 throws from the right tray
  m_input.Aim(m_view.GetDie(0).position);
  Frame();
  m_input.m_bSelect = true;
  Frame(0);
  m_input.m_nTick += 350;
  Frame(0);
  EXPECT_TRUE(m_view.GetGauge()->m_bVisible);
  EXPECT_EQ(m_view.GetDie(0).pItem->m_strTechnique, "RenderBgmDiceHilite");
  m_session.ScriptDie(6);
  m_session.ScriptDie(3);
  m_input.m_bSelect = false;
  Frame(0);
  ASSERT_FALSE(m_game.IsDiceEmpty());
  Frame();
  ASSERT_TRUE(m_view.GetDiceMotion(0).IsRunning());
  ASSERT_TRUE(m_view.GetDiceMotion(1).IsRunning());
  EXPECT_NEAR(m_view.GetDiceMotion(0).m_fPower, 0.435f, 1e-3f);
  // Both dice in the mover's colour now.
  EXPECT_EQ(m_view.GetDie(1).pItem->m_pMesh, m_resources.Get("Backgammon/Backgammon_Dice_red"));
  EXPECT_EQ(m_view.GetDie(0).pItem->m_pMesh, m_resources.Get("Backgammon/Backgammon_Dice_red"));
  const size_t nEnds = m_session.m_arrTurnEnds.size();
  Settle();
  EXPECT_EQ(m_session.m_arrTurnEnds.size(), nEnds + 1);
  for (int i = 0; i < 2; ++i) EXPECT_GE(m_view.GetDie(i).position.x, 650.0f);
}

// A received move holds the commands back until it has flown and the record is loaded.
TEST_F(BackgammonViewTest, AReceivedMoveIsShownThenTheRecordIsLoaded) {
  PlayOpening(5, 2);
  m_session.m_nActiveSide = 1;
  m_session.m_arrLocal[1] = false;
  ASSERT_TRUE(m_game.LoadPosition("W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31"));
  Frame();
  EXPECT_FALSE(m_view.IsBusy());
  ASSERT_TRUE(m_game.ApplyTurnAction("13/10"));
  EXPECT_TRUE(m_view.IsBusy());
  Frame();
  EXPECT_TRUE(m_view.IsAnyMotionRunning());
  EXPECT_TRUE(m_view.IsBusy());
  EXPECT_EQ(m_host.m_nResyncs, 0);
  Settle();
  EXPECT_EQ(m_host.m_nResyncs, 1);
  EXPECT_FALSE(m_view.IsBusy());
  EXPECT_EQ(m_view.GetChip(ChipOn(15, COLOUR_BLACK)).nPoint, 15);
}

// A move the view cannot fly (no chip of the mover stands where it came from, as after a
// missed record) must not leave the commands waiting: the record is loaded at once.
TEST_F(BackgammonViewTest, AReceivedMoveThatCannotFlyLoadsTheRecordAtOnce) {
  PlayOpening(5, 2);
  m_session.m_nActiveSide = 1;
  m_session.m_arrLocal[1] = false;
  ASSERT_TRUE(m_game.LoadPosition("W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31"));
  // The chips were never laid out on this position: red's 13 (index 12) stays empty.
  for (int i = 15; i < BG_VIEW_CHIPS; ++i) const_cast<BgChipRecord&>(m_view.GetChip(i)).nPoint = 1;
  ASSERT_TRUE(m_game.ApplyTurnAction("13/10"));
  Frame();
  EXPECT_EQ(m_host.m_nResyncs, 1);
  EXPECT_FALSE(m_view.IsAnyMotionRunning());
  EXPECT_FALSE(m_view.IsBusy());
}

TEST_F(BackgammonViewTest, APauseHoldsEverythingAndAHeldButtonTurnsTheCamera) {
  PlayOpening(5, 2);
  m_view.Pause(2.0f);
  const Vec3 before = m_view.GetChip(0).position;
  ASSERT_TRUE(m_game.MoveChecker(13, 8, COLOUR_WHITE));
  m_input.m_bSecond = true;
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(m_view.IsBusy());
  EXPECT_TRUE(m_input.m_bMouseLook);
  EXPECT_EQ(m_view.GetChip(0).position.x, before.x);
  m_input.m_bSecond = false;
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_FALSE(m_view.IsBusy());
  EXPECT_FALSE(m_input.m_bMouseLook);
}

// Upper layers draw fainter, smaller ground shadows; a chip in the tray casts its long
// shadow and the first one darkens the tray's floor.
TEST_F(BackgammonViewTest, ShadowsFollowLayersAndTheTray) {
  ASSERT_TRUE(m_game.LoadPosition("W6-7,0-8:B24-15 00"));
  m_session.ScriptDie(5);
  m_session.ScriptDie(2);
  Frame();
  const int nSixth = [&] {
    for (int i = 0; i < 15; ++i)
      if (m_view.GetChip(i).nPoint == 6 && m_view.GetChip(i).nSlot == 5) return i;
    return -1;
  }();
  ASSERT_GE(nSixth, 0);
  const ChipShadowSet& upper = m_view.GetChipShadows(nSixth);
  ASSERT_TRUE(upper.pGround->m_bVisible);
  EXPECT_FLOAT_EQ(upper.pGround->m_fAlpha, 0.6f);
  EXPECT_FLOAT_EQ(upper.pGround->m_matWorld.m[0], 0.9f);
  // The chip under it carries its outline on its face.
  int nCovered = 0;
  for (int i = 0; i < 15; ++i) nCovered += m_view.GetChipShadows(i).arrTop[0]->m_bVisible;
  EXPECT_GE(nCovered, 1);
  const int nTray = ChipOn(0, COLOUR_WHITE);
  const ChipShadowSet& tray = m_view.GetChipShadows(nTray);
  EXPECT_TRUE(tray.pBearOff->m_bVisible);
  EXPECT_FALSE(tray.pGround->m_bVisible);
}
}  // namespace
