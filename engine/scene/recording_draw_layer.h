// A drawing layer for tests: keeps the screen quads, texts and sprites it is asked to
// draw, with the stage-0 texture bound at the time, and counts every call.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/render_resource.h"
#include "engine/scene/draw_layer.h"

// Most calls leave only a count, so m_nCalls can show activity while all the lists stay empty.
class RecordingDrawLayer : public DrawLayer {
 public:
  struct Quad {
    ScreenVertex arrCorners[4];
    std::string strTexture;  // empty: none bound
  };
  struct Text {
    std::string strFont, strText;
    ScreenRect rect;
    uint32_t nFormat, nArgb;
  };
  struct Sprite {
    std::string strTexture;
    Matrix4 transform;
    float fCentreX, fCentreY;
    uint32_t nArgb;
  };

  // One pass is reported for every technique, so a mesh item drawn here never begins a second
  // pass.
  uint32_t BeginTechnique(const std::string& strTechnique, uint32_t) override {
    m_arrTechniques.push_back(strTechnique);
    ++m_nCalls;
    return 1;
  }
  void BeginPass(uint32_t) override { ++m_nCalls; }
  void EndPass() override { ++m_nCalls; }
  void EndTechnique() override { ++m_nCalls; }
  void BindTexture(uint32_t nStage, RenderResource* pTexture) override {
    // Only stage 0 is remembered, and a null texture there empties the name. Quads copy this name
    // when drawn, so a bind must come before the quad it belongs to.
    if (nStage == 0) m_strTexture = pTexture ? pTexture->GetName() : "";
    ++m_nCalls;
  }
  void SetTextureFactor(uint32_t) override { ++m_nCalls; }
  void SetWorld(const Matrix4&) override { ++m_nCalls; }
  void SetTextureTransform(uint32_t, const Matrix4&) override { ++m_nCalls; }
  void SetVertexFormatOf(RenderResource&) override { ++m_nCalls; }
  void DrawSubset(RenderResource&, uint32_t) override { ++m_nCalls; }

  void DrawScreenQuad(const ScreenVertex (&arrCorners)[4]) override {
    Quad quad;
    for (int i = 0; i < 4; ++i) quad.arrCorners[i] = arrCorners[i];
    quad.strTexture = m_strTexture;
    m_arrQuads.push_back(quad);
    ++m_nCalls;
  }
  void DrawString(RenderResource& font, const std::string& strText, const ScreenRect& rect,
                  uint32_t nFormat, uint32_t nArgb) override {
    // The font is kept by name, so the record does not depend on the resource staying alive.
    m_arrTexts.push_back({font.GetName(), strText, rect, nFormat, nArgb});
    ++m_nCalls;
  }
  bool BeginSprites(RenderResource&, uint32_t nFlags) override {
    // Only the flags of the latest batch are kept.
    m_nSpriteFlags = nFlags;
    ++m_nCalls;
    return true;
  }
  void DrawSprite(RenderResource&, RenderResource& texture, const Matrix4& transform, float fX,
                  float fY, uint32_t nArgb) override {
    // A sprite's texture comes from the argument; the name bound at stage 0 plays no part.
    m_arrSprites.push_back({texture.GetName(), transform, fX, fY, nArgb});
    ++m_nCalls;
  }
  void EndSprites(RenderResource&) override { ++m_nCalls; }

  // The stage-0 texture name and the sprite flags survive a clear, so a quad drawn afterwards
  // without a new bind still records the earlier texture.
  void Clear() {
    m_arrTechniques.clear();
    m_arrQuads.clear();
    m_arrTexts.clear();
    m_arrSprites.clear();
    m_nCalls = 0;
  }

  std::string m_strTexture;
  std::vector<std::string> m_arrTechniques;
  std::vector<Quad> m_arrQuads;
  std::vector<Text> m_arrTexts;
  std::vector<Sprite> m_arrSprites;
  uint32_t m_nSpriteFlags = 0;
  uint32_t m_nCalls = 0;
};
