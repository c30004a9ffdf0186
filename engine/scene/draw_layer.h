// The drawing calls of the scene walk: the current effect and the device on Windows
// (draw_layer_d3d9_win32), a recorder in tests (recording_draw_layer.h). Items decide what
// to draw and in which order; the layer only carries it out. Meshes draw in the world;
// the interface draws screen quads and text, the fireworks sprites.
#pragma once

#include <cstdint>
#include <string>

class RenderResource;

// Row-major 4x4 matrix, translation in the last row, as Direct3D stores it.
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// A corner of a screen-space quad: back-buffer pixels, already transformed (28 bytes,
// the layout the device reads).
struct ScreenVertex {
  float x = 0, y = 0, z = 0.5f, rhw = 1.0f;
  uint32_t nColour = 0;
  float u = 0, v = 0;
};

struct ScreenRect {
  int32_t x = 0, y = 0, nWidth = 0, nHeight = 0;
};

// Text-drawing flags, by the numbers the font's text drawing takes.
constexpr uint32_t TEXT_CENTER = 0x1;
constexpr uint32_t TEXT_RIGHT = 0x2;
constexpr uint32_t TEXT_VCENTER = 0x4;
constexpr uint32_t TEXT_BOTTOM = 0x8;
constexpr uint32_t TEXT_SINGLELINE = 0x20;
constexpr uint32_t TEXT_NOCLIP = 0x100;

// Sprite batch flags, by the numbers the sprite object takes.
constexpr uint32_t SPRITE_OBJECTSPACE = 0x4;
constexpr uint32_t SPRITE_DONOTMODIFY_RENDERSTATE = 0x10;

class DrawLayer {
 public:
  virtual ~DrawLayer() = default;
  // Sets the technique on the current effect and begins it; gives the number of passes.
  virtual uint32_t BeginTechnique(const std::string& strTechnique, uint32_t nFlags) = 0;
  virtual void BeginPass(uint32_t nPass) = 0;
  virtual void EndPass() = 0;
  virtual void EndTechnique() = 0;
  // A null texture unbinds the stage.
  virtual void BindTexture(uint32_t nStage, RenderResource* pTexture) = 0;
  virtual void SetTextureFactor(uint32_t nArgb) = 0;
  virtual void SetWorld(const Matrix4& world) = 0;
  virtual void SetTextureTransform(uint32_t nStage, const Matrix4& transform) = 0;
  virtual void SetVertexFormatOf(RenderResource& mesh) = 0;
  virtual void DrawSubset(RenderResource& mesh, uint32_t nSubset) = 0;

  // Screen space. The defaults draw nothing, for layers that only look at meshes.
  // Corners in the order top-left, top-right, bottom-right, bottom-left, drawn as a fan.
  virtual void DrawScreenQuad(const ScreenVertex (&arrCorners)[4]) { (void)arrCorners; }
  // One text in the font, inside the rectangle, with the text-drawing flags.
  virtual void DrawString(RenderResource& font, const std::string& strText, const ScreenRect& rect,
                          uint32_t nFormat, uint32_t nArgb) {
    (void)font, (void)strText, (void)rect, (void)nFormat, (void)nArgb;
  }
  // A sprite batch: textures placed by a transform, centred on a point of the texture.
  virtual bool BeginSprites(RenderResource& sprite, uint32_t nFlags) {
    (void)sprite, (void)nFlags;
    return false;
  }
  virtual void DrawSprite(RenderResource& sprite, RenderResource& texture, const Matrix4& transform,
                          float fCentreX, float fCentreY, uint32_t nArgb) {
    (void)sprite, (void)texture, (void)transform, (void)fCentreX, (void)fCentreY, (void)nArgb;
  }
  virtual void EndSprites(RenderResource& sprite) { (void)sprite; }
};
