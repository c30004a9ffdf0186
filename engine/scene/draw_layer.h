// The drawing calls of the scene walk: the current effect and the device on Windows
// (draw_layer_d3d9_win32), a recorder in tests. Items decide what to draw and in which
// order; the layer only carries it out.
#pragma once

#include <cstdint>
#include <string>

class RenderResource;

// Row-major 4x4 matrix, translation in the last row, as Direct3D stores it.
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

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
};
