/*
 * Measures how much of the screen a board covers and at what angle it is seen, then packs both
 * numbers into one message value. MeasureBoard projects the corners and sums two triangle areas;
 * PackTrack scales and clamps its results.
 */
#include "engine/advertiser/ad_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

uint32_t ClampTo16Bits(float fValue) {
  if (!(fValue > 0.0f)) return 0;  // also NaN
  return fValue >= 65535.0f ? 65535u : static_cast<uint32_t>(fValue);
}

}  // namespace

float TriangleArea(Vec3 a, Vec3 b, Vec3 c) {
  float la = Length(b - a), lb = Length(c - b), lc = Length(a - c);
  float s = (la + lb + lc) / 2;
  return std::sqrt(std::max(0.0f, s * (s - la) * (s - lb) * (s - lc)));
}

AdView MeasureBoard(const AdBoard& board, Vec3 toEye, const Mat4& matViewProjection) {
  AdView view;
  Vec3 arrScreen[4];
  for (uint32_t i = 0; i < board.nCorners; ++i) {
    arrScreen[i] = TransformCoord(board.arrCorners[i], matViewProjection);
    // One corner off the screen rules out the whole board; the negated test also rejects NaN.
    if (!(std::fabs(arrScreen[i].x) < 1.0f && std::fabs(arrScreen[i].y) < 1.0f)) return view;
  }
  // Rounding can push the product just past 1, where acos would return NaN.
  float fCosine = std::clamp(Dot(board.normal, toEye), -1.0f, 1.0f);
  view.fAngle = static_cast<float>(std::acos(fCosine) * DEGREES_PER_RADIAN);
  if (!(view.fAngle < 90.0f)) return view;
  const uint16_t* i = board.arrIndices;
  float fArea = TriangleArea(arrScreen[i[0]], arrScreen[i[1]], arrScreen[i[2]]) +
                TriangleArea(arrScreen[i[3]], arrScreen[i[4]], arrScreen[i[5]]);
  view.bVisible = true;
  // The screen spans -1 to 1 both ways, an area of 4: 0.04 * 100 * 0.25 is 1 percent.
  view.fCoverage = fArea * 100.0f * 0.25f;
  return view;
}

uint32_t PackTrack(float fCoverage, float fAngle, uint32_t& nCoverage, uint32_t& nAngle) {
  nCoverage = ClampTo16Bits(fCoverage * 100.0f);
  nAngle = ClampTo16Bits(fAngle * 100.0f);
  // 1 percent at 85 degrees gives 8500 * 65536 + 100.
  return nAngle * 65536u + nCoverage;
}
