/*
 * Translates between the state names of effect source and the numbers of a binary effect. A state
 * name is looked up in one ordered table, where its position is the operation number and its entry
 * gives the kind of value it takes. That kind then selects a list of value names, so a caller
 * resolves the state first and passes its kind on to resolve the value. Matching ignores case on
 * both steps, and a value may carry a D3D prefix. The tables are constant, so lookups share no
 * changing state.
 */
#include "tools/databuild/fxc/state_table.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace fxc {
namespace {

using SV = StateValue;
// One row of the state table. It holds no number of its own, since the row's position supplies it:
// CullMode is the ninth row and so operation 8. Rows marked UNSUPPORTED still fill their places;
// without them Texture and the sampler states behind them would get lower numbers.
struct Entry {
  const char* szName;
  SV kind;
  bool bIndexed;
};

// Order is the binary format: do not sort, insert or remove.
const Entry STATES[] = {
    {"ZEnable", SV::BOOL, false},
    {"FillMode", SV::FILL, false},
    {"ShadeMode", SV::SHADE, false},
    {"ZWriteEnable", SV::BOOL, false},
    {"AlphaTestEnable", SV::BOOL, false},
    {"LastPixel", SV::BOOL, false},
    {"SrcBlend", SV::BLEND, false},
    {"DestBlend", SV::BLEND, false},
    {"CullMode", SV::CULL, false},
    {"ZFunc", SV::CMP, false},
    {"AlphaRef", SV::DWORD, false},
    {"AlphaFunc", SV::CMP, false},
    {"DitherEnable", SV::BOOL, false},
    {"AlphaBlendEnable", SV::BOOL, false},
    {"FogEnable", SV::BOOL, false},
    {"SpecularEnable", SV::BOOL, false},
    {"FogColor", SV::DWORD, false},
    {"FogTableMode", SV::FOGMODE, false},
    {"FogStart", SV::FLOAT, false},
    {"FogEnd", SV::FLOAT, false},
    {"FogDensity", SV::FLOAT, false},
    {"RangeFogEnable", SV::BOOL, false},
    {"StencilEnable", SV::BOOL, false},
    {"StencilFail", SV::DWORD, false},
    {"StencilZFail", SV::DWORD, false},
    {"StencilPass", SV::DWORD, false},
    {"StencilFunc", SV::CMP, false},
    {"StencilRef", SV::DWORD, false},
    {"StencilMask", SV::DWORD, false},
    {"StencilWriteMask", SV::DWORD, false},
    {"TextureFactor", SV::DWORD, false},
    {"Wrap0", SV::DWORD, false},
    {"Wrap1", SV::DWORD, false},
    {"Wrap2", SV::DWORD, false},
    {"Wrap3", SV::DWORD, false},
    {"Wrap4", SV::DWORD, false},
    {"Wrap5", SV::DWORD, false},
    {"Wrap6", SV::DWORD, false},
    {"Wrap7", SV::DWORD, false},
    {"Wrap8", SV::DWORD, false},
    {"Wrap9", SV::DWORD, false},
    {"Wrap10", SV::DWORD, false},
    {"Wrap11", SV::DWORD, false},
    {"Wrap12", SV::DWORD, false},
    {"Wrap13", SV::DWORD, false},
    {"Wrap14", SV::DWORD, false},
    {"Wrap15", SV::DWORD, false},
    {"Clipping", SV::BOOL, false},
    {"Lighting", SV::BOOL, false},
    {"Ambient", SV::DWORD, false},
    {"FogVertexMode", SV::FOGMODE, false},
    {"ColorVertex", SV::BOOL, false},
    {"LocalViewer", SV::BOOL, false},
    {"NormalizeNormals", SV::BOOL, false},
    {"DiffuseMaterialSource", SV::MATSRC, false},
    {"SpecularMaterialSource", SV::MATSRC, false},
    {"AmbientMaterialSource", SV::MATSRC, false},
    {"EmissiveMaterialSource", SV::MATSRC, false},
    {"VertexBlend", SV::DWORD, false},
    {"ClipPlaneEnable", SV::DWORD, false},
    {"PointSize", SV::FLOAT, false},
    {"PointSize_Min", SV::FLOAT, false},
    {"PointSize_Max", SV::FLOAT, false},
    {"PointSpriteEnable", SV::BOOL, false},
    {"PointScaleEnable", SV::BOOL, false},
    {"PointScale_A", SV::FLOAT, false},
    {"PointScale_B", SV::FLOAT, false},
    {"PointScale_C", SV::FLOAT, false},
    {"MultiSampleAntialias", SV::BOOL, false},
    {"MultiSampleMask", SV::DWORD, false},
    {"PatchEdgeStyle", SV::DWORD, false},
    {"DebugMonitorToken", SV::DWORD, false},
    {"IndexedVertexBlendEnable", SV::BOOL, false},
    {"ColorWriteEnable", SV::DWORD, false},
    {"TweenFactor", SV::FLOAT, false},
    {"BlendOp", SV::BLENDOP, false},
    {"PositionDegree", SV::DWORD, false},
    {"NormalDegree", SV::DWORD, false},
    {"ScissorTestEnable", SV::BOOL, false},
    {"SlopeScaleDepthBias", SV::FLOAT, false},
    {"AntialiasedLineEnable", SV::BOOL, false},
    {"MinTessellationLevel", SV::FLOAT, false},
    {"MaxTessellationLevel", SV::FLOAT, false},
    {"AdaptiveTess_X", SV::FLOAT, false},
    {"AdaptiveTess_Y", SV::FLOAT, false},
    {"AdaptiveTess_Z", SV::FLOAT, false},
    {"AdaptiveTess_W", SV::FLOAT, false},
    {"EnableAdaptiveTessellation", SV::BOOL, false},
    {"TwoSidedStencilMode", SV::BOOL, false},
    {"CCW_StencilFail", SV::DWORD, false},
    {"CCW_StencilZFail", SV::DWORD, false},
    {"CCW_StencilPass", SV::DWORD, false},
    {"CCW_StencilFunc", SV::CMP, false},
    {"ColorWriteEnable1", SV::DWORD, false},
    {"ColorWriteEnable2", SV::DWORD, false},
    {"ColorWriteEnable3", SV::DWORD, false},
    {"BlendFactor", SV::DWORD, false},
    {"SRGBWriteEnable", SV::BOOL, false},
    {"DepthBias", SV::FLOAT, false},
    {"SeparateAlphaBlendEnable", SV::BOOL, false},
    {"SrcBlendAlpha", SV::BLEND, false},
    {"DestBlendAlpha", SV::BLEND, false},
    {"BlendOpAlpha", SV::BLENDOP, false},
    // Texture-stage states (index = stage).
    {"ColorOp", SV::TEXOP, true},
    {"ColorArg0", SV::TEXARG, true},
    {"ColorArg1", SV::TEXARG, true},
    {"ColorArg2", SV::TEXARG, true},
    {"AlphaOp", SV::TEXOP, true},
    {"AlphaArg0", SV::TEXARG, true},
    {"AlphaArg1", SV::TEXARG, true},
    {"AlphaArg2", SV::TEXARG, true},
    {"ResultArg", SV::TEXARG, true},
    {"BumpEnvMat00", SV::FLOAT, true},
    {"BumpEnvMat01", SV::FLOAT, true},
    {"BumpEnvMat10", SV::FLOAT, true},
    {"BumpEnvMat11", SV::FLOAT, true},
    {"TexCoordIndex", SV::DWORD, true},
    {"BumpEnvLScale", SV::FLOAT, true},
    {"BumpEnvLOffset", SV::FLOAT, true},
    {"TextureTransformFlags", SV::TTFLAGS, true},
    {"Constant", SV::DWORD, true},
    {"NPatchMode", SV::FLOAT, false},
    {"FVF", SV::DWORD, false},
    {"ProjectionTransform", SV::MATRIX, false},
    {"ViewTransform", SV::MATRIX, false},
    {"WorldTransform", SV::MATRIX, true},
    {"TextureTransform", SV::MATRIX, true},
    {"MaterialDiffuse", SV::COLOR, false},
    {"MaterialAmbient", SV::COLOR, false},
    {"MaterialSpecular", SV::COLOR, false},
    {"MaterialEmissive", SV::COLOR, false},
    {"MaterialPower", SV::FLOAT, false},
    {"LightType", SV::LIGHTTYPE, true},
    {"LightDiffuse", SV::COLOR, true},
    {"LightSpecular", SV::COLOR, true},
    {"LightAmbient", SV::COLOR, true},
    {"LightPosition", SV::VECTOR3, true},
    {"LightDirection", SV::VECTOR3, true},
    {"LightRange", SV::FLOAT, true},
    {"LightFalloff", SV::FLOAT, true},
    {"LightAttenuation0", SV::FLOAT, true},
    {"LightAttenuation1", SV::FLOAT, true},
    {"LightAttenuation2", SV::FLOAT, true},
    {"LightTheta", SV::FLOAT, true},
    {"LightPhi", SV::FLOAT, true},
    {"LightEnable", SV::BOOL, true},
    {"VertexShader", SV::SHADER, false},
    {"PixelShader", SV::SHADER, false},
    // Shader constants: not used by this data.
    {"VertexShaderConstantF", SV::UNSUPPORTED, true},
    {"VertexShaderConstantB", SV::UNSUPPORTED, true},
    {"VertexShaderConstantI", SV::UNSUPPORTED, true},
    {"VertexShaderConstant", SV::UNSUPPORTED, true},
    {"VertexShaderConstant1", SV::UNSUPPORTED, true},
    {"VertexShaderConstant2", SV::UNSUPPORTED, true},
    {"VertexShaderConstant3", SV::UNSUPPORTED, true},
    {"VertexShaderConstant4", SV::UNSUPPORTED, true},
    {"PixelShaderConstantF", SV::UNSUPPORTED, true},
    {"PixelShaderConstantB", SV::UNSUPPORTED, true},
    {"PixelShaderConstantI", SV::UNSUPPORTED, true},
    {"PixelShaderConstant", SV::UNSUPPORTED, true},
    {"PixelShaderConstant1", SV::UNSUPPORTED, true},
    {"PixelShaderConstant2", SV::UNSUPPORTED, true},
    {"PixelShaderConstant3", SV::UNSUPPORTED, true},
    {"PixelShaderConstant4", SV::UNSUPPORTED, true},
    {"Texture", SV::TEXTURE, true},
    // Sampler states (index = sampler).
    {"AddressU", SV::ADDRESS, true},
    {"AddressV", SV::ADDRESS, true},
    {"AddressW", SV::ADDRESS, true},
    {"BorderColor", SV::DWORD, true},
    {"MagFilter", SV::FILTER, true},
    {"MinFilter", SV::FILTER, true},
    {"MipFilter", SV::FILTER, true},
    {"MipMapLodBias", SV::FLOAT, true},
    {"MaxMipLevel", SV::DWORD, true},
    {"MaxAnisotropy", SV::DWORD, true},
    {"SRGBTexture", SV::BOOL, true},
    {"ElementIndex", SV::DWORD, true},
    {"DMAPOffset", SV::DWORD, true},
    {"Sampler", SV::UNSUPPORTED, true},
};

// Works on its own copy, so the caller's string keeps its case. The lambda takes unsigned char
// because std::tolower is undefined for negative values other than EOF, which a plain char above
// 0x7F can become.
std::string Lower(std::string str) {
  std::transform(str.begin(), str.end(), str.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return str;
}

using EnumList = std::vector<std::pair<const char*, uint32_t>>;

// Picks the value names for a kind, or null for kinds without named values, such as DWORD, FLOAT,
// MATRIX and UNSUPPORTED. The lists are static locals, built on the first call, so the returned
// pointer stays valid after the function returns. Keys must be lower case and without prefix,
// because FindStateEnum brings its input to that form before comparing; a key with a capital
// letter would not match.
const EnumList* EnumsOf(SV kind) {
  // Only the two words are known here. A numeral such as "1" finds no entry, so the caller has to
  // handle numbers itself.
  static const EnumList BOOLS = {{"true", 1}, {"false", 0}};
  static const EnumList CULL = {{"none", 1}, {"cw", 2}, {"ccw", 3}};
  // The numbers are Direct3D's own and have a gap between 11 and 14, which is why each value is
  // written out instead of being taken from its position.
  static const EnumList BLEND = {{"zero", 1},           {"one", 2},          {"srccolor", 3},
                                 {"invsrccolor", 4},    {"srcalpha", 5},     {"invsrcalpha", 6},
                                 {"destalpha", 7},      {"invdestalpha", 8}, {"destcolor", 9},
                                 {"invdestcolor", 10},  {"srcalphasat", 11}, {"blendfactor", 14},
                                 {"invblendfactor", 15}};
  static const EnumList CMP = {{"never", 1},        {"less", 2},    {"equal", 3},
                               {"lessequal", 4},    {"greater", 5}, {"notequal", 6},
                               {"greaterequal", 7}, {"always", 8}};
  // "add" is 7 here but 1 among the blend operations, and "subtract" is 10 here but 2 there, so
  // the two lists cannot be merged. The values also jump from 17 to 24.
  static const EnumList TEXOP = {{"disable", 1},
                                 {"selectarg1", 2},
                                 {"selectarg2", 3},
                                 {"modulate", 4},
                                 {"modulate2x", 5},
                                 {"modulate4x", 6},
                                 {"add", 7},
                                 {"addsigned", 8},
                                 {"addsigned2x", 9},
                                 {"subtract", 10},
                                 {"addsmooth", 11},
                                 {"blenddiffusealpha", 12},
                                 {"blendtexturealpha", 13},
                                 {"blendfactoralpha", 14},
                                 {"blendtexturealphapm", 15},
                                 {"blendcurrentalpha", 16},
                                 {"premodulate", 17},
                                 {"dotproduct3", 24},
                                 {"multiplyadd", 25},
                                 {"lerp", 26}};
  // The values up to 6 choose a source, while 0x10 and 0x20 are modifier bits to be combined with
  // one: texture with complement is 2 | 0x10 = 0x12. A lookup resolves a single name, so an
  // expression that joins several has to be split first and the results combined afterwards.
  static const EnumList TEXARG = {{"diffuse", 0},  {"current", 1},       {"texture", 2},
                                  {"tfactor", 3},  {"specular", 4},      {"temp", 5},
                                  {"constant", 6}, {"complement", 0x10}, {"alphareplicate", 0x20}};
  // "linear" is 2 for a filter but 3 for a fog mode, and "point" is also a fill mode and a light
  // type; the kind decides which list is asked.
  static const EnumList FILTER = {{"none", 0}, {"point", 1}, {"linear", 2}, {"anisotropic", 3}};
  static const EnumList ADDRESS = {
      {"wrap", 1}, {"mirror", 2}, {"clamp", 3}, {"border", 4}, {"mirroronce", 5}};
  static const EnumList FILL = {{"point", 1}, {"wireframe", 2}, {"solid", 3}};
  static const EnumList SHADE = {{"flat", 1}, {"gouraud", 2}, {"phong", 3}};
  static const EnumList MATSRC = {{"material", 0}, {"color1", 1}, {"color2", 2}};
  static const EnumList LIGHTTYPE = {{"point", 1}, {"spot", 2}, {"directional", 3}};
  // "disable" is 0 here, though it is 1 for a texture operation. "projected" is a separate bit
  // that goes with a count: count3 with projected is 3 | 256 = 259.
  static const EnumList TTFLAGS = {{"disable", 0}, {"count1", 1}, {"count2", 2},
                                   {"count3", 3},  {"count4", 4}, {"projected", 256}};
  static const EnumList FOGMODE = {{"none", 0}, {"exp", 1}, {"exp2", 2}, {"linear", 3}};
  static const EnumList BLENDOP = {
      {"add", 1}, {"subtract", 2}, {"revsubtract", 3}, {"min", 4}, {"max", 5}};
  // A new kind with named values needs a case here as well as its list. Without the case it falls
  // to the default, and none of its names resolve.
  switch (kind) {
    case SV::BOOL:
      return &BOOLS;
    case SV::CULL:
      return &CULL;
    case SV::BLEND:
      return &BLEND;
    case SV::CMP:
      return &CMP;
    case SV::TEXOP:
      return &TEXOP;
    case SV::TEXARG:
      return &TEXARG;
    case SV::FILTER:
      return &FILTER;
    case SV::ADDRESS:
      return &ADDRESS;
    case SV::FILL:
      return &FILL;
    case SV::SHADE:
      return &SHADE;
    case SV::MATSRC:
      return &MATSRC;
    case SV::LIGHTTYPE:
      return &LIGHTTYPE;
    case SV::TTFLAGS:
      return &TTFLAGS;
    case SV::FOGMODE:
      return &FOGMODE;
    case SV::BLENDOP:
      return &BLENDOP;
    default:
      return nullptr;
  }
}

// "D3DTOP_MODULATE", "D3DTA_TEXTURE" and "Modulate" all name the same value.
std::string StripPrefix(const std::string& strLower) {
  // Prefixes are in lower case, so the input must be lowered before the call. Each ends in an
  // underscore, which keeps "d3dblend_" from matching "d3dblendop_add"; the order of the two
  // therefore does not matter.
  static const char* PREFIXES[] = {
      "d3dcull_",     "d3dblendop_", "d3dblend_", "d3dcmp_", "d3dtop_",   "d3dta_",   "d3dtexf_",
      "d3dtaddress_", "d3dfill_",    "d3dshade_", "d3dmcs_", "d3dlight_", "d3dttff_", "d3dfog_"};
  for (const char* szPrefix : PREFIXES) {
    std::string strPrefix(szPrefix);
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test. The first hit ends the loop and at most one prefix is removed: "d3dtop_modulate"
    // becomes "modulate". Text without a listed prefix comes back as it was.
    if (strLower.rfind(strPrefix, 0) == 0) return strLower.substr(strPrefix.size());
  }
  return strLower;
}

}  // namespace

// Scans the table from the top and returns the row's position with its kind and index flag:
// "cullmode" gives operation 8, CULL, not indexed. An unknown name gives nullopt. UNSUPPORTED rows
// are found like the others, so a caller must look at the kind before it accepts a value.
std::optional<StateInfo> FindState(const std::string& strName) {
  const std::string strKey = Lower(strName);
  for (uint32_t i = 0; i < StateCount(); ++i)
    if (Lower(STATES[i].szName) == strKey) return StateInfo{i, STATES[i].kind, STATES[i].bIndexed};
  return std::nullopt;
}

// The range check matters because the number may come from a binary file: reading past the table
// would be undefined. The first number beyond the end, StateCount(), already gives "?".
std::string StateName(uint32_t nOperation) {
  return nOperation < StateCount() ? STATES[nOperation].szName : "?";
}

// Counted from the array itself, so the loop in FindState and the bound in StateName follow the
// table without a separate constant. It has to stay in this file, where the array's size is
// visible.
uint32_t StateCount() { return sizeof(STATES) / sizeof(STATES[0]); }

// Gives nullopt both when the kind has no named values and when the name is not in its list, so a
// caller cannot tell the two apart from the result alone. Zero is a real answer, as for "false" or
// a filter of "none"; test whether the optional holds a value, not whether the number is nonzero.
std::optional<uint32_t> FindStateEnum(StateValue kind, const std::string& strValue) {
  const EnumList* pList = EnumsOf(kind);
  if (!pList) return std::nullopt;
  // Lowering comes first because StripPrefix compares with lower-case prefixes. "D3DCMP_LessEqual"
  // becomes "d3dcmp_lessequal", then "lessequal", which is 4 for CMP. The prefix is dropped
  // without being checked against the kind.
  const std::string strKey = StripPrefix(Lower(strValue));
  // The key is a std::string, so the comparison is by text and not by pointer, and the whole word
  // must match: "less" does not find "lessequal".
  for (const auto& [szName, nValue] : *pList)
    if (strKey == szName) return nValue;
  return std::nullopt;
}

}  // namespace fxc
