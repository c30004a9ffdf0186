#include "engine/vecmath/ray.h"

#include <gtest/gtest.h>

#include <random>

namespace {

bool Inside(Vec3 p, Vec3 lo, Vec3 hi, float fSlack) {
  return p.x >= lo.x - fSlack && p.x <= hi.x + fSlack && p.y >= lo.y - fSlack &&
         p.y <= hi.y + fSlack && p.z >= lo.z - fSlack && p.z <= hi.z + fSlack;
}

// The first sample along the ray that lies in the box, or -1: the answer the slab test must
// agree with, up to the sampling step.
float FirstSampleInside(const Ray& ray, Vec3 lo, Vec3 hi, float fStep, float fSlack) {
  for (float t = 0; t <= 400.0f; t += fStep) {
    if (Inside(ray.vOrigin + ray.vDirection * t, lo, hi, fSlack)) return t;
  }
  return -1;
}

}  // namespace

TEST(Ray, BoxHitsAndEntryDistancesAgreeWithSamplesAlongTheRay) {
  std::mt19937 random(25);
  std::uniform_real_distribution<float> coordinate(-60.0f, 60.0f), size(1.0f, 30.0f);
  int nHits = 0;
  for (int i = 0; i < 2000; ++i) {
    const Vec3 lo{coordinate(random), coordinate(random), coordinate(random)};
    const Vec3 hi = lo + Vec3{size(random), size(random), size(random)};
    const Vec3 origin{coordinate(random), coordinate(random), coordinate(random)};
    // Half the rays are aimed near the box, so that hits and near misses both occur.
    const Vec3 aim =
        (lo + hi) * 0.5f + Vec3{coordinate(random), coordinate(random), coordinate(random)} * 0.3f;
    Vec3 direction = i % 2
                         ? Normalize(aim - origin)
                         : Normalize({coordinate(random), coordinate(random), coordinate(random)});
    // Every tenth ray runs parallel to one face pair, the case the reciprocals make special.
    if (i % 10 == 0) direction.y = 0, direction = Normalize(direction);
    const Ray ray(origin, direction);
    float fDistance = -1;
    const bool bHit = ray.IntersectBox(lo, hi, fDistance);
    const float fStep = 0.05f;
    const float fSample = FirstSampleInside(ray, lo, hi, fStep, 0.0f);
    if (bHit) {
      ++nHits;
      EXPECT_TRUE(Inside(ray.vOrigin + ray.vDirection * fDistance, lo, hi, 1e-3f)) << i;
      // No sample lies in the box before the entry; a ray that only grazes an edge may
      // pass between two samples, one that goes in is found within a step of the entry.
      if (fSample >= 0.0f) {
        EXPECT_NEAR(fSample, fDistance, fStep + 1e-3f) << i;
      }
    } else {
      EXPECT_LT(fSample, 0.0f) << i << " a sample at " << fSample << " lies in the box";
    }
  }
  EXPECT_GT(nHits, 200);  // the sample meets boxes often enough to say something
}

TEST(Ray, BoxBehindTheOriginIsMissedAndAnOriginInsideEntersAtZero) {
  const Ray forward({0, 0, 0}, {0, 0, 1});
  float fDistance = -1;
  EXPECT_FALSE(forward.IntersectBox({-1, -1, -10}, {1, 1, -5}, fDistance));
  ASSERT_TRUE(forward.IntersectBox({-1, -1, -1}, {1, 1, 1}, fDistance));
  EXPECT_EQ(fDistance, 0.0f);
  ASSERT_TRUE(forward.IntersectBox({-1, -1, 4}, {1, 1, 6}, fDistance));
  EXPECT_FLOAT_EQ(fDistance, 4.0f);
  // Parallel to the x slabs and outside them: never.
  EXPECT_FALSE(forward.IntersectBox({2, -1, 4}, {3, 1, 6}, fDistance));
}
