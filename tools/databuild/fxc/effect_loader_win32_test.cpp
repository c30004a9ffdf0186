// The compiler's output against the real loader: D3DX under Wine creates the effect,
// finds every technique and description, and applies the pass states to the device.
#include <gtest/gtest.h>

#include <d3d9.h>
#include <d3dx9.h>

#include <bit>

#include "tools/databuild/fxc/effect_compiler.h"
#include "tools/databuild/test_device_win32.h"

namespace {

// Holds a case for each thing the tests check: a texture, descriptions that use the font and mesh
// typedefs, a float4 parameter, named and unnamed passes, and states with and without an index.
// The leading _DEFINITIONS has to be expanded before font and mesh are known types.
const char* SOURCE = R"(_DEFINITIONS
texture txtr_room_floor < string file = "Textures/Room/room_floor.jpg"; int autouse = 1; int miplevels = 3; >;
font font_arial_18 < string typeface = "Arial"; int size = 18; int weight = 1; >;
mesh Cup < string file = "Cup"; >;
float4 g_vTint = float4(0.25, 0.5, 0.75, 1);
technique RenderRoomFloor < string group = "room"; > {
  pass P0 < int order = 7; > {
    Lighting = true; LightEnable[0] = true; LightType[0] = Directional;
    LightDiffuse[0] = float4(1, 0.5, 0.25, 1); LightDirection[0] = float3(0, -1, 0);
    MaterialDiffuse = float4(0.5, 0.25, 0.125, 1); CullMode = None;
    AlphaBlendEnable = true; SrcBlend = SrcAlpha; DestBlend = InvSrcAlpha; DepthBias = -0.5;
    ColorOp[0] = Modulate; ColorArg1[0] = Texture; ColorArg2[0] = Diffuse; MagFilter[0] = Linear;
    Texture[0] = <txtr_room_floor>;
  }
  pass P1 { ZWriteEnable = false; TextureFactor = 0x80FFFFFF; }
}
technique RenderUIElement { pass { Lighting = false; ZEnable = false; } }
)";

// Compiles SOURCE and hands the bytes to D3DX before each test, so every test starts from a fresh
// effect. A failed assertion in SetUp ends the test before its body runs.
class EffectLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pDevice = m_Device.Get();
    ASSERT_NE(m_pDevice, nullptr);
    std::vector<uint8_t> arrBinary;
    std::string strError;
    ASSERT_TRUE(fxc::CompileEffect(SOURCE, arrBinary, strError)) << strError;
    ASSERT_EQ(
        D3DXCreateEffect(m_pDevice, arrBinary.data(), static_cast<UINT>(arrBinary.size()), nullptr,
                         nullptr, D3DXFX_NOT_CLONEABLE, nullptr, &m_pEffect, nullptr),
        D3D_OK);
  }
  // Runs even when SetUp failed, so the effect may still be null. The effect is released before
  // m_Device, which is destroyed with the fixture.
  void TearDown() override {
    if (m_pEffect) m_pEffect->Release();
  }
  // Reads a string annotation of a top-level parameter. A lookup that fails gives a visible marker
  // instead of a null pointer, so the comparison fails with readable text.
  std::string String(const char* szParam, const char* szKey) {
    LPCSTR sz = nullptr;
    D3DXHANDLE hAnno =
        m_pEffect->GetAnnotationByName(m_pEffect->GetParameterByName(nullptr, szParam), szKey);
    return hAnno && SUCCEEDED(m_pEffect->GetString(hAnno, &sz)) && sz ? sz : "<missing>";
  }
  // The owner may be a parameter or a pass. A missing or unreadable annotation gives -1, so no
  // expected value may be -1.
  int Int(D3DXHANDLE hOwner, const char* szKey) {
    INT n = -1;
    D3DXHANDLE hAnno = m_pEffect->GetAnnotationByName(hOwner, szKey);
    return hAnno && SUCCEEDED(m_pEffect->GetInt(hAnno, &n)) ? n : -1;
  }
  DWORD RenderState(D3DRENDERSTATETYPE state) {
    DWORD n = 0;
    m_pDevice->GetRenderState(state, &n);
    return n;
  }

  TestDevice m_Device;
  IDirect3DDevice9* m_pDevice = nullptr;
  ID3DXEffect* m_pEffect = nullptr;
};

TEST_F(EffectLoader, FindsTechniquesAndReadsDescriptions) {
  D3DXEFFECT_DESC desc;
  ASSERT_EQ(m_pEffect->GetDesc(&desc), D3D_OK);
  EXPECT_EQ(desc.Techniques, 2u);
  // The texture, the font, the mesh and g_vTint make four; the typedefs behind font and mesh add
  // none.
  EXPECT_EQ(desc.Parameters, 4u);
  EXPECT_NE(m_pEffect->GetTechniqueByName("RenderRoomFloor"), nullptr);
  EXPECT_NE(m_pEffect->GetTechniqueByName("RenderUIElement"), nullptr);
  EXPECT_EQ(String("txtr_room_floor", "file"), "Textures/Room/room_floor.jpg");
  EXPECT_EQ(String("font_arial_18", "typeface"), "Arial");
  EXPECT_EQ(String("Cup", "file"), "Cup");
  D3DXHANDLE hFont = m_pEffect->GetParameterByName(nullptr, "font_arial_18");
  EXPECT_EQ(Int(hFont, "size"), 18);
  EXPECT_EQ(Int(hFont, "weight"), 1);
  EXPECT_EQ(Int(m_pEffect->GetParameterByName(nullptr, "txtr_room_floor"), "miplevels"), 3);
  D3DXHANDLE hTech = m_pEffect->GetTechniqueByName("RenderRoomFloor");
  EXPECT_EQ(Int(m_pEffect->GetPass(hTech, 0), "order"), 7);
  D3DXVECTOR4 tint;
  ASSERT_EQ(m_pEffect->GetVector("g_vTint", &tint), D3D_OK);
  // These fractions are exact in binary, so plain equality holds; the whole number 1 in the source
  // has to arrive as 1.0.
  EXPECT_EQ(tint, D3DXVECTOR4(0.25f, 0.5f, 0.75f, 1.0f));
}

TEST_F(EffectLoader, PassesSetTheirStatesAndFollowTextureParameters) {
  IDirect3DTexture9* pTexture = nullptr;
  ASSERT_EQ(
      m_pDevice->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &pTexture, nullptr),
      D3D_OK);
  // The texture has to be set before BeginPass, which is when the state Texture[0] takes the
  // parameter's current value.
  ASSERT_EQ(m_pEffect->SetTexture("txtr_room_floor", pTexture), D3D_OK);
  ASSERT_EQ(m_pEffect->SetTechnique("RenderRoomFloor"), D3D_OK);
  UINT nPasses = 0;
  ASSERT_EQ(m_pEffect->Begin(&nPasses, 2), D3D_OK);
  EXPECT_EQ(nPasses, 2u);
  ASSERT_EQ(m_pEffect->BeginPass(0), D3D_OK);
  EXPECT_EQ(RenderState(D3DRS_LIGHTING), 1u);
  EXPECT_EQ(RenderState(D3DRS_CULLMODE), static_cast<DWORD>(D3DCULL_NONE));
  EXPECT_EQ(RenderState(D3DRS_SRCBLEND), static_cast<DWORD>(D3DBLEND_SRCALPHA));
  EXPECT_EQ(RenderState(D3DRS_DESTBLEND), static_cast<DWORD>(D3DBLEND_INVSRCALPHA));
  // The device keeps a float render state as its bit pattern.
  EXPECT_EQ(RenderState(D3DRS_DEPTHBIAS), std::bit_cast<DWORD>(-0.5f));
  DWORD nOp = 0;
  m_pDevice->GetTextureStageState(0, D3DTSS_COLOROP, &nOp);
  EXPECT_EQ(nOp, static_cast<DWORD>(D3DTOP_MODULATE));
  // LightType, LightDiffuse and LightDirection are separate states in the effect, yet they must
  // meet in the one light structure of index 0.
  D3DLIGHT9 light = {};
  m_pDevice->GetLight(0, &light);
  EXPECT_EQ(light.Type, D3DLIGHT_DIRECTIONAL);
  EXPECT_FLOAT_EQ(light.Diffuse.g, 0.5f);
  EXPECT_FLOAT_EQ(light.Direction.y, -1.0f);
  D3DMATERIAL9 material = {};
  m_pDevice->GetMaterial(&material);
  EXPECT_FLOAT_EQ(material.Diffuse.b, 0.125f);
  IDirect3DBaseTexture9* pBound = nullptr;
  // GetTexture adds a reference, which is released after the comparison.
  m_pDevice->GetTexture(0, &pBound);
  EXPECT_EQ(pBound, pTexture);
  if (pBound) pBound->Release();
  m_pEffect->EndPass();
  ASSERT_EQ(m_pEffect->BeginPass(1), D3D_OK);
  // The value lies above the largest signed 32-bit number, so this also shows that the top bit
  // survives parsing.
  EXPECT_EQ(RenderState(D3DRS_TEXTUREFACTOR), 0x80FFFFFFu);
  EXPECT_EQ(RenderState(D3DRS_ZWRITEENABLE), 0u);
  m_pEffect->EndPass();
  m_pEffect->End();
  pTexture->Release();
}

}  // namespace
