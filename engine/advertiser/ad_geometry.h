// A board face on screen: its corners, its two triangles and its normal, and how much of
// the screen it covers at which angle to the viewer.
#pragma once

#include <cstdint>

#include "engine/vecmath/vec_math.h"

class RenderResource;

struct AdBoard {
  uint32_t nCellId = 0;
  Vec3 normal;
  Vec3 arrCorners[4];
  uint32_t nCorners = 0;
  uint16_t arrIndices[6] = {};
  RenderResource* pMesh = nullptr;
  bool bBound = false;
  bool bVisible = false;
};

// Heron's formula, never negative: rounding can take the product below 0 for a flat triangle.
float TriangleArea(Vec3 a, Vec3 b, Vec3 c);

struct AdView {
  bool bVisible = false;
  float fCoverage = 0;  // percent of the screen
  float fAngle = 0;     // degrees between the face normal and the direction to the eye
};

// toEye: the normalised direction from the camera's target to its eye; matViewProjection:
// view times projection.
AdView MeasureBoard(const AdBoard& board, Vec3 toEye, const Mat4& matViewProjection);

// The track message's value: angle × 100 in the high word, coverage × 100 in the low,
// each held within 0 to 65535.
uint32_t PackTrack(float fCoverage, float fAngle, uint32_t& nCoverage, uint32_t& nAngle);
