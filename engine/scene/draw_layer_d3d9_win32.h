// The scene walk's drawing calls carried out on the Direct3D device with the resource
// library's current effect.
#pragma once

#include <vector>

#include "engine/scene/draw_layer.h"
#include "engine/scene/sprite_quad.h"

struct IDirect3DTexture9;

// What one scene walk asked of the effect and the device, for the frame-cost trace.
struct DrawCallCounts {
  uint32_t nTechniques = 0;  // SetTechnique and Begin
  uint32_t nPasses = 0;      // BeginPass
  uint32_t nTextures = 0;    // SetTexture
  uint32_t nStates = 0;      // render states, transforms and vertex formats
  uint32_t nDraws = 0;       // DrawSubset, screen quads, texts and sprites
};

class DrawLayerD3D9 : public DrawLayer {
 public:
  uint32_t BeginTechnique(const std::string& strTechnique, uint32_t nFlags) override;
  void BeginPass(uint32_t nPass) override;
  void EndPass() override;
  void EndTechnique() override;
  void BindTexture(uint32_t nStage, RenderResource* pTexture) override;
  void SetTextureFactor(uint32_t nArgb) override;
  void SetWorld(const Matrix4& world) override;
  void SetTextureTransform(uint32_t nStage, const Matrix4& transform) override;
  void SetVertexFormatOf(RenderResource& mesh) override;
  void DrawSubset(RenderResource& mesh, uint32_t nSubset) override;
  void DrawScreenQuad(const ScreenVertex (&arrCorners)[4]) override;
  void DrawString(RenderResource& font, const std::string& strText, const ScreenRect& rect,
                  uint32_t nFormat, uint32_t nArgb) override;
  bool BeginSprites(RenderResource& sprite, uint32_t nFlags) override;
  void DrawSprite(RenderResource& sprite, RenderResource& texture, const Matrix4& transform,
                  float fCentreX, float fCentreY, uint32_t nArgb) override;
  void EndSprites(RenderResource& sprite) override;

  const DrawCallCounts& GetCounts() const { return m_Counts; }

 private:
  DrawCallCounts m_Counts;
  // Whether each open technique really began, so a missing effect or technique ends
  // nothing it did not begin.
  std::vector<bool> m_arrBegun;
  std::vector<bool> m_arrPassOpen;
  // An object-space sprite batch is drawn here, not by the sprite object: its triangles
  // for the one texture they share.
  bool m_bObjectSpace = false;
  std::vector<SpriteVertex> m_arrSpriteVertices;
  IDirect3DTexture9* m_pSpriteTexture = nullptr;
  void CommitIfInPass();
  void FlushObjectSpaceSprites();
};
