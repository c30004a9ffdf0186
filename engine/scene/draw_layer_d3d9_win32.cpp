#include "engine/scene/draw_layer_d3d9_win32.h"

#include "engine/render_context/render_context_win32.h"
#include "engine/resources/render_resource_d3d9_win32.h"

namespace {

IDirect3DDevice9* Device() { return RenderContext::Instance()->GetDevice(); }

const D3DMATRIX* AsMatrix(const Matrix4& m) { return reinterpret_cast<const D3DMATRIX*>(m.m); }

}  // namespace

uint32_t DrawLayerD3D9::BeginTechnique(const std::string& strTechnique, uint32_t nFlags) {
  ID3DXEffect* pEffect = CurrentEffect();
  UINT nPasses = 0;
  bool bBegun = pEffect && SUCCEEDED(pEffect->SetTechnique(strTechnique.c_str())) &&
                SUCCEEDED(pEffect->Begin(&nPasses, nFlags));
  ++m_Counts.nTechniques;
  m_arrBegun.push_back(bBegun);
  m_arrPassOpen.push_back(false);
  return bBegun ? nPasses : 0;
}

void DrawLayerD3D9::BeginPass(uint32_t nPass) {
  if (!m_arrBegun.empty() && m_arrBegun.back()) {
    m_arrPassOpen.back() = SUCCEEDED(CurrentEffect()->BeginPass(nPass));
    ++m_Counts.nPasses;
  }
}

void DrawLayerD3D9::EndPass() {
  if (!m_arrPassOpen.empty() && m_arrPassOpen.back()) {
    CurrentEffect()->EndPass();
    m_arrPassOpen.back() = false;
  }
}

void DrawLayerD3D9::EndTechnique() {
  if (m_arrBegun.empty())
    return;
  if (m_arrBegun.back())
    CurrentEffect()->End();
  m_arrBegun.pop_back();
  m_arrPassOpen.pop_back();
}

void DrawLayerD3D9::BindTexture(uint32_t nStage, RenderResource* pTexture) {
  auto* pResource = static_cast<D3DResource*>(pTexture);
  Device()->SetTexture(nStage, pResource ? pResource->GetBaseTexture() : nullptr);
  ++m_Counts.nTextures;
}

void DrawLayerD3D9::SetTextureFactor(uint32_t nArgb) {
  Device()->SetRenderState(D3DRS_TEXTUREFACTOR, nArgb);
  ++m_Counts.nStates;
}

void DrawLayerD3D9::SetWorld(const Matrix4& world) {
  Device()->SetTransform(D3DTS_WORLD, AsMatrix(world));
  ++m_Counts.nStates;
}

void DrawLayerD3D9::SetTextureTransform(uint32_t nStage, const Matrix4& transform) {
  Device()->SetTransform(D3DTRANSFORMSTATETYPE(D3DTS_TEXTURE0 + nStage), AsMatrix(transform));
  ++m_Counts.nStates;
}

void DrawLayerD3D9::SetVertexFormatOf(RenderResource& mesh) {
  if (ID3DXMesh* pMesh = static_cast<RenderResourceMesh&>(mesh).GetMesh()) {
    Device()->SetFVF(pMesh->GetFVF());
    ++m_Counts.nStates;
  }
}

void DrawLayerD3D9::DrawSubset(RenderResource& mesh, uint32_t nSubset) {
  if (ID3DXMesh* pMesh = static_cast<RenderResourceMesh&>(mesh).GetMesh()) {
    if (!m_arrPassOpen.empty() && m_arrPassOpen.back())
      CurrentEffect()->CommitChanges();
    pMesh->DrawSubset(nSubset);
    ++m_Counts.nDraws;
  }
}
