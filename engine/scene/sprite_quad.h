// An object-space sprite as the device draws it: the texture's rectangle, moved so that
// its centre point lies at the origin, then placed by the sprite's transform (row vectors,
// as Direct3D multiplies them). The layer draws these triangles itself under the device's
// own world, view and projection, since this Wine's sprite object ignores the
// object-space and keep-render-state flags and draws every sprite in screen pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/draw_layer.h"

// A corner of a world-space triangle (24 bytes: position, colour, texture coordinates).
struct SpriteVertex {
  float x = 0, y = 0, z = 0;
  uint32_t nColour = 0;
  float u = 0, v = 0;
};

// Appends the sprite's two triangles; texel (0, 0) sits at -centre before the transform,
// and v grows with y, as the sprite object lays a texture out.
void AppendSpriteQuad(std::vector<SpriteVertex>& arrVertices, const Matrix4& transform,
                      float fWidth, float fHeight, float fCentreX, float fCentreY, uint32_t nArgb);
