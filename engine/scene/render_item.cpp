// Index: alpha and textures · effects · groups and the root · mesh items and their
// pass and subset schedule.
#include "engine/scene/render_item.h"

#include <algorithm>

#include "engine/resources/render_resource.h"

uint32_t TextureFactorOfAlpha(float fAlpha) {
  // Half is added before the cast cuts the fraction: 0.5 gives 127.5 + 0.5 = 128, returned as
  // 0x80000000. The ends are handled first because casting an out-of-range float to unsigned is
  // undefined.
  uint32_t nAlpha = fAlpha >= 1.0f ? 255u : fAlpha <= 0.0f ? 0u : uint32_t(fAlpha * 255.0f + 0.5f);
  return nAlpha << 24;
}

void RenderItem::SetTechnique(const std::string& strTechnique, uint32_t nEffectFlags) {
  m_strTechnique = strTechnique;
  m_nEffectFlags = nEffectFlags;
}

bool RenderItem::SetTexture(RenderResource* pTexture, size_t nIndex) {
  // New entries in between are null: index 3 on an empty list gives four entries, the first three
  // null.
  if (m_arrTextures.size() <= nIndex) m_arrTextures.resize(nIndex + 1, nullptr);
  m_arrTextures[nIndex] = pTexture;
  return true;
}

void RenderItem::SetPosition(float x, float y, float z, bool bReset) {
  if (bReset) m_matWorld = Matrix4{};
  m_matWorld.m[12] = x;
  m_matWorld.m[13] = y;
  m_matWorld.m[14] = z;
}

void RenderItem::SetPositionRotation(Vec3 position, Vec3 angles) {
  const Mat4 rotation = MatrixRotationYawPitchRoll(angles.y, angles.x, angles.z);
  std::copy(std::begin(rotation.m), std::end(rotation.m), m_matWorld.m);
  // The copy above replaced the translation too, so the position is written last, and without a
  // reset that would undo the turn.
  SetPosition(position.x, position.y, position.z, false);
}

uint32_t RenderItem::BeginEffect(DrawLayer& layer) {
  if (m_strTechnique.empty()) return 0;
  uint32_t nPasses = layer.BeginTechnique(m_strTechnique, m_nEffectFlags);
  if (nPasses != 0) layer.BeginPass(0);
  return nPasses;
}

void RenderItem::EndEffect(DrawLayer& layer) {
  if (m_strTechnique.empty()) return;
  layer.EndPass();
  layer.EndTechnique();
}

// Stages without an entry keep whatever the parent bound.
void RenderItem::BindTextures(DrawLayer& layer) {
  // This flag wins over the list: stage 0 is unbound and the other stages are left alone.
  if (m_bNoTexture) {
    layer.BindTexture(0, nullptr);
    return;
  }
  if (!m_arrTextures.empty() && m_arrTextures[0]) layer.BindTexture(0, m_arrTextures[0]);
  // Without multi-texturing the entries from 1 on belong to mesh subsets, and
  // RenderMeshItem::Render binds them to stage 0 as it walks.
  if (!m_bMultiTexture) return;
  for (size_t i = 1; i < m_arrTextures.size(); ++i)
    if (m_arrTextures[i]) layer.BindTexture(uint32_t(i), m_arrTextures[i]);
}

void RenderItem::ApplyAlpha(DrawLayer& layer) {
  if (m_bUseAlpha) layer.SetTextureFactor(TextureFactorOfAlpha(m_fAlpha));
}

void RenderItem::Render(DrawLayer& layer) {
  if (!m_bVisible) return;
  BeginEffect(layer);
  BindTextures(layer);
  ApplyAlpha(layer);
  EndEffect(layer);
}

void RenderGroup::Render(DrawLayer& layer) {
  if (!m_bVisible) return;
  BeginEffect(layer);
  BindTextures(layer);
  ApplyAlpha(layer);
  for (RenderItem* pChild : m_arrChildren) pChild->Render(layer);
  EndEffect(layer);
}

// The group deletes itself, so it must come from new. The parent's list is not updated, so a
// parent that lives on must not be drawn or destroyed through that entry afterwards.
void RenderGroup::DestroyTree() {
  for (RenderItem* pChild : m_arrChildren) pChild->DestroyTree();
  m_arrChildren.clear();
  delete this;
}

RenderRoot* RenderRoot::Instance() {
  // The root is a static object, which is why its DestroyTree empties it without deleting it.
  static RenderRoot root;
  return &root;
}

void RenderRoot::DestroyChildren() {
  for (RenderItem* pChild : m_arrChildren) pChild->DestroyTree();
  // Emptying the list lets the destructor run after an explicit call without deleting the children
  // twice.
  m_arrChildren.clear();
}

// Read literally, the walk "while i < passes or subset < subsets" with a capped subset
// index never ends when the subsets outnumber the passes; max(passes, subsets) steps
// give what the pass and subset pairing means.
std::vector<SubsetStep> SubsetSchedule(uint32_t nPasses, uint32_t nSubsets) {
  // With no subsets, nSubsets - 1 would wrap to the largest uint32_t, so the last index is held at
  // 0.
  const uint32_t nLast = nSubsets == 0 ? 0 : nSubsets - 1;
  const uint32_t nSteps = std::max({nPasses, nSubsets, 1u});
  std::vector<SubsetStep> arrSteps;
  arrSteps.reserve(nSteps);
  // With 2 passes and 4 subsets, step 1 begins pass 1 and steps 2 and 3 stay in it; with 4 passes
  // and 2 subsets, the steps draw 0, 1, 1, 1.
  for (uint32_t i = 0; i < nSteps; ++i)
    arrSteps.push_back({std::min(i, nLast), i > 0 && i < nPasses});
  return arrSteps;
}

void RenderMeshItem::Render(DrawLayer& layer) {
  if (!m_bVisible || !m_pMesh || !m_pMesh->IsCreated()) return;
  uint32_t nPasses = BeginEffect(layer);
  layer.SetWorld(m_matWorld);
  BindTextures(layer);
  ApplyAlpha(layer);
  if (m_nTextureTransforms & TT_STAGE1_FROM_A) layer.SetTextureTransform(1, m_matA);
  if (m_nTextureTransforms & TT_STAGE2_FROM_B) layer.SetTextureTransform(2, m_matB);
  if (m_nTextureTransforms & TT_STAGE0_FROM_A) layer.SetTextureTransform(0, m_matA);
  if (m_bSetVertexFormat) layer.SetVertexFormatOf(*m_pMesh);
  const std::vector<SubsetStep> arrSteps = SubsetSchedule(nPasses, m_nSubsets);
  for (uint32_t i = 0; i < arrSteps.size(); ++i) {
    const SubsetStep& step = arrSteps[i];
    if (step.bNextPass) {
      layer.EndPass();
      layer.BeginPass(i);
    }
    // Step 0 is left out because BindTextures has already bound entry 0. A null or absent entry
    // keeps the texture of the step before.
    if (i > 0 && !m_bMultiTexture && step.nSubset < m_arrTextures.size() &&
        m_arrTextures[step.nSubset])
      layer.BindTexture(0, m_arrTextures[step.nSubset]);
    // The mask has 32 bits and a wider shift is undefined, so subsets from 32 on cannot be hidden.
    // A hidden subset still changes the pass and binds its texture.
    if (!(step.nSubset < 32 && (m_nHiddenSubsets >> step.nSubset) & 1))
      layer.DrawSubset(*m_pMesh, step.nSubset);
  }
  EndEffect(layer);
}
