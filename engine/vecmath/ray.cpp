#include "engine/vecmath/ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A zero component becomes an infinite reciprocal: the slab test then says "inside" or
// "never" for that axis without a division by zero.
float Reciprocal(float f) {
  if (f == 0.0f)
    return std::signbit(f) ? -std::numeric_limits<float>::infinity()
                           : std::numeric_limits<float>::infinity();
  return 1.0f / f;
}

float Component(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

}  // namespace

Ray::Ray(Vec3 origin, Vec3 direction)
    : vOrigin(origin),
      vDirection(direction),
      vInverse{Reciprocal(direction.x), Reciprocal(direction.y), Reciprocal(direction.z)} {
  for (int i = 0; i < 3; ++i) arrSign[i] = Component(vInverse, i) < 0.0f ? 1 : 0;
}

bool Ray::IntersectBox(Vec3 minimum, Vec3 maximum, float& fDistance) const {
  const Vec3 arrBounds[2] = {minimum, maximum};
  float fNear = 0.0f;
  float fFar = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float fOrigin = Component(vOrigin, i);
    const float fInverse = Component(vInverse, i);
    const float fLow = Component(arrBounds[arrSign[i]], i);
    const float fHigh = Component(arrBounds[1 - arrSign[i]], i);
    if (Component(vDirection, i) == 0.0f) {
      // Parallel to this slab: inside it or never.
      if (fOrigin < std::min(fLow, fHigh) || fOrigin > std::max(fLow, fHigh)) return false;
      continue;
    }
    fNear = std::max(fNear, (fLow - fOrigin) * fInverse);
    fFar = std::min(fFar, (fHigh - fOrigin) * fInverse);
    if (fNear > fFar) return false;
  }
  fDistance = fNear;
  return true;
}
