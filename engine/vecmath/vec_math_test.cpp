/*
 * Checks the vector and matrix functions against results known from geometry and algebra, with no
 * other math library as reference. Points and directions are sent through the built matrices and
 * compared with where they must land. Each test builds its own inputs, so their order does not
 * matter.
 */
#include "engine/vecmath/vec_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(Vec3 a, Vec3 b, float fTolerance) {
  EXPECT_NEAR(a.x, b.x, fTolerance);
  EXPECT_NEAR(a.y, b.y, fTolerance);
  EXPECT_NEAR(a.z, b.z, fTolerance);
}

TEST(VecMath, LookAtPutsTheEyeAtTheOriginAndTheTargetOnPlusZ) {
  Vec3 eye = {250, 4220, 9050.97f}, target = {250, 0, -300};
  Mat4 view = MatrixLookAtLH(eye, target, {0, 1, 0});
  // The tolerance is wide because coordinates in the thousands cancel here, and float rounding
  // grows with their size.
  ExpectNear(TransformCoord(eye, view), {0, 0, 0}, 1e-2f);
  ExpectNear(TransformCoord(target, view), {0, 0, Length(target - eye)}, 1e-2f);
  // Looking towards -z, world +x is on the viewer's left.
  ExpectNear(TransformCoord({1250, 0, -300}, view), {-1000, 0, Length(target - eye)}, 0.5f);
}

TEST(VecMath, InverseUndoesTheMatrix) {
  Mat4 m =
      MatrixMultiply(MatrixRotationYawPitchRoll(0.3f, -0.7f, 1.1f), MatrixTranslation(5, -6, 7));
  Mat4 inverse;
  ASSERT_TRUE(MatrixInverse(m, inverse));
  Mat4 product = MatrixMultiply(m, inverse);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Mat4{}.m[i], 1e-5f) << i;
  // Flattening y makes the determinant exactly zero, so the singular branch is taken.
  Mat4 singular = MatrixScaling(1, 0, 1);
  EXPECT_FALSE(MatrixInverse(singular, inverse));
}

TEST(VecMath, YawPitchRollTurnsForwardAsYawThenPitch) {
  const float arrAngles[][2] = {{0, 0}, {0.5f, 0}, {0, 0.5f}, {-2.0f, 1.2f}};
  for (const auto& a : arrAngles) {
    Vec3 d = TransformNormal({0, 0, 1}, MatrixRotationYawPitchRoll(a[0], a[1], 0));
    // With roll zero, forward depends on yaw and pitch alone. For yaw 0 and pitch 0.5 it is about
    // (0, -0.479, 0.878), so positive pitch looks down.
    ExpectNear(d,
               {std::sin(a[0]) * std::cos(a[1]), -std::sin(a[1]), std::cos(a[0]) * std::cos(a[1])},
               1e-6f);
  }
  // Roll turns the up axis about forward.
  ExpectNear(TransformNormal({0, 1, 0}, MatrixRotationYawPitchRoll(0, 0, 1.5707964f)), {-1, 0, 0},
             1e-6f);
}

TEST(VecMath, PerspectiveMapsNearAndFarToDepthZeroAndOne) {
  Mat4 projection = MatrixPerspectiveFovLH(3.14159265f / 6.2f, 4.0f / 3.0f, 5.0f, 30000.0f);
  EXPECT_NEAR(TransformCoord({0, 0, 5}, projection).z, 0.0f, 1e-6f);
  EXPECT_NEAR(TransformCoord({0, 0, 30000}, projection).z, 1.0f, 1e-6f);
  EXPECT_NEAR(projection.At(1, 1), 1.0f / std::tan(3.14159265f / 12.4f), 1e-5f);
  // The aspect of 4:3 divides the horizontal scale, hence the factor 0.75.
  EXPECT_NEAR(projection.At(0, 0), projection.At(1, 1) * 0.75f, 1e-5f);
}

TEST(VecMath, NormalizingZeroGivesZero) {
  // Zero tolerance demands exact zeros, and a NaN from dividing by the length would fail as well.
  ExpectNear(Normalize({0, 0, 0}), {0, 0, 0}, 0);
  ExpectNear(Normalize({3, 0, 4}), {0.6f, 0, 0.8f}, 1e-7f);
}

}  // namespace
