/*
 * Each corner of the centred rectangle is transformed as (x, y, 0, 1) and divided by w, then the
 * four corners are appended as six triangle-list vertices.
 */
#include "engine/scene/sprite_quad.h"

namespace {

SpriteVertex Corner(const Matrix4& t, float x, float y, float u, float v, uint32_t nArgb) {
  const float* m = t.m;
  const float w = x * m[3] + y * m[7] + m[15];
  // A w of 0 leaves the corner undivided, which avoids a division by zero.
  const float fInverse = w != 0 ? 1.0f / w : 1.0f;
  SpriteVertex out;
  out.x = (x * m[0] + y * m[4] + m[12]) * fInverse;
  out.y = (x * m[1] + y * m[5] + m[13]) * fInverse;
  out.z = (x * m[2] + y * m[6] + m[14]) * fInverse;
  out.nColour = nArgb;
  out.u = u;
  out.v = v;
  return out;
}

}  // namespace

void AppendSpriteQuad(std::vector<SpriteVertex>& arrVertices, const Matrix4& transform,
                      float fWidth, float fHeight, float fCentreX, float fCentreY, uint32_t nArgb) {
  const float x0 = -fCentreX, y0 = -fCentreY, x1 = fWidth - fCentreX, y1 = fHeight - fCentreY;
  const SpriteVertex a = Corner(transform, x0, y0, 0, 0, nArgb);
  const SpriteVertex b = Corner(transform, x1, y0, 1, 0, nArgb);
  const SpriteVertex c = Corner(transform, x1, y1, 1, 1, nArgb);
  const SpriteVertex d = Corner(transform, x0, y1, 0, 1, nArgb);
  // Both triangles share the diagonal from a to c, so those two corners appear twice.
  arrVertices.insert(arrVertices.end(), {a, b, c, d, a, c});
}
