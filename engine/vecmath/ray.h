// A ray for picking: origin and direction, with the reciprocal of each direction component
// and its sign kept so that the slab test against boxes needs no divisions.
#pragma once

#include "engine/vecmath/vec_math.h"

struct Ray {
  Ray(Vec3 origin, Vec3 direction);

  // Whether the ray meets the axis-aligned box; fDistance is then the ray parameter at
  // which it enters (0 when the origin lies inside). A box behind the origin is missed.
  bool IntersectBox(Vec3 minimum, Vec3 maximum, float& fDistance) const;

  Vec3 vOrigin;
  Vec3 vDirection;
  Vec3 vInverse;
  int arrSign[3] = {0, 0, 0};  // 1 where the component is negative
};
