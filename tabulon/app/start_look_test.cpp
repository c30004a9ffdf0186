/*
 * Checks the two halves of a start look separately: parsing the text into degrees, then turning a
 * camera, which is measured against an untouched twin.
 */
#include "tabulon/app/start_look.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/camera/camera.h"

namespace {

TEST(StartLook, ReadsTwoNumbersInDegreesAndRefusesAnythingElse) {
  struct Case {
    const char* szText;
    bool bRead;
    float fYaw = 0, fPitch = 0;
  };
  // The limit itself passes (360) and 361 does not. "320," fails because no digits follow the
  // comma, and "320,0 " because the second number must end exactly at the terminator.
  const Case arrCases[] = {
      {"320,0", true, 320, 0},
      {"-45.5,12", true, -45.5f, 12},
      {"0,360", true, 0, 360},
      {nullptr, false},
      {"", false},
      {"320", false},
      {"320,", false},
      {",10", false},
      {"320,0,5", false},
      {"320;0", false},
      {"320,0 ", false},
      {"nan,0", false},
      {"inf,0", false},
      {"361,0", false},
      {"0,1e30", false},
      {"yaw,pitch", false},
  };
  for (const Case& c : arrCases) {
    std::optional<StartLook> look = ParseStartLook(c.szText);
    // A null text cannot be streamed as a string, hence the substitute.
    ASSERT_EQ(look.has_value(), c.bRead) << (c.szText ? c.szText : "(none)");
    if (!look) continue;
    EXPECT_FLOAT_EQ(look->fYawDegrees, c.fYaw);
    EXPECT_FLOAT_EQ(look->fPitchDegrees, c.fPitch);
  }
}

// The orbit takes the direction and keeps its target and distance; a look above the
// horizon is held level, as the orbit holds every upward turn.
TEST(StartLook, TurnsTheOrbitAndKeepsItsTargetAndDistance) {
  struct Case {
    float fYaw, fPitch, fExpectedYaw, fExpectedPitch;
  };
  // 320 and -40 degrees are the same heading. The last row asks for 20 degrees upward and expects
  // a level view.
  const Case arrCases[] = {{320, 0, -40, 0}, {90, 30, 90, 30}, {150, 10, 150, 10}, {0, -20, 0, 0}};
  const float fDegrees = 180.0f / std::numbers::pi_v<float>;
  for (const Case& c : arrCases) {
    CameraLimits limits;
    limits.Setup(LIMITS_BOARD_GAMES);
    // Both cameras get the same setup and update, so any difference in target or distance comes
    // from the look.
    Camera reference, camera;
    for (Camera* pCamera : {&reference, &camera}) {
      pCamera->Setup(CameraBoard{0, 0, 1800, 1800}, limits);
      pCamera->OnResize(1024, 768);
    }
    ApplyStartLook(camera, StartLook{c.fYaw, c.fPitch});
    reference.Update(CameraFrame{});
    camera.Update(CameraFrame{});
    // remainder folds the angle into -180 to 180, so 320 becomes 320 - 360 = -40 and equal
    // headings compare equal.
    float fYaw = std::remainder(camera.GetYaw() * fDegrees, 360.0f);
    EXPECT_NEAR(fYaw, std::remainder(c.fExpectedYaw, 360.0f), 0.01f) << c.fYaw;
    EXPECT_NEAR(camera.GetPitch() * fDegrees, c.fExpectedPitch, 0.01f) << c.fYaw;
    EXPECT_EQ(camera.GetTarget().y, reference.GetTarget().y);
    EXPECT_NEAR(camera.GetDistance(), reference.GetDistance(), 0.01f);
    // ApplyStartLook puts the eye 1000 from the target; this measures that the update has moved it
    // to the orbit's distance.
    const Vec3 toEye = camera.GetEye() - camera.GetTarget();
    EXPECT_NEAR(std::sqrt(toEye.x * toEye.x + toEye.y * toEye.y + toEye.z * toEye.z),
                reference.GetDistance(), 0.5f);
  }
}

}  // namespace
