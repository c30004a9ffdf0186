#include "engine/scene/sprite_quad.h"

#include <gtest/gtest.h>

namespace {

// Row-major, translation in the last row: rotation by 90 degrees about z (x to y), scaling
// by a half with z flattened, then moved to (10, 20, 30).
Matrix4 TurnedHalfAt10_20_30() {
  Matrix4 t;
  const float arrM[16] = {0, 0.5f, 0, 0, -0.5f, 0, 0, 0, 0, 0, 0, 0, 10, 20, 30, 1};
  for (int i = 0; i < 16; ++i) t.m[i] = arrM[i];
  return t;
}

TEST(SpriteQuad, TheTexturesCornersAreCentredThenPlacedByTheTransform) {
  std::vector<SpriteVertex> arrVertices;
  AppendSpriteQuad(arrVertices, TurnedHalfAt10_20_30(), 64, 32, 32, 16, 0xFF102030);
  ASSERT_EQ(arrVertices.size(), 6u);
  struct Case {
    size_t nIndex;
    float x, y, u, v;  // z is 30 for every corner
  } arrCases[] = {
      {0, 10 + 8, 20 - 16, 0, 0},  // texel (0, 0) at (-32, -16)
      {1, 10 + 8, 20 + 16, 1, 0},  // (32, -16)
      {2, 10 - 8, 20 + 16, 1, 1},  // (32, 16)
      {3, 10 - 8, 20 - 16, 0, 1},  // (-32, 16)
      {4, 10 + 8, 20 - 16, 0, 0},  // the second triangle: first corner again
      {5, 10 - 8, 20 + 16, 1, 1},  // and the opposite one
  };
  for (const Case& c : arrCases) {
    const SpriteVertex& v = arrVertices[c.nIndex];
    EXPECT_FLOAT_EQ(v.x, c.x) << "corner " << c.nIndex;
    EXPECT_FLOAT_EQ(v.y, c.y) << "corner " << c.nIndex;
    EXPECT_FLOAT_EQ(v.z, 30) << "corner " << c.nIndex;
    EXPECT_EQ(v.u, c.u) << "corner " << c.nIndex;
    EXPECT_EQ(v.v, c.v) << "corner " << c.nIndex;
    EXPECT_EQ(v.nColour, 0xFF102030u);
  }
}

TEST(SpriteQuad, QuadsFollowEachOtherInTheBatch) {
  std::vector<SpriteVertex> arrVertices;
  Matrix4 identity;
  AppendSpriteQuad(arrVertices, identity, 2, 2, 1, 1, 1);
  AppendSpriteQuad(arrVertices, TurnedHalfAt10_20_30(), 2, 2, 1, 1, 2);
  ASSERT_EQ(arrVertices.size(), 12u);
  EXPECT_FLOAT_EQ(arrVertices[0].x, -1);  // the identity leaves the centred corner as it is
  EXPECT_FLOAT_EQ(arrVertices[2].y, 1);
  EXPECT_EQ(arrVertices[6].nColour, 2u);
  EXPECT_FLOAT_EQ(arrVertices[6].z, 30);
}

}  // namespace
