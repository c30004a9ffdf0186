/*
 * Tests the effect compiler from source text to binary and back. Most tests compile a source, read
 * the bytes again with ReadEffect and look at the resulting model, so they cover parser, writer
 * and reader together. Others feed faulty sources and check the message, or damage a good binary
 * and expect the reader to refuse it. The last one puts the preprocessor in front, whose text and
 * collected defines both have to reach the compiler.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tools/databuild/fxc/effect_binary.h"
#include "tools/databuild/fxc/effect_compiler.h"
#include "tools/databuild/fxc/effect_preprocessor.h"
#include "tools/databuild/fxc/state_table.h"

namespace fxc {
namespace {

// Shared by the read-back and the damage tests. It mixes annotated parameters, a vector, a matrix,
// indexed and plain states and a pass without a name. The EXPECTED table further down follows the
// states of P0 one by one, so change both together.
const char* ROOM_SOURCE = R"(_DEFINITIONS
texture txtr_room_floor < string file = "Textures/room_floor.jpg"; int autouse = 1; >;
texture txtr_unused < string file = ""; >;
font font_arial_16 < string typeface = "Arial"; int size = 16; int weight = 2; >;
mesh Cup < string file = "Cup"; >;
float4 g_vTint : COLOR = float4(1, 0.5, 0.25, 1);
float4x4 g_mWorld;
technique RenderRoomFloor < string group = "room"; > {
  pass P0 {
    Lighting = true; CullMode = None; Texture[0] = <txtr_room_floor>;
    ColorOp[0] = Modulate; ColorArg2[0] = Diffuse | Complement; MagFilter[1] = None;
    MaterialDiffuse = float4(1, 0.8, 0.6, 1); LightDirection[0] = {0, -1, 0}; FogStart = 2.5f;
    TextureFactor = 0x80FFFFFF;
  }
  pass { ZWriteEnable = false; }
}
)";

// Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
// function that returns an Effect. After a failure the caller still gets an effect, perhaps an
// empty one, so tests check pointers before they use them.
Effect CompileAndRead(const std::string& strSource) {
  std::vector<uint8_t> arrBinary;
  std::string strError;
  EXPECT_TRUE(CompileEffect(strSource, arrBinary, strError)) << strError;
  Effect effect;
  EXPECT_TRUE(ReadEffect(arrBinary, effect, strError)) << strError;
  return effect;
}

// The bits of f as arrWords stores them: 1.0f gives 0x3F800000.
uint32_t Bits(float f) {
  uint32_t n;
  std::memcpy(&n, &f, 4);
  return n;
}

TEST(EffectCompiler, DescriptionsReadBackWithTheClientsKeys) {
  const Effect effect = CompileAndRead(ROOM_SOURCE);
  const Variable* pFont = effect.FindParameter("font_arial_16");
  ASSERT_NE(pFont, nullptr);
  EXPECT_EQ(pFont->nType, PT_INT);  // "font" is the macro's typedef of const int
  int32_t nWeight = 0;
  EXPECT_TRUE(GetIntAnnotation(*pFont, "weight", nWeight));
  EXPECT_EQ(nWeight, 2);
  std::string strFile;
  ASSERT_NE(effect.FindParameter("txtr_room_floor"), nullptr);
  EXPECT_TRUE(GetStringAnnotation(*effect.FindParameter("txtr_room_floor"), "file", strFile));
  EXPECT_EQ(strFile, "Textures/room_floor.jpg");
  EXPECT_FALSE(GetStringAnnotation(*effect.FindParameter("txtr_unused"), "file", strFile));
  ASSERT_NE(effect.FindParameter("Cup"), nullptr);
  EXPECT_EQ(effect.FindParameter("g_vTint")->arrWords,
            (std::vector<uint32_t>{Bits(1), Bits(0.5f), Bits(0.25f), Bits(1)}));
  EXPECT_EQ(effect.FindParameter("g_vTint")->strSemantic, "COLOR");
  // Declared without a value, the matrix still holds its 4 * 4 = 16 words.
  EXPECT_EQ(effect.FindParameter("g_mWorld")->arrWords.size(), 16u);
}

TEST(EffectCompiler, PassStatesCarryTableOperationsAndValues) {
  const Effect effect = CompileAndRead(ROOM_SOURCE);
  const Technique* pTech = effect.FindTechnique("RenderRoomFloor");
  ASSERT_NE(pTech, nullptr);
  ASSERT_EQ(pTech->arrPasses.size(), 2u);
  EXPECT_EQ(pTech->arrPasses[1].strName, "");
  struct Expect {
    uint32_t nOp, nIndex;
    std::vector<uint32_t> arrWords;
    std::string strRef;
  };
  // One row per state of P0, in source order. None is looked up in the enum of its own state: 1
  // for CullMode but 0 for MagFilter. Diffuse | Complement is 0 | 0x10 = 0x10. The texture row has
  // a reference and no words, and the integers in LightDirection come back as float bits.
  const std::vector<Expect> EXPECTED = {{0x30, 0, {1}, ""},
                                        {0x08, 0, {1}, ""},
                                        {0xa4, 0, {}, "txtr_room_floor"},
                                        {0x67, 0, {4}, ""},
                                        {0x6a, 0, {0x10}, ""},
                                        {0xa9, 1, {0}, ""},
                                        {0x7f, 0, {Bits(1), Bits(0.8f), Bits(0.6f), Bits(1)}, ""},
                                        {0x89, 0, {0, Bits(-1), 0}, ""},
                                        {0x12, 0, {Bits(2.5f)}, ""},
                                        {0x1e, 0, {0x80FFFFFFu}, ""}};
  const auto& arrStates = pTech->arrPasses[0].arrStates;
  // Has to stop the test on a mismatch, as the loop indexes both lists by the same i.
  ASSERT_EQ(arrStates.size(), EXPECTED.size());
  for (size_t i = 0; i < EXPECTED.size(); ++i) {
    // The checks below share their lines between all rows, so the trace names the state that
    // failed.
    SCOPED_TRACE(StateName(arrStates[i].nOperation));
    EXPECT_EQ(arrStates[i].nOperation, EXPECTED[i].nOp);
    EXPECT_EQ(arrStates[i].nIndex, EXPECTED[i].nIndex);
    EXPECT_EQ(arrStates[i].value.arrWords, EXPECTED[i].arrWords);
    EXPECT_EQ(arrStates[i].strReference, EXPECTED[i].strRef);
  }
}

TEST(EffectCompiler, StateTableKeepsD3DXPositions) {
  // These numbers go into the binary as the operation of a state, so a shifted table would set the
  // wrong state without any error. The samples are spread from the first position to the last to
  // catch a shift in between.
  const std::pair<const char*, uint32_t> KNOWN[] = {
      {"ZEnable", 0x00},      {"SrcBlend", 0x06},         {"DestBlend", 0x07},
      {"CullMode", 0x08},     {"AlphaBlendEnable", 0x0d}, {"Lighting", 0x30},
      {"BlendOpAlpha", 0x66}, {"ColorOp", 0x67},          {"ColorArg1", 0x69},
      {"ColorArg2", 0x6a},    {"MaterialAmbient", 0x80},  {"LightPhi", 0x90},
      {"VertexShader", 0x92}, {"Texture", 0xa4},          {"AddressU", 0xa5},
      {"MagFilter", 0xa9},    {"MinFilter", 0xaa},        {"Sampler", 0xb2}};
  for (const auto& [szName, nOp] : KNOWN) {
    auto info = FindState(szName);
    ASSERT_TRUE(info) << szName;
    EXPECT_EQ(info->nOperation, nOp) << szName;
  }
  // Sampler sits at 0xb2, the last position, which makes the count 0xb2 + 1 = 0xb3.
  EXPECT_EQ(StateCount(), 0xb3u);
  // The full Direct3D name resolves too, while the room source writes the bare form, as in
  // Modulate.
  EXPECT_EQ(FindStateEnum(StateValue::TEXOP, "D3DTOP_SELECTARG1"), 2u);
}

TEST(EffectCompiler, SourceFaultsAreReportedWithTheirLine) {
  // Each row pairs a faulty source with a fragment that its message must contain, so the wording
  // around it may change. The first two put the fault after a line break to prove the line count.
  // In the row with the unclosed technique the pass itself is closed, so the parser is still
  // looking for another pass when the text ends.
  const std::pair<const char*, const char*> BAD[] = {
      {"texture t;\ntechnique T { pass { Texture[0] = <missing>; } }", "line 2"},
      {"int a = 1;\nint a = 2;", "line 2"},
      {"float4 v = float4(1, 2);", "expected 4 values"},
      {"technique T { pass { CullMode = Sideways; } }", "Sideways"},
      {"technique T { pass { NoSuchState = 1; } }", "unknown state"},
      {"technique T { }", "no pass"},
      {"technique T { pass { VertexShader = 1; } }", "not supported"},
      {"string s = \"open", "unterminated"},
      {"/* open", "unterminated comment"},
      {"technique T { pass { Lighting = true; }", "expected 'pass'"},
      {"technique T { pass { Lighting[2] = true; } }", "takes no index"},
  };
  for (const auto& [szSource, szMessage] : BAD) {
    std::vector<uint8_t> arrBinary;
    std::string strError;
    EXPECT_FALSE(CompileEffect(szSource, arrBinary, strError)) << szSource;
    EXPECT_NE(strError.find(szMessage), std::string::npos) << szSource << " gave: " << strError;
  }
}

TEST(EffectReader, RefusesEveryTruncationAndDamagedIds) {
  std::vector<uint8_t> arrGood;
  std::string strError;
  ASSERT_TRUE(CompileEffect(ROOM_SOURCE, arrGood, strError));
  Effect effect;
  // Cuts at each word boundary, from the empty file up to one word short of the whole; n never
  // reaches the full size, which would be valid.
  for (size_t n = 0; n < arrGood.size(); n += 4) {
    std::vector<uint8_t> arrCut(arrGood.begin(), arrGood.begin() + n);
    EXPECT_FALSE(ReadEffect(arrCut, effect, strError)) << "length " << n;
  }
  std::vector<uint8_t> arrBadTag = arrGood;
  // The tag is little-endian, so its lowest byte comes first: 0xFEFF0901 becomes 0xFEFF0900.
  arrBadTag[0] ^= 1;
  EXPECT_FALSE(ReadEffect(arrBadTag, effect, strError));
  std::vector<uint8_t> arrBadPool = arrGood;
  // Byte 7 is the top byte of the pool size, which now claims at least 0x7F000000 bytes, far past
  // the end of the file.
  arrBadPool[7] = 0x7f;
  EXPECT_FALSE(ReadEffect(arrBadPool, effect, strError));
  // Object count is the fourth word of the body; zero leaves every id out of range.
  const uint32_t nPool = arrGood[4] | (arrGood[5] << 8);
  std::vector<uint8_t> arrNoObjects = arrGood;
  // The body starts after the 8 header bytes and the pool; three words of 4 bytes stand before the
  // object count, hence the 12.
  std::memset(&arrNoObjects[8 + nPool + 12], 0, 4);
  EXPECT_FALSE(ReadEffect(arrNoObjects, effect, strError));
  // Checks the message as well, so that a refusal for some other reason does not pass.
  EXPECT_NE(strError.find("object id"), std::string::npos) << strError;
}

TEST(EffectPreprocessor, IncludesRelativeFilesAndCollectsDefines) {
  const std::map<std::string, std::string> FILES = {
      {"fx/room.fx", "#include \"parts/light.fxh\"\ntechnique T { pass { LIT } }\n"},
      {"fx/parts/light.fxh",
       "#define LIT Lighting = true; \\\n  CullMode = CCW;\n#pragma anything\n"},
      {"fx/loop.fx", "#include \"loop.fx\"\n"}};
  // Plays the file system from the map and gives false for an unknown path. The include names
  // parts/light.fxh, but the map only has fx/parts/light.fxh, so the path must be resolved against
  // the folder of the including file.
  auto load = [&FILES](const std::string& strPath, std::string& strText) {
    auto it = FILES.find(strPath);
    if (it == FILES.end()) return false;
    strText = it->second;
    return true;
  };
  Preprocessed out;
  std::string strError;
  ASSERT_TRUE(Preprocess("fx/room.fx", load, out, strError)) << strError;
  EXPECT_EQ(out.arrFiles, (std::vector<std::string>{"fx/room.fx", "fx/parts/light.fxh"}));
  std::vector<uint8_t> arrBinary;
  // LIT is defined in the included file and reaches the compiler through mapDefines; without that
  // argument the pass would hold an unknown name.
  ASSERT_TRUE(CompileEffect(out.strText, arrBinary, strError, out.mapDefines)) << strError;
  Effect effect;
  ASSERT_TRUE(ReadEffect(arrBinary, effect, strError));
  // LIT runs over a continued line and expands to Lighting and CullMode, hence two states.
  EXPECT_EQ(effect.arrTechniques[0].arrPasses[0].arrStates.size(), 2u);
  // A file that includes itself has to be refused, not followed without end; the next check covers
  // a file that load cannot find.
  EXPECT_FALSE(Preprocess("fx/loop.fx", load, out, strError));
  EXPECT_FALSE(Preprocess("fx/none.fx", load, out, strError));
}

}  // namespace
}  // namespace fxc
