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
  if (m_arrBegun.empty()) return;
  if (m_arrBegun.back()) CurrentEffect()->End();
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

void DrawLayerD3D9::CommitIfInPass() {
  if (!m_arrPassOpen.empty() && m_arrPassOpen.back()) CurrentEffect()->CommitChanges();
}

void DrawLayerD3D9::DrawSubset(RenderResource& mesh, uint32_t nSubset) {
  if (ID3DXMesh* pMesh = static_cast<RenderResourceMesh&>(mesh).GetMesh()) {
    CommitIfInPass();
    pMesh->DrawSubset(nSubset);
    ++m_Counts.nDraws;
  }
}

static_assert(sizeof(ScreenVertex) == 28, "the device reads 28-byte pre-transformed vertices");

// Pixel centres lie half a pixel inside: shifting the corners maps each texel to one pixel.
void DrawLayerD3D9::DrawScreenQuad(const ScreenVertex (&arrCorners)[4]) {
  ScreenVertex arrShifted[4];
  for (int i = 0; i < 4; ++i) {
    arrShifted[i] = arrCorners[i];
    arrShifted[i].x -= 0.5f;
    arrShifted[i].y -= 0.5f;
  }
  CommitIfInPass();
  Device()->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
  Device()->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, arrShifted, sizeof(ScreenVertex));
  ++m_Counts.nDraws;
}

// The font draws through its own sprite, which saves and restores the device's states.
void DrawLayerD3D9::DrawString(RenderResource& font, const std::string& strText,
                               const ScreenRect& rect, uint32_t nFormat, uint32_t nArgb) {
  ID3DXFont* pFont = static_cast<RenderResourceFont&>(font).GetFont();
  if (!pFont) return;
  RECT rc = {rect.x, rect.y, rect.x + rect.nWidth, rect.y + rect.nHeight};
  pFont->DrawTextA(nullptr, strText.c_str(), int(strText.size()), &rc, nFormat, nArgb);
  ++m_Counts.nDraws;
}

bool DrawLayerD3D9::BeginSprites(RenderResource& sprite, uint32_t nFlags) {
  ID3DXSprite* pSprite = static_cast<RenderResourceSprite&>(sprite).GetSprite();
  if (!pSprite) return false;
  pSprite->SetWorldViewLH(nullptr, nullptr);
  return SUCCEEDED(pSprite->Begin(nFlags));
}

void DrawLayerD3D9::DrawSprite(RenderResource& sprite, RenderResource& texture,
                               const Matrix4& transform, float fCentreX, float fCentreY,
                               uint32_t nArgb) {
  ID3DXSprite* pSprite = static_cast<RenderResourceSprite&>(sprite).GetSprite();
  auto* pTexture =
      static_cast<IDirect3DTexture9*>(static_cast<D3DResource&>(texture).GetBaseTexture());
  if (!pSprite || !pTexture) return;
  pSprite->SetTransform(reinterpret_cast<const D3DXMATRIX*>(transform.m));
  const D3DXVECTOR3 centre(fCentreX, fCentreY, 0.0f);
  pSprite->Draw(pTexture, nullptr, &centre, nullptr, nArgb);
  ++m_Counts.nDraws;
}

void DrawLayerD3D9::EndSprites(RenderResource& sprite) {
  if (ID3DXSprite* pSprite = static_cast<RenderResourceSprite&>(sprite).GetSprite()) pSprite->End();
}
