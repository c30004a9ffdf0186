#include "engine/advertiser/ad_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A square of half side s at depth z facing -z; with identity view and projection the
// corners are their own screen positions.
AdBoard Square(float s, float z = 0.5f) {
  AdBoard board;
  board.nCorners = 4;
  const Vec3 arrCorners[4] = {{-s, -s, z}, {-s, s, z}, {s, s, z}, {s, -s, z}};
  const uint16_t arrIndices[6] = {0, 1, 2, 0, 2, 3};
  std::copy(arrCorners, arrCorners + 4, board.arrCorners);
  std::copy(arrIndices, arrIndices + 6, board.arrIndices);
  board.normal = {0, 0, -1};
  board.bBound = true;
  return board;
}

Vec3 EyeAtDegrees(float fDegrees) {
  float r = fDegrees / 57.29577951308232f;
  return {std::sin(r), 0, -std::cos(r)};
}

TEST(AdGeometry, HeronNeverGoesNegativeOrNaN) {
  EXPECT_FLOAT_EQ(TriangleArea({0, 0, 0}, {2, 0, 0}, {0, 2, 0}), 2.0f);
  // Nearly flat triangles whose product rounds below zero.
  for (float f : {1e-3f, 1e-5f, 0.0f}) {
    float fArea = TriangleArea({0, 0, 0}, {0.7f, 0.3f + f, 0}, {1.4f, 0.6f, 0});
    EXPECT_FALSE(std::isnan(fArea));
    EXPECT_GE(fArea, 0.0f);
  }
  EXPECT_EQ(TriangleArea({1, 1, 1}, {1, 1, 1}, {1, 1, 1}), 0.0f);
}

TEST(AdGeometry, CoverageAndAngleOfAFaceOnScreen) {
  struct Case {
    float fHalfSide, fDegrees;
    bool bVisible;
    float fCoverage;
  };
  const Case arrCases[] = {
      {0.1f, 0.0f, true, 1.0f},  // 0.04 of the 4 square units: 1 %
      {0.5f, 30.0f, true, 25.0f},  {0.1f, 85.0f, true, 1.0f},
      {0.1f, 90.01f, false, 0.0f},  // just past edge-on
      {0.1f, 120.0f, false, 0.0f},  // from behind
      {1.0f, 0.0f, false, 0.0f},    // corners on the screen's edge are off it
  };
  Mat4 identity;
  for (const Case& c : arrCases) {
    AdView view = MeasureBoard(Square(c.fHalfSide), EyeAtDegrees(c.fDegrees), identity);
    EXPECT_EQ(view.bVisible, c.bVisible) << c.fHalfSide << " " << c.fDegrees;
    if (!c.bVisible) continue;
    EXPECT_NEAR(view.fCoverage, c.fCoverage, 1e-3f);
    EXPECT_NEAR(view.fAngle, c.fDegrees, 1e-2f);
  }
}

TEST(AdGeometry, TrackValuesAreClampedTo16BitsBeforePacking) {
  struct Case {
    float fCoverage, fAngle;
    uint32_t nPacked;
  };
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  const Case arrCases[] = {{1.0f, 85.0f, 8500u * 65536u + 100u},
                           {100.0f, 0.0f, 10000u},
                           {700.0f, 45.5f, 4550u * 65536u + 65535u},
                           {-3.0f, NaN, 0u},
                           {NaN, 1000.0f, 65535u * 65536u}};
  for (const Case& c : arrCases) {
    uint32_t a, b;
    EXPECT_EQ(PackTrack(c.fCoverage, c.fAngle, a, b), c.nPacked) << c.fCoverage << " " << c.fAngle;
    EXPECT_LE(a, 65535u);
    EXPECT_LE(b, 65535u);
  }
}

}  // namespace
