/*
 * Turns the scene walk's drawing calls into calls on the Direct3D 9 device and the current effect.
 * Techniques may nest: two stacks, pushed and popped together, hold for each open one whether it
 * really began and whether its pass is open, and the calls that end things consult them. Draws
 * that go straight to the device first commit the effect's pending changes if a pass is open.
 * Sprites go either to the sprite object or, in object space, into a vertex list that is drawn
 * when the texture changes or the batch ends.
 */
#include "engine/scene/draw_layer_d3d9_win32.h"

#include "engine/render_base/render_device_win32.h"
#include "engine/resources/render_resource_d3d9_win32.h"

namespace {

// Fetched anew for each use, so no device pointer is kept here; a current RenderDevice must exist
// by then.
IDirect3DDevice9* Device() { return RenderDevice::Current()->GetDevice(); }

// No copy is made: Matrix4 holds its 16 floats in the row order D3DMATRIX uses, and the pointer
// lasts only as long as the matrix.
const D3DMATRIX* AsMatrix(const Matrix4& m) { return reinterpret_cast<const D3DMATRIX*>(m.m); }

}  // namespace

// A technique that fails to begin still pushes its entries, so the matching EndTechnique pops the
// right ones. It reports 0 passes, so a caller looping over the passes draws nothing.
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
    // The flag follows the effect's answer, so a pass that failed to begin is neither committed to
    // nor ended.
    m_arrPassOpen.back() = SUCCEEDED(CurrentEffect()->BeginPass(nPass));
    ++m_Counts.nPasses;
  }
}

void DrawLayerD3D9::EndPass() {
  if (!m_arrPassOpen.empty() && m_arrPassOpen.back()) {
    CurrentEffect()->EndPass();
    // Cleared so that a second EndPass does nothing and later draws no longer commit.
    m_arrPassOpen.back() = false;
  }
}

// The current effect must be the one that began the technique, as End goes to whichever is current
// now. A call with nothing open is ignored.
void DrawLayerD3D9::EndTechnique() {
  if (m_arrBegun.empty()) return;
  if (m_arrBegun.back()) CurrentEffect()->End();
  m_arrBegun.pop_back();
  m_arrPassOpen.pop_back();
}

void DrawLayerD3D9::BindTexture(uint32_t nStage, RenderResource* pTexture) {
  // The cast keeps null as null, which then unbinds the stage.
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
  // The texture transform states are numbered in sequence, so stage 2 gives D3DTS_TEXTURE0 + 2,
  // which is D3DTS_TEXTURE2.
  Device()->SetTransform(D3DTRANSFORMSTATETYPE(D3DTS_TEXTURE0 + nStage), AsMatrix(transform));
  ++m_Counts.nStates;
}

void DrawLayerD3D9::SetVertexFormatOf(RenderResource& mesh) {
  // A resource that holds no Direct3D mesh at the moment is skipped and not counted.
  if (ID3DXMesh* pMesh = static_cast<RenderResourceMesh&>(mesh).GetMesh()) {
    Device()->SetFVF(pMesh->GetFVF());
    ++m_Counts.nStates;
  }
}

// Effect parameters changed inside an open pass reach the device only through CommitChanges, so a
// draw without this would use the old values.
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
  // Works on a copy, as the caller's corners are const. A quad from 0 to 64 is drawn from -0.5 to
  // 63.5.
  ScreenVertex arrShifted[4];
  for (int i = 0; i < 4; ++i) {
    arrShifted[i] = arrCorners[i];
    arrShifted[i].x -= 0.5f;
    arrShifted[i].y -= 0.5f;
  }
  CommitIfInPass();
  // The format must list the fields in ScreenVertex's order. The fan's two triangles are corners
  // 0, 1, 2 and 0, 2, 3.
  Device()->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
  Device()->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, arrShifted, sizeof(ScreenVertex));
  ++m_Counts.nDraws;
}

// The font draws through its own sprite, which saves and restores the device's states.
void DrawLayerD3D9::DrawString(RenderResource& font, const std::string& strText,
                               const ScreenRect& rect, uint32_t nFormat, uint32_t nArgb) {
  ID3DXFont* pFont = static_cast<RenderResourceFont&>(font).GetFont();
  if (!pFont) return;
  // RECT wants edges, not sizes: x = 10 with width 100 gives a right edge of 110.
  RECT rc = {rect.x, rect.y, rect.x + rect.nWidth, rect.y + rect.nHeight};
  pFont->DrawTextA(nullptr, strText.c_str(), int(strText.size()), &rc, nFormat, nArgb);
  ++m_Counts.nDraws;
}

// In object space the sprites are drawn by this layer under the device's transforms and
// the item's render states; the sprite object of this Wine would draw them in screen
// pixels with its own states, whatever the flags.
bool DrawLayerD3D9::BeginSprites(RenderResource& sprite, uint32_t nFlags) {
  ID3DXSprite* pSprite = static_cast<RenderResourceSprite&>(sprite).GetSprite();
  if (!pSprite) return false;
  // DrawSprite and EndSprites choose their path by this flag, so it must hold until the batch
  // ends. In object space the sprite object is never begun.
  m_bObjectSpace = (nFlags & SPRITE_OBJECTSPACE) != 0;
  if (m_bObjectSpace) {
    m_arrSpriteVertices.clear();
    m_pSpriteTexture = nullptr;
    return true;
  }
  pSprite->SetWorldViewLH(nullptr, nullptr);
  return SUCCEEDED(pSprite->Begin(nFlags));
}

void DrawLayerD3D9::DrawSprite(RenderResource& sprite, RenderResource& texture,
                               const Matrix4& transform, float fCentreX, float fCentreY,
                               uint32_t nArgb) {
  ID3DXSprite* pSprite = static_cast<RenderResourceSprite&>(sprite).GetSprite();
  // The cast is unchecked: the resource must hold a plain 2D texture, not a cube or volume one.
  auto* pTexture =
      static_cast<IDirect3DTexture9*>(static_cast<D3DResource&>(texture).GetBaseTexture());
  if (!pSprite || !pTexture) return;
  // Counts sprites, not device calls: ten object-space sprites with one texture count as ten but
  // go out in one draw.
  ++m_Counts.nDraws;
  if (m_bObjectSpace) {
    D3DSURFACE_DESC desc = {};
    if (FAILED(pTexture->GetLevelDesc(0, &desc))) return;
    // The flush must come before the pointer changes, because it draws the gathered triangles with
    // the old texture. For sprites A, A, B, both A quads are drawn here and B waits. No reference
    // is taken, so the texture must live until its flush.
    if (pTexture != m_pSpriteTexture) FlushObjectSpaceSprites();
    m_pSpriteTexture = pTexture;
    AppendSpriteQuad(m_arrSpriteVertices, transform, float(desc.Width), float(desc.Height),
                     fCentreX, fCentreY, nArgb);
    return;
  }
  pSprite->SetTransform(reinterpret_cast<const D3DXMATRIX*>(transform.m));
  const D3DXVECTOR3 centre(fCentreX, fCentreY, 0.0f);
  pSprite->Draw(pTexture, nullptr, &centre, nullptr, nArgb);
}

void DrawLayerD3D9::EndSprites(RenderResource& sprite) {
  if (m_bObjectSpace) {
    // Draws the last texture's sprites, which no change of texture has flushed.
    FlushObjectSpaceSprites();
    m_bObjectSpace = false;
    return;
  }
  if (ID3DXSprite* pSprite = static_cast<RenderResourceSprite&>(sprite).GetSprite()) pSprite->End();
}

static_assert(sizeof(SpriteVertex) == 24,
              "the device reads 24-byte position-colour-texel vertices");

// Stage 0 gets its texture back afterwards: items that bind none draw with their parent's.
void DrawLayerD3D9::FlushObjectSpaceSprites() {
  if (m_arrSpriteVertices.empty() || !m_pSpriteTexture) return;
  IDirect3DDevice9* pDevice = Device();
  IDirect3DBaseTexture9* pBound = nullptr;
  // GetTexture adds a reference to what it returns, hence the Release after the texture is bound
  // again.
  pDevice->GetTexture(0, &pBound);
  // Committed before the sprite texture is set, so that a texture the effect itself applies to
  // stage 0 cannot replace it.
  CommitIfInPass();
  pDevice->SetTexture(0, m_pSpriteTexture);
  pDevice->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
  // A triangle list takes three vertices per triangle, so 600 vertices make 200 triangles.
  pDevice->DrawPrimitiveUP(D3DPT_TRIANGLELIST, UINT(m_arrSpriteVertices.size() / 3),
                           m_arrSpriteVertices.data(), sizeof(SpriteVertex));
  pDevice->SetTexture(0, pBound);
  if (pBound) pBound->Release();
  m_arrSpriteVertices.clear();
}
