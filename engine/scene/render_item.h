// The scene tree: every drawable thing is a render item; groups own their children and
// draw them inside their own effect pass, mesh items draw a mesh subset by subset. The
// walk is depth-first in child order, with no sorting and no culling beyond the
// visible flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/draw_layer.h"
#include "engine/vecmath/vec_math.h"

class RenderResource;

// The texture factor for an opacity: the alpha byte only, rounded half up and clamped.
uint32_t TextureFactorOfAlpha(float fAlpha);

class RenderItem {
 public:
  RenderItem() = default;
  RenderItem(const RenderItem&) = delete;
  RenderItem& operator=(const RenderItem&) = delete;
  virtual ~RenderItem() = default;

  virtual void Render(DrawLayer& layer);
  // Destroys the item and everything it owns.
  virtual void DestroyTree() { delete this; }

  void SetTechnique(const std::string& strTechnique, uint32_t nEffectFlags);
  bool SetTexture(RenderResource* pTexture, size_t nIndex);
  // The translation row of the world matrix; with bReset the rest becomes the identity.
  void SetPosition(float x, float y, float z, bool bReset);
  // The world matrix from angles (x pitch, y yaw, z roll; yaw, pitch, roll order) and a
  // position.
  void SetPositionRotation(Vec3 position, Vec3 angles);

  // Texture-transform bits.
  static constexpr uint8_t TT_STAGE1_FROM_A = 1;
  static constexpr uint8_t TT_STAGE2_FROM_B = 2;
  static constexpr uint8_t TT_STAGE0_FROM_A = 4;

  bool m_bVisible = true;
  std::string m_strTechnique;
  uint32_t m_nEffectFlags = 0;
  std::vector<RenderResource*> m_arrTextures;
  Matrix4 m_matWorld;
  uint8_t m_nTextureTransforms = 0;
  Matrix4 m_matA;
  Matrix4 m_matB;
  bool m_bNoTexture = false;
  bool m_bMultiTexture = false;
  bool m_bUseAlpha = false;
  float m_fAlpha = 1.0f;

 protected:
  uint32_t BeginEffect(DrawLayer& layer);
  void EndEffect(DrawLayer& layer);
  void BindTextures(DrawLayer& layer);
  void ApplyAlpha(DrawLayer& layer);
};

class RenderGroup : public RenderItem {
 public:
  void Render(DrawLayer& layer) override;
  void DestroyTree() override;
  void AddChild(RenderItem* pChild) { m_arrChildren.push_back(pChild); }
  const std::vector<RenderItem*>& GetChildren() const { return m_arrChildren; }

 protected:
  std::vector<RenderItem*> m_arrChildren;
};

// The root of the scene tree; its destruction at exit destroys the whole tree.
class RenderRoot : public RenderGroup {
 public:
  static RenderRoot* Instance();
  ~RenderRoot() override { DestroyChildren(); }
  void DestroyChildren();
  void DestroyTree() override { DestroyChildren(); }
};

// One step of a mesh item's walk over effect passes and mesh subsets.
struct SubsetStep {
  uint32_t nSubset;
  bool bNextPass;  // end the current pass and begin pass nStep first
};

// Pass i draws subset i; extra subsets are drawn in the last pass, extra passes draw the
// last subset again. Step 0 (subset 0 in pass 0) is included; max(passes, subsets) steps.
std::vector<SubsetStep> SubsetSchedule(uint32_t nPasses, uint32_t nSubsets);

class RenderMeshItem : public RenderItem {
 public:
  void Render(DrawLayer& layer) override;

  RenderResource* m_pMesh = nullptr;
  uint32_t m_nSubsets = 0;
  bool m_bSetVertexFormat = false;
  uint32_t m_nHiddenSubsets = 0;  // bit i hides subset i
};
