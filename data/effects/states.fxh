// Pass state groups shared by the room effects. Everything is fixed-function: one
// warm key light from above the bar side, a brown ambient, and per-technique material
// colours. Effects begin with state saving, so nothing here leaks past an item.

#define LIGHT_WARM \
  Lighting = true; SpecularEnable = false; NormalizeNormals = true; ColorVertex = false; \
  LightEnable[0] = true; LightType[0] = Directional; \
  LightDirection[0] = float3(0.30, -0.85, 0.45); \
  LightDiffuse[0] = float4(1.00, 0.84, 0.62, 1); LightSpecular[0] = float4(0, 0, 0, 0); \
  LightAmbient[0] = float4(0, 0, 0, 0); \
  LightEnable[1] = true; LightType[1] = Directional; \
  LightDirection[1] = float3(-0.5, -0.3, -0.8); \
  LightDiffuse[1] = float4(0.25, 0.22, 0.20, 1); LightSpecular[1] = float4(0, 0, 0, 0); \
  LightAmbient[1] = float4(0, 0, 0, 0); \
  Ambient = 0xFF5C4A3A; \
  DiffuseMaterialSource = Material; AmbientMaterialSource = Material; \
  SpecularMaterialSource = Material; EmissiveMaterialSource = Material; \
  MaterialAmbient = float4(1, 1, 1, 1); MaterialSpecular = float4(0, 0, 0, 0); \
  MaterialPower = 1;

#define UNLIT Lighting = false; ColorVertex = false;

#define SAMPLE_WRAP \
  MinFilter[0] = Linear; MagFilter[0] = Linear; MipFilter[0] = Linear; \
  AddressU[0] = Wrap; AddressV[0] = Wrap;

#define SAMPLE_CLAMP \
  MinFilter[0] = Linear; MagFilter[0] = Linear; MipFilter[0] = None; \
  AddressU[0] = Clamp; AddressV[0] = Clamp;

#define STAGES_MODULATE \
  ColorOp[0] = Modulate; ColorArg1[0] = Texture; ColorArg2[0] = Diffuse; \
  AlphaOp[0] = SelectArg1; AlphaArg1[0] = Texture; \
  ColorOp[1] = Disable; AlphaOp[1] = Disable; TextureTransformFlags[0] = Disable;

// Alpha of the texture times the item's alpha (the texture factor's alpha byte).
#define STAGES_MODULATE_FACTOR \
  ColorOp[0] = Modulate; ColorArg1[0] = Texture; ColorArg2[0] = Diffuse; \
  AlphaOp[0] = Modulate; AlphaArg1[0] = Texture; AlphaArg2[0] = TFactor; \
  ColorOp[1] = Disable; AlphaOp[1] = Disable; TextureTransformFlags[0] = Disable;

#define SOLID \
  ZEnable = true; ZWriteEnable = true; ZFunc = LessEqual; CullMode = None; \
  AlphaBlendEnable = false; AlphaTestEnable = false; FogEnable = false;

// Blending and the alpha test that drop a cut-out's clear texels.
#define CUTOUT_TEXELS \
  AlphaBlendEnable = true; SrcBlend = SrcAlpha; DestBlend = InvSrcAlpha; \
  AlphaTestEnable = true; AlphaRef = 8; AlphaFunc = Greater; FogEnable = false;

// Cut-out edges (bottles, lamp shades): keep depth, drop the clear texels.
#define CUTOUT \
  ZEnable = true; ZWriteEnable = true; ZFunc = LessEqual; CullMode = None; CUTOUT_TEXELS

// A cut-out laid flat on a surface drawn just before it (the table's points): it tests depth
// but writes none, so nothing that stands on the surface and is drawn later hides behind it.
#define CUTOUT_DECAL \
  ZEnable = true; ZWriteEnable = false; ZFunc = LessEqual; CullMode = None; CUTOUT_TEXELS

#define BLENDED \
  ZEnable = true; ZWriteEnable = false; ZFunc = LessEqual; CullMode = None; \
  AlphaBlendEnable = true; SrcBlend = SrcAlpha; DestBlend = InvSrcAlpha; \
  AlphaTestEnable = false; FogEnable = false;

// Shadows are dark texels with soft alpha, laid just above what they darken.
#define SHADOW_PASS \
  BLENDED UNLIT SAMPLE_CLAMP \
  ColorOp[0] = SelectArg1; ColorArg1[0] = Texture; \
  AlphaOp[0] = SelectArg1; AlphaArg1[0] = Texture; \
  ColorOp[1] = Disable; AlphaOp[1] = Disable; TextureTransformFlags[0] = Disable;

#define SHADOW_FACTOR_PASS \
  BLENDED UNLIT SAMPLE_CLAMP \
  ColorOp[0] = SelectArg1; ColorArg1[0] = Texture; \
  AlphaOp[0] = Modulate; AlphaArg1[0] = Texture; AlphaArg2[0] = TFactor; \
  ColorOp[1] = Disable; AlphaOp[1] = Disable; TextureTransformFlags[0] = Disable;

#define LIT_SOLID SOLID LIGHT_WARM SAMPLE_WRAP STAGES_MODULATE MaterialEmissive = float4(0, 0, 0, 0);
#define LIT_CUTOUT CUTOUT LIGHT_WARM SAMPLE_WRAP STAGES_MODULATE MaterialEmissive = float4(0, 0, 0, 0);
#define LIT_CUTOUT_DECAL CUTOUT_DECAL LIGHT_WARM SAMPLE_WRAP STAGES_MODULATE MaterialEmissive = float4(0, 0, 0, 0);
#define LIT_FADING BLENDED LIGHT_WARM SAMPLE_WRAP STAGES_MODULATE_FACTOR MaterialEmissive = float4(0, 0, 0, 0);
