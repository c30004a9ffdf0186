/*
 * Drives a camera of its own through Setup, OnResize and Update with hand-made frames, and checks
 * the eye, target, angles, distance, pick and frustum that come out. Each test starts from the
 * fixture's board-games set-up and may set up again for backgammon. The orbit's starting distance
 * is settled by the first Update, so tests that measure zoom or picking run a plain frame first. A
 * pick is valid for the latest frame only, while its coordinates outlive it.
 */
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;
const CameraBoard BOARD = {250.0f, -300.0f, 1000.0f, 800.0f};
const float MIN_DISTANCE = 0.51f * std::sqrt(1000.0f * 1000.0f + 800.0f * 800.0f);

struct CameraFixture : ::testing::Test {
  // Calling this again within a test starts the orbit afresh with the new kind's distances. The
  // size given to OnResize matches the buffer size in Frame, so cursor and projection agree.
  void SetUpFor(CameraLimitSet eLimits) {
    limits.Setup(eLimits);
    camera.Setup(BOARD, limits);
    camera.OnResize(800, 600);
  }
  void SetUp() override { SetUpFor(LIMITS_BOARD_GAMES); }
  // With no flags set this is a plain orbit step; the cursor sits in the middle of the buffer, so
  // its ray runs along the view line.
  CameraFrame Frame(float dx = 0, float dy = 0, int32_t nWheel = 0) {
    CameraFrame frame;
    frame.fMouseDx = dx;
    frame.fMouseDy = dy;
    frame.nWheel = nWheel;
    frame.bHasCursor = true;
    frame.fCursorX = 400;
    frame.fCursorY = 300;
    frame.fBufferWidth = 800;
    frame.fBufferHeight = 600;
    return frame;
  }
  CameraLimits limits;
  Camera camera;
};

TEST_F(CameraFixture, SetupPlacesTheEyeOverTheRoomForEachGameKind) {
  struct Case {
    CameraLimitSet eLimits;
    float fEyeY;
  };
  // The heights differ by 410, just as m_fOffsetA does between the two kinds (-590 against -1000).
  for (Case c : {Case{LIMITS_BOARD_GAMES, 4220.0f}, Case{LIMITS_BACKGAMMON, 4630.0f}}) {
    SetUpFor(c.eLimits);
    EXPECT_FLOAT_EQ(camera.GetEye().x, 250.0f);
    EXPECT_FLOAT_EQ(camera.GetEye().y, c.fEyeY);
    EXPECT_NEAR(camera.GetEye().z, 9050.967f, 0.01f);
    EXPECT_FLOAT_EQ(camera.GetTarget().z, -300.0f);
    EXPECT_FALSE(camera.GetNearBoardFlag());  // 9351 units away
  }
  EXPECT_NEAR(limits.m_fHalfDiagonal, 11313.708f, 0.001f);
}

TEST_F(CameraFixture, FirstUpdateStartsTheOrbitPartWayBetweenTheLimits) {
  camera.Update(Frame());
  // MIN_DISTANCE is about 653.1, so 0.7 of the way to 5000 is about 3695.9; for backgammon below,
  // 0.23 of the way to 5200 is about 1698.9.
  EXPECT_NEAR(camera.GetDistance(), MIN_DISTANCE + 0.7f * (5000 - MIN_DISTANCE), 0.01f);
  SetUpFor(LIMITS_BACKGAMMON);
  camera.Update(Frame());
  EXPECT_NEAR(camera.GetDistance(), MIN_DISTANCE + 0.23f * (5200 - MIN_DISTANCE), 0.01f);
  EXPECT_FLOAT_EQ(camera.GetTarget().y, 0.0f);
}

TEST_F(CameraFixture, WheelNotchesMoveSixtyUnitsWithinTheLimits) {
  for (CameraLimitSet eLimits : {LIMITS_BOARD_GAMES, LIMITS_BACKGAMMON}) {
    SetUpFor(eLimits);
    camera.Update(Frame());
    float fStart = camera.GetDistance();
    camera.Update(Frame(0, 0, 1));
    EXPECT_NEAR(camera.GetDistance(), fStart - 60.0f, 0.01f);
    // A thousand notches would move 60000 units, far past either limit, so this frame and the next
    // show the clamping.
    camera.Update(Frame(0, 0, 1000));
    EXPECT_FLOAT_EQ(camera.GetDistance(), MIN_DISTANCE);
    camera.Update(Frame(0, 0, -1000));
    EXPECT_FLOAT_EQ(camera.GetDistance(), eLimits == LIMITS_BACKGAMMON ? 5200.0f : 5000.0f);
    Vec3 offset = camera.GetEye() - camera.GetTarget();
    EXPECT_NEAR(Length(offset), camera.GetDistance(), 0.5f);
  }
}

TEST_F(CameraFixture, PitchStaysWithinTheOrbitAndFreeLookLimits) {
  for (float fDy : {5000.0f, -5000.0f}) {
    for (int i = 0; i < 20; ++i) camera.Update(Frame(0, fDy));
    EXPECT_GE(camera.GetPitch(), 0.0f);
    EXPECT_LE(camera.GetPitch(), 0.95f * PI / 2 + 1e-6f);
  }
  for (float fDy : {5000.0f, -5000.0f}) {
    CameraFrame frame = Frame(0, fDy);
    frame.bFreeLook = true;
    for (int i = 0; i < 20; ++i) camera.Update(frame);
    EXPECT_LE(std::fabs(camera.GetPitch()), 0.8f * PI / 2 + 1e-5f);
  }
}

TEST_F(CameraFixture, EndingFreeLookRestoresTheViewSavedAtItsStart) {
  // Three moving frames, then 57 still ones that let the smoothed offset fade, so the pose read
  // next is the one that free look saves.
  for (int i = 0; i < 60; ++i) camera.Update(Frame(i < 3 ? 30.0f : 0.0f));
  Vec3 eye = camera.GetEye(), target = camera.GetTarget();
  float fYaw = camera.GetYaw(), fPitch = camera.GetPitch();
  CameraFrame look = Frame(200, -80);
  look.bFreeLook = true;
  for (int i = 0; i < 5; ++i) camera.Update(look);
  look = Frame();
  look.bFreeLook = true;
  for (int i = 0; i < 60; ++i) camera.Update(look);  // the smoothed offset dies away
  // Without this the restore checks would pass even if free look had not moved the view.
  EXPECT_GT(Length(camera.GetTarget() - target), 100.0f);
  camera.Update(Frame());
  EXPECT_NEAR(camera.GetYaw(), fYaw, 1e-6f);
  EXPECT_NEAR(camera.GetPitch(), fPitch, 1e-6f);
  EXPECT_NEAR(Length(camera.GetEye() - eye), 0.0f, 0.01f);
  EXPECT_NEAR(Length(camera.GetTarget() - target), 0.0f, 0.01f);
}

TEST_F(CameraFixture, FreeLookEyeNeverSinksBelowFiveHundred) {
  // A flat orbit puts the eye at the orbit target's height of 100.
  for (int i = 0; i < 20; ++i) camera.Update(Frame(0, 5000));
  // The eye must start too low, or the loop would prove nothing. The first free-look frame is
  // checked too, so a gradual lift would fail.
  ASSERT_LT(camera.GetEye().y, 500.0f);
  for (float fDy : {-3000.0f, 3000.0f, 0.0f}) {
    CameraFrame look = Frame(700, fDy);
    look.bFreeLook = true;
    for (int i = 0; i < 15; ++i) {
      camera.Update(look);
      EXPECT_GE(camera.GetEye().y, 500.0f) << fDy << " step " << i;
    }
  }
}

TEST_F(CameraFixture, CentrePixelPicksWhereTheViewLineMeetsTheTable) {
  // The backgammon orbit looks at the board centre on the table itself.
  SetUpFor(LIMITS_BACKGAMMON);
  camera.Update(Frame());
  ASSERT_TRUE(camera.IsPickValid());
  EXPECT_NEAR(camera.GetPickX(), 250.0f, 0.1f);
  EXPECT_NEAR(camera.GetPickZ(), -300.0f, 0.1f);
  float fX, fZ;
  camera.IntersectPickRay(0.0f, fX, fZ);
  EXPECT_NEAR(fX, 250.0f, 0.1f);
  // The ray itself starts at the eye and reaches the same table point.
  Vec3 origin, direction;
  ASSERT_TRUE(camera.GetPickRay(origin, direction));
  EXPECT_NEAR(Length(origin - camera.GetEye()), 0.0f, 1e-3f);
  const Vec3 hit = origin + direction * (-origin.y / direction.y);
  EXPECT_NEAR(hit.x, 250.0f, 0.1f);
  EXPECT_NEAR(hit.z, -300.0f, 0.1f);
  // The other games look at a point 100 above it: the ray hits beyond.
  SetUpFor(LIMITS_BOARD_GAMES);
  camera.Update(Frame());
  Vec3 eye = camera.GetEye(), d = camera.GetTarget() - eye;
  float t = -eye.y / d.y;
  EXPECT_NEAR(camera.GetPickX(), eye.x + d.x * t, 0.5f);
  EXPECT_NEAR(camera.GetPickZ(), eye.z + d.z * t, 0.5f);
}

TEST_F(CameraFixture, NoPickWhileBlockedOrLookingOrRayParallel) {
  camera.Update(Frame());
  float fX = camera.GetPickX(), fZ = camera.GetPickZ();
  // Case 0 blocks picking, case 1 looks with the mouse and case 2 has no cursor. Each clears the
  // valid flag but leaves the last coordinates, so callers must ask IsPickValid first.
  for (int nCase = 0; nCase < 3; ++nCase) {
    CameraFrame frame = Frame();
    frame.bPickBlocked = nCase == 0;
    frame.bMouseLook = nCase == 1;
    frame.bHasCursor = nCase != 2;
    camera.Update(frame);
    EXPECT_FALSE(camera.IsPickValid()) << nCase;
    EXPECT_EQ(camera.GetPickX(), fX);
    EXPECT_EQ(camera.GetPickZ(), fZ);
    float fHitX, fHitZ;
    camera.IntersectPickRay(10.0f, fHitX, fHitZ);
    EXPECT_EQ(fHitX, 0.0f);
    Vec3 origin, direction;
    EXPECT_FALSE(camera.GetPickRay(origin, direction));
  }
  Camera fresh;  // looks along +z from the origin: the centre ray never meets the table
  fresh.Update(Frame());
  EXPECT_FALSE(fresh.IsPickValid());
  EXPECT_EQ(fresh.GetPickX(), NO_PICK);
}

TEST_F(CameraFixture, PathViewIsTakenWhole) {
  Mat4 view = MatrixLookAtLH({100, 2000, 3000}, {100, 0, 0}, {0, 1, 0});
  CameraFrame frame = Frame();
  frame.pPathView = &view;
  camera.Update(frame);
  EXPECT_NEAR(camera.GetEye().y, 2000.0f, 0.05f);
  // A view matrix holds a direction but no target distance, so the target comes out one unit ahead
  // of the eye, not at (100, 0, 0).
  EXPECT_NEAR(Length(camera.GetTarget() - camera.GetEye()), 1.0f, 1e-4f);
  EXPECT_NEAR(camera.GetPitch(), std::atan2(2000.0f, 3000.0f), 1e-4f);
  // The frame has a cursor and nothing blocks it, so it is the path view that rules out the pick.
  EXPECT_FALSE(camera.IsPickValid());
}

TEST_F(CameraFixture, SphereTouchingAFrustumPlaneFromOutsideIsOutside) {
  camera.SetView({0, 0, 0}, {0, 0, 1});
  camera.UpdateFrustum();
  EXPECT_TRUE(camera.IsSphereInFrustum({0, 0, 100}, 1.0f));
  EXPECT_FALSE(camera.IsSphereInFrustum({0, 0, -100}, 1.0f));
  EXPECT_FALSE(camera.IsSphereInFrustum({0, 0, 31000}, 1.0f));
  EXPECT_FALSE(camera.IsSphereInFrustum({5000, 0, 100}, 1.0f));
  // Entry i lies beyond plane i, so this array also fixes the plane order: +x side, -x side,
  // bottom, top, far, near.
  const Vec3 arrOutside[6] = {{900, 0, 1000}, {-900, 0, 1000}, {0, -900, 1000},
                              {0, 900, 1000}, {0, 0, 30500},   {0, 0, -50}};
  for (int i = 0; i < 6; ++i) {
    const Plane& p = camera.GetFrustumPlane(i);
    Vec3 c = arrOutside[i];
    float fDistance = p.a * c.x + p.b * c.y + p.c * c.z + p.d;
    ASSERT_LT(fDistance, 0.0f) << "plane " << i;
    // A radius equal to the distance only touches the plane; one percent more reaches inside. The
    // comparison needs plane normals of unit length.
    EXPECT_FALSE(camera.IsSphereInFrustum(c, -fDistance)) << "plane " << i;
    EXPECT_TRUE(camera.IsSphereInFrustum(c, -fDistance * 1.01f)) << "plane " << i;
  }
}

}  // namespace
