#include "tabulon/view/backgammon_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/render_item.h"
#include "tabulon/board/board_types.h"
#include "tabulon/view/backgammon_motions.h"

namespace {

// A draw that walks through the range, so every test sees the same looks.
LookDraw Walk() {
  return [n = 0]() mutable { return (n = (n * 1103 + 12345) & 0x7FFF); };
}

}  // namespace

TEST(BackgammonLayout, PointUnderTheMouse) {
  struct Case {
    float fX, fZ;
    int nPoint;
  };
  for (const Case& c : {Case{150, 900, 2}, Case{150, 200, 23}, Case{650, 300, -1},
                        Case{-50, 500, 0}, Case{1250, 549.9f, 13}, Case{1350, 500, -1},
                        Case{50, 550, 1}, Case{750, 1000, 7}, Case{750, 10, 18}, Case{-150, 500, 0},
                        Case{-250, 500, -1}, Case{150, -1, -1}, Case{150, 1100.5f, -1}})
    EXPECT_EQ(PointAt(c.fX, c.fZ), c.nPoint) << c.fX << "," << c.fZ;
}

TEST(BackgammonLayout, SlotBasesCheckerPositionsAndTheTray) {
  BackgammonLayout layout;
  layout.SetOwnColour(COLOUR_WHITE);
  layout.Build(Walk());
  struct Case {
    int nPoint, k, nColour, nX, nZ;
  };
  for (const Case& c : {Case{1, 0, COLOUR_WHITE, 50, 1050}, Case{13, 0, COLOUR_WHITE, 1250, 50},
                        Case{6, 0, COLOUR_WHITE, 550, 1050}, Case{7, 0, COLOUR_WHITE, 750, 1050},
                        Case{18, 2, COLOUR_BLACK, 750, 236}, Case{24, 1, COLOUR_BLACK, 50, 143},
                        Case{12, 4, COLOUR_BLACK, 1250, 678}, Case{25, 1, COLOUR_WHITE, 650, 743},
                        Case{25, 1, COLOUR_BLACK, 650, 357}, Case{26, 0, COLOUR_BLACK, 50, 50}}) {
    int nX = 0, nZ = 0;
    layout.GetSlotBase(c.nPoint, c.k, c.nColour, nX, nZ);
    EXPECT_EQ(nX, c.nX) << c.nPoint << "/" << c.k;
    EXPECT_EQ(nZ, c.nZ) << c.nPoint << "/" << c.k;
  }
  // The sixth chip starts a second layer 16 up, leaning 20.46 toward the middle.
  for (int nPoint : {3, 20}) {
    int nX = 0, nZ = 0;
    float fJx = 0, fJz = 0;
    layout.GetSlotBase(nPoint, 0, COLOUR_WHITE, nX, nZ);
    layout.GetSlotJitter(nPoint, 5, COLOUR_WHITE, fJx, fJz);
    const Vec3 position = layout.GetCheckerPosition(nPoint, 5, COLOUR_WHITE);
    EXPECT_FLOAT_EQ(position.y, 16.0f);
    EXPECT_FLOAT_EQ(position.x, nX + fJx);
    EXPECT_NEAR(position.z - nZ - fJz, nPoint < 13 ? -20.46f : 20.46f, 1e-3f);
  }
  // The first chip of a point lies exactly on its base; the bar lifts its chips.
  const Vec3 first = layout.GetCheckerPosition(8, 0, COLOUR_BLACK);
  EXPECT_EQ(first.x, 850.0f);
  EXPECT_EQ(first.z, 1050.0f);
  EXPECT_GE(layout.GetCheckerPosition(25, 0, COLOUR_BLACK).y, 35.0f);
  // In the tray chips stand on edge, the own colour's on the far half.
  const Vec3 own = layout.GetCheckerPosition(0, 2, COLOUR_WHITE);
  const Vec3 other = layout.GetCheckerPosition(0, 2, COLOUR_BLACK);
  EXPECT_FLOAT_EQ(own.x, -50.0f);
  EXPECT_FLOAT_EQ(own.z, 950.0f - 37.0f);
  EXPECT_FLOAT_EQ(other.z, 150.0f + 37.0f);
  EXPECT_NEAR(own.y, 42.27f, 0.01f);
}

// Neighbouring chips of a stack touch: the step along the stack makes up for the step
// sideways, and points beside the frame or the bar lean no more than 2 units outward.
TEST(BackgammonLayout, StackJitterKeepsChipsTouchingAndInsideTheirPoint) {
  BackgammonLayout layout;
  layout.Build(Walk());
  for (int nPoint = 1; nPoint <= 24; ++nPoint) {
    float fPrevX = 0, fPrevZ = 0;
    for (int nSlot = 0; nSlot < 15; ++nSlot) {
      float fX = 0, fZ = 0;
      layout.GetSlotJitter(nPoint, nSlot, COLOUR_WHITE, fX, fZ);
      if (nSlot == 0) {
        EXPECT_EQ(fX, 0.0f);
        EXPECT_EQ(fZ, 0.0f);
      } else {
        const float fAlong = std::fabs(fZ - fPrevZ);
        EXPECT_NEAR(std::hypot(fX - fPrevX, 93.0f - fAlong), 93.0f, 1e-2f) << nPoint;
      }
      if (nPoint == 6 || nPoint == 12 || nPoint == 13 || nPoint == 19) {
        EXPECT_LE(fX, 2.0f);
      }
      if (nPoint == 1 || nPoint == 7 || nPoint == 18 || nPoint == 24) {
        EXPECT_GE(fX, -2.0f);
      }
      fPrevX = fX;
      fPrevZ = fZ;
    }
  }
}

TEST(BackgammonLayout, ADropGoesToTheTargetItWasMeantFor) {
  BackgammonLayout layout;
  layout.SetOwnColour(COLOUR_WHITE);
  // White from 13 (1250, 50) with targets 10 (1050, 1050) and 8 (850, 1050).
  struct Case {
    int t1, t2, nX, nZ, nExpected;
  };
  for (const Case& c : {
           Case{10, 8, 1050, 900, 10},   // near the first
           Case{10, 8, 850, 900, 8},     // near the second
           Case{10, 8, 1000, 1080, 8},   // just beyond 10: three times 58 loses to 153
           Case{8, 10, 1000, 1080, 10},  // as the second target: one and a half times 58 wins
           Case{10, 8, 950, 900, 8},     // a tie goes to the second
           Case{8, 10, 950, 900, 10},
           Case{-1, 8, 1050, 1050, 8},  // a missing target never wins
           Case{10, -1, 850, 1050, 10},
       })
    EXPECT_EQ(layout.ChooseTarget(c.t1, c.t2, 13, c.nX, c.nZ, COLOUR_WHITE), c.nExpected)
        << c.t1 << " " << c.t2 << " at " << c.nX << "," << c.nZ;
}

TEST(BackgammonLayout, ThrowPowerAndFlightTimes) {
  EXPECT_NEAR(GetThrowPower(350), 0.435f, 1e-3f);
  EXPECT_EQ(GetThrowPower(0), 0.0f);
  EXPECT_EQ(GetThrowPower(700), 1.0f);
  EXPECT_EQ(GetThrowPower(5000), 1.0f);
  EXPECT_NEAR(ChipFlightSeconds(1000), 0.548f, 1e-3f);
  EXPECT_NEAR(DiceThrowSeconds(1.0f, 0.1f), 1.1f, 1e-5f);
  EXPECT_NEAR(DiceThrowSeconds(1.0f, 0.2f), 1.2f, 1e-5f);
  EXPECT_NEAR(DiceThrowSeconds(0.0f, 0.1f), 0.7f, 1e-5f);
}

TEST(BackgammonLayout, DiceRestWhereTheThrowSendsThem) {
  const LookDraw middle = [] { return 16383; };  // jitter about 0
  const DieSituation left, right{true, false, 0};
  struct Case {
    int i;
    float fPower;
    const DieSituation* pSituation;
    float fX;
  };
  for (const Case& c :
       {Case{0, 1.0f, &left, 450}, Case{1, 1.0f, &left, 550}, Case{0, 1.0f, &right, 850},
        Case{1, 1.0f, &right, 750}, Case{0, 0.5f, &left, 250}, Case{1, 0.05f, &left, 150}}) {
    const DiePose pose = PlaceDie(c.i, 3, c.fPower, 0, *c.pSituation, {}, middle);
    EXPECT_NEAR(pose.position.x, c.fX, 0.01f) << c.i << " " << c.fPower;
    EXPECT_EQ(pose.position.y, 25.0f);
    EXPECT_NEAR(pose.angles.z, 3.14159265f / 2, 1e-5f);  // three up: a quarter roll
  }
  // A weak throw lands halfway between the die's row and the middle row.
  DieSituation weak;
  weak.fCurrentZ = 940.0f;
  EXPECT_NEAR(PlaceDie(0, 6, 0.05f, 0, weak, {}, middle).position.z, (9 + 5.5f) * 50, 0.01f);
  // Waiting dice lie in the tray, in a row the seed picks; the right tray for side 1.
  const Vec3 kept{1.0f, 2.0f, 3.0f};
  const DiePose waiting = PlaceDie(0, 0, 0.5f, 1, left, kept, middle);
  EXPECT_NEAR(waiting.position.x, -50.0f, 0.01f);
  EXPECT_NEAR(waiting.position.z, 600.0f, 0.01f);
  EXPECT_EQ(waiting.position.y, 55.0f);
  EXPECT_EQ(waiting.angles.x, 1.0f);
  EXPECT_EQ(waiting.angles.z, 3.0f);
  const DieSituation rightTray{false, true, 0};
  EXPECT_NEAR(PlaceDie(1, 0, 0.5f, 1, rightTray, kept, middle).position.x, 1350.0f, 0.01f);
  EXPECT_NEAR(PlaceDie(1, 0, 0.5f, 1, rightTray, kept, middle).position.z, 500.0f, 0.01f);
}

TEST(BackgammonMotions, AChipFliesAnArcEasedInAndOut) {
  BgChipRecord record;
  ChipMotion motion;
  motion.m_pRecord = &record;
  motion.m_vStart = {0, 0, 0};
  motion.m_vEnd = {1000, 0, 0};
  motion.m_vEndAngles = {0, 0.4f, 0};
  motion.m_fDuration = ChipFlightSeconds(1000);
  motion.m_bRunning = true;
  motion.m_fElapsed = motion.m_fDuration / 2;
  motion.Update(0.01f);
  EXPECT_NEAR(record.position.x, 500.0f, 0.01f);
  EXPECT_NEAR(record.position.y, 80.0f, 0.01f);
  EXPECT_NEAR(record.fYaw, 0.2f, 1e-5f);
  // A flight up to a higher stack climbs to it without overshooting.
  for (float t = 0; t <= 1.0f; t += 0.125f) EXPECT_LE(ChipArcHeight(0, 120, t), 120.0f + 1e-3f);
  EXPECT_NEAR(ChipArcHeight(0, 120, 1.0f), 120.0f, 1e-3f);
  EXPECT_NEAR(ChipArcHeight(16, 0, 0.0f), 16.0f, 1e-3f);
  int nSteps = 0;
  while (motion.IsRunning() && ++nSteps < 1000) motion.Update(0.01f);
  EXPECT_FALSE(motion.IsRunning());
  EXPECT_NEAR(record.position.x, 1000.0f, 1e-3f);
  EXPECT_NEAR(record.position.y, 0.0f, 1e-3f);
  ChipMotion orphan;  // without a record the motion stops
  orphan.m_bRunning = true;
  orphan.Update(0.01f);
  EXPECT_FALSE(orphan.IsRunning());
}

// Two dice flying into each other are put back at 68 units, each in its own step.
TEST(BackgammonMotions, ThrownDiceKeepTheirDistanceAndLandOnTheirEndPose) {
  RenderMeshItem arrItems[2];
  BgDieRecord arrDice[2];
  DiceMotion arrMotions[2];
  for (int i = 0; i < 2; ++i) {
    arrDice[i].pItem = &arrItems[i];
    arrMotions[i].m_pDie = &arrDice[i];
    arrMotions[i].m_pOther = &arrMotions[1 - i];
    arrMotions[i].m_vStart = {-50.0f, 55.0f, 500.0f + 100.0f * i};
    arrMotions[i].m_vEnd = {500.0f + 20.0f * i, 25.0f, 550.0f};
    arrMotions[i].m_vEndAngles = {3.14159265f / 2, 1.0f, 0.0f};
    arrMotions[i].m_fDuration = 1.1f;
    arrMotions[i].m_fPower = 1.0f;
    arrMotions[i].m_bRunning = true;
  }
  int nSteps = 0;
  while (arrMotions[0].IsRunning() && ++nSteps < 1000) {
    for (DiceMotion& motion : arrMotions) {
      motion.Update(1.0f / 60);
      const Vec3 d = motion.m_vCurrent - motion.m_pOther->m_vCurrent;
      EXPECT_GE(std::hypot(d.x, d.z), 68.0f - 1e-3f) << nSteps;
    }
  }
  EXPECT_FALSE(arrMotions[1].IsRunning());
  // The spin adds whole turns only: the die shows the end pose's face.
  const Vec3 angles = arrMotions[0].m_vCurrentAngles;
  EXPECT_NEAR(std::remainder(angles.x - 3.14159265f / 2, 2 * 3.14159265f), 0.0f, 1e-4f);
  EXPECT_NEAR(std::remainder(angles.z, 2 * 3.14159265f), 0.0f, 1e-4f);
  EXPECT_NEAR(arrMotions[0].m_vCurrent.y, 25.0f, 1e-3f);
}

TEST(BackgammonLayout, RaysPickUprightChipsAndTurnedDice) {
  const Vec3 down{0, -1, 0};
  EXPECT_NEAR(RayHitsChip({100, 500, 100}, down, {100, 0, 100}), 484.0f, 1e-3f);  // the top
  EXPECT_GT(RayHitsChip({146, 500, 100}, down, {100, 0, 100}), 0.0f);
  EXPECT_LT(RayHitsChip({147, 500, 100}, down, {100, 0, 100}), 0.0f);
  // From the side the ray meets the rim; behind the origin nothing counts.
  EXPECT_NEAR(RayHitsChip({0, 8, 100}, {1, 0, 0}, {100, 0, 100}), 53.5f, 1e-3f);
  EXPECT_LT(RayHitsChip({200, 8, 100}, {1, 0, 0}, {100, 0, 100}), 0.0f);
  // A die turned by 45 degrees reaches 35.4 along x at its corner; unturned only 25.
  const float fQuarter = 3.14159265f / 4;
  EXPECT_GT(RayHitsDie({330, 500, 300}, down, {300, 25, 300}, fQuarter), 0.0f);
  EXPECT_LT(RayHitsDie({330, 500, 300}, down, {300, 25, 300}, 0.0f), 0.0f);
  EXPECT_NEAR(RayHitsDie({300, 500, 300}, down, {300, 25, 300}, 0.3f), 450.0f, 1e-3f);
}
