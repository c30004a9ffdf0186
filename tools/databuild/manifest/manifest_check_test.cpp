// The manifest check: the names the client's code asks for (data/manifest) against
// what the data build made (BuilderData/ of this build tree).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/base/name_hash.h"
#include "tools/databuild/fxc/effect_binary.h"
#include "tools/databuild/manifest/interface_layout.h"
#include "tools/databuild/manifest/resource_list.h"
#include "tools/databuild/manifest/x_mesh_info.h"

namespace manifest {
namespace {

// Binary mode keeps PNG, DDS and .x bytes unchanged. A file that cannot be opened reads as an
// empty string, which the mesh reader then refuses as no .x file.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::filesystem::path BUILDER = LUDO_BUILDER_DATA;

// EXPECT is used because ASSERT cannot return from a function that has a result. After a bad line
// the caller goes on with the entries read before it.
std::vector<Entry> LoadList() {
  std::vector<Entry> arrEntries;
  std::string strError;
  EXPECT_TRUE(ParseResourceList(ReadText(LUDO_RESOURCE_NAMES), arrEntries, strError)) << strError;
  return arrEntries;
}

fxc::Effect LoadEffect(const std::string& strName) {
  const std::string strBytes = ReadText(BUILDER / strName);
  fxc::Effect effect;
  std::string strError;
  EXPECT_TRUE(
      fxc::ReadEffect(std::vector<uint8_t>(strBytes.begin(), strBytes.end()), effect, strError))
      << strName << ": " << strError;
  return effect;
}

// A bare name lies in Meshes/, while a name with a folder is taken from the root of the build:
// "R/Dummy_2" becomes R/Dummy_2.x.
std::filesystem::path MeshPath(const std::string& strName) {
  return BUILDER /
         ((strName.find('/') == std::string::npos ? "Meshes/" + strName : strName) + ".x");
}

// Pairs each effect file with the list section of its own game. The tests walk this table, so an
// effect that is not entered here is not checked.
const std::map<std::string, std::string> EFFECT_OF_SECTION_SET[] = {
    {{"effect", "BoardGames/boardgames_pubhall.fx"}, {"game", "boardgames"}},
    {{"effect", "Backgammon/backgammon_pubhall.fx"}, {"game", "backgammon"}}};

TEST(ResourceList, ExpandsRangesAndRefusesUnreadableLines) {
  std::vector<Entry> arrOut;
  std::string strError;
  // The range 9-10 makes two textures, txtr_a_09 and txtr_a_10, and 1-2 makes two meshes, hence
  // four entries. The range stands before the subset count, and the "# two" comment is dropped.
  ASSERT_TRUE(ParseResourceList(
      "[room]\ntexture txtr_a_%02d 9-10 # two\nmesh R/Dummy_%d 1-2 1 dummy\n", arrOut, strError));
  ASSERT_EQ(arrOut.size(), 4u);
  EXPECT_EQ(arrOut[1].strName, "txtr_a_10");
  EXPECT_TRUE(arrOut[3].bDummy);
  EXPECT_EQ(arrOut[3].strName, "R/Dummy_2");
  // In turn: no section yet, an unknown kind, a mesh without a subset count, a flag other than
  // "dummy", and a range that runs backwards.
  for (const char* szBad : {"texture t\n", "[s]\nsprite t\n", "[s]\nmesh m\n",
                            "[s]\nmesh m 2 odd\n", "[s]\ntexture t_%d 3-1\n"})
    EXPECT_FALSE(ParseResourceList(szBad, arrOut, strError)) << szBad;
}

TEST(ResourceList, ARoomObjectCountsAsItsMeshWithItsSubsets) {
  std::vector<Entry> arrOut;
  std::string strError;
  ASSERT_TRUE(ParseResourceList("[room]\nobject R/Bar|RenderRoomBar|6|0=txtr_a,3=txtr_b|room|2|\n",
                                arrOut, strError))
      << strError;
  ASSERT_EQ(arrOut.size(), 1u);
  EXPECT_EQ(arrOut[0].strKind, "mesh");
  EXPECT_EQ(arrOut[0].strName, "R/Bar");
  EXPECT_EQ(arrOut[0].nSubsets, 6);
  // In turn: no third field, a count below 1, a count with a letter behind it, an empty mesh name,
  // and a blank inside the fields.
  for (const char* szBad :
       {"[s]\nobject R/Bar|RenderRoomBar\n", "[s]\nobject R/Bar|T|0|\n",
        "[s]\nobject R/Bar|T|6x|\n", "[s]\nobject |T|6|\n", "[s]\nobject R/Bar|T|6| room\n"})
    EXPECT_FALSE(ParseResourceList(szBad, arrOut, strError)) << szBad;
}

TEST(XMeshInfo, CountsTrianglesAndFacesPerMaterial) {
  const char* QUAD =
      "xof 0303txt 0032\nMesh Q {\n4;\n0;0;0;,1;0;0;,1;1;0;,0;1;0;;\n2;\n3;0,1,2;,4;0,1,2,3;;\n"
      "MeshMaterialList {\n2;\n2;\n0,\n1;;\n}\n}\n";
  MeshInfo info;
  std::string strError;
  ASSERT_TRUE(ReadXMeshInfo(QUAD, info, strError)) << strError;
  EXPECT_EQ(info.nVertices, 4);
  // The triangle gives one face and the four-cornered polygon two, so 3. The counts per material
  // are of polygons before splitting, so each of the two materials has 1.
  EXPECT_EQ(info.nFaces, 3);
  EXPECT_EQ(info.arrFacesPerMaterial, (std::vector<int>{1, 1}));
  std::string strBadIndex = QUAD;
  // With 4 vertices the highest valid index is 3, so 9 must be refused.
  strBadIndex.replace(strBadIndex.find("0,1,2,3"), 7, "0,1,2,9");
  EXPECT_FALSE(ReadXMeshInfo(strBadIndex, info, strError));
  // The newline after the binary header is a single byte, half a token, so the token reader fails
  // before any mesh is looked for.
  EXPECT_FALSE(ReadXMeshInfo("xof 0303bin 0032\n", info, strError));
}

// The binary form of the quad above, token by token (16-bit tokens, 32-bit counts).
class BinaryX {
 public:
  // A name record is token 1, a 32-bit length and the characters without a terminator. Each method
  // returns the object itself, so a file is written as one chain of calls.
  BinaryX& Name(const std::string& str) { return Token(1).Word(str.size()).Bytes(str); }
  BinaryX& Open(const std::string& str) { return Name(str).Token(10); }
  BinaryX& Close() { return Token(11); }
  BinaryX& Ints(std::vector<uint32_t> arr) {
    Token(6).Word(arr.size());
    for (uint32_t n : arr) Word(n);
    return *this;
  }
  BinaryX& Floats(size_t nCount) {
    Token(7).Word(nCount);
    for (size_t k = 0; k < nCount; ++k) Word(0x3F800000);  // 1.0
    return *this;
  }
  // The header is 16 characters long, so the first token begins at offset 16.
  std::string m_str = "xof 0303bin 0032";

 private:
  // Low byte first, the order in which the reader's memcpy takes a 16-bit token on a little-endian
  // machine.
  BinaryX& Token(uint16_t n) { return Bytes(std::string{char(n & 0xFF), char(n >> 8)}); }
  BinaryX& Word(uint32_t n) {
    for (int k = 0; k < 4; ++k) m_str += char((n >> (8 * k)) & 0xFF);
    return *this;
  }
  BinaryX& Bytes(const std::string& str) {
    m_str += str;
    return *this;
  }
};

TEST(XMeshInfo, ReadsTheBinaryFormLikeTheText) {
  // The last index is left open so that the same file can be built valid (3) or with an index out
  // of range (9). The normals stand between faces and materials to show that the reader passes
  // over them. The lambda returns a string by value, so m_str is copied before the temporary
  // BinaryX is gone.
  auto quad = [](uint32_t nLastIndex) {
    return BinaryX()
        .Open("Mesh")
        .Ints({4})
        .Floats(12)
        .Ints({2, 3, 0, 1, 2, 4, 0, 1, 2, nLastIndex})
        .Open("MeshNormals")
        .Ints({1})
        .Floats(3)
        .Ints({2, 3, 0, 0, 0, 4, 0, 0, 0, 0})
        .Close()
        .Open("MeshMaterialList")
        .Ints({2, 2, 0, 1})
        .Open("Material")
        .Floats(11)
        .Close()
        .Open("Material")
        .Floats(11)
        .Close()
        .Close()
        .Close()
        .m_str;
  };
  MeshInfo info;
  std::string strError;
  ASSERT_TRUE(ReadXMeshInfo(quad(3), info, strError)) << strError;
  EXPECT_EQ(info.nVertices, 4);
  EXPECT_EQ(info.nFaces, 3);
  EXPECT_EQ(info.arrFacesPerMaterial, (std::vector<int>{1, 1}));
  EXPECT_FALSE(ReadXMeshInfo(quad(9), info, strError));
  const std::string strWhole = quad(3);
  // A cut at 20 falls inside the length of the first name, and one at 40 right after the token of
  // the vertex list, before its count. Taking 30 bytes off the end removes three closing braces (6
  // bytes) and 24 bytes of floats, which leaves 5 of the last material's 11.
  for (size_t nCut : {size_t(20), size_t(40), strWhole.size() - 30})  // a list cut short
    EXPECT_FALSE(ReadXMeshInfo(strWhole.substr(0, nCut), info, strError)) << nCut;
  std::string strUnknown = strWhole;
  // Offset 16 holds the low byte of the first token, so the name token 1 becomes 99, above the
  // highest one the reader accepts, 52.
  strUnknown[16] = 99;  // no such token
  EXPECT_FALSE(ReadXMeshInfo(strUnknown, info, strError));
}

TEST(Manifest, EveryEffectDescribesWhatTheCodeAsksFor) {
  const std::vector<Entry> arrEntries = LoadList();
  for (const auto& mapSet : EFFECT_OF_SECTION_SET) {
    const std::string strEffect = mapSet.at("effect");
    SCOPED_TRACE(strEffect);
    const fxc::Effect effect = LoadEffect(strEffect);
    for (const Entry& entry : arrEntries) {
      // Names of the room and interface sections must be in both effects, those of a game section
      // only in that game's effect.
      if (entry.strSection != "room" && entry.strSection != "interface" &&
          entry.strSection != mapSet.at("game"))
        continue;
      if (entry.strKind == "technique") {
        EXPECT_NE(effect.FindTechnique(entry.strName), nullptr) << entry.strName;
        continue;
      }
      // Meshes are held against their files in EveryMeshHasItsSubsetsAndSixteenBitIndices.
      if (entry.strKind == "mesh") continue;
      const fxc::Variable* pParam = effect.FindParameter(entry.strName);
      // This has to be an ASSERT, since pParam is dereferenced below.
      ASSERT_NE(pParam, nullptr) << "no description of " << entry.strName;
      std::string strFile, strFace;
      int32_t nSize = 0;
      if (entry.strKind == "texture") {
        EXPECT_TRUE(pParam->nType == fxc::PT_TEXTURE &&
                    fxc::GetStringAnnotation(*pParam, "file", strFile))
            << entry.strName;
      } else {
        // Only fonts get here: the list parser lets through no other kinds than technique,
        // texture, font and mesh.
        EXPECT_TRUE(fxc::GetIntAnnotation(*pParam, "size", nSize) && nSize > 0) << entry.strName;
        EXPECT_TRUE(fxc::GetStringAnnotation(*pParam, "typeface", strFace)) << entry.strName;
      }
    }
  }
}

TEST(Manifest, EveryDescribedFileWasBuilt) {
  for (const auto& mapSet : EFFECT_OF_SECTION_SET) {
    const fxc::Effect effect = LoadEffect(mapSet.at("effect"));
    for (const fxc::Variable& param : effect.arrParameters) {
      std::string strFile;
      // "render_target" stands in the file annotation of a texture that has no file on disk, so
      // there is nothing to look for.
      if (!fxc::GetStringAnnotation(param, "file", strFile) || strFile == "render_target") continue;
      // An int parameter with a file annotation names a mesh, without its ".x" and perhaps without
      // its folder. Other parameters give a path below the build's root.
      const std::filesystem::path path =
          param.nType == fxc::PT_INT ? MeshPath(strFile) : BUILDER / strFile;
      EXPECT_TRUE(std::filesystem::is_regular_file(path)) << param.strName << ": " << path;
      // A texture file that lands in a game library must sit in that game's folder.
      if (strFile.find("BoardGames") != std::string::npos ||
          strFile.find("Backgammon") != std::string::npos) {
        // Compares the first folder of the file with the effect's path: "Backgammon/a.dds" passes
        // for Backgammon/backgammon_pubhall.fx and fails for the BoardGames effect.
        EXPECT_NE(mapSet.at("effect").find(strFile.substr(0, strFile.find('/'))), std::string::npos)
            << strFile;
      }
    }
  }
}

TEST(Manifest, EveryMeshHasItsSubsetsAndSixteenBitIndices) {
  for (const Entry& entry : LoadList()) {
    if (entry.strKind != "mesh") continue;
    SCOPED_TRACE(entry.strName);
    MeshInfo info;
    std::string strError;
    ASSERT_TRUE(ReadXMeshInfo(ReadText(MeshPath(entry.strName)), info, strError)) << strError;
    EXPECT_EQ(info.nMaterials, entry.nSubsets);
    // The reader sizes arrFacesPerMaterial to nMaterials when it succeeds, so the index stays in
    // range even if the subset count above did not match.
    for (int n = 0; n < info.nMaterials; ++n)
      EXPECT_GT(info.arrFacesPerMaterial[n], 0) << "subset " << n << " is empty";
    // 65535 vertices have indices up to 65534, which still fit into 16 bits.
    EXPECT_LT(info.nVertices, 65536);
    if (entry.bDummy) {
      EXPECT_EQ(info.nVertices, 4);
      EXPECT_EQ(info.nFaces, 2);
    }
  }
}

TEST(InterfaceLayout, RowsAndImageHeadersAreReadStrictly) {
  std::vector<TextureLayout> arrOut;
  std::string strError;
  // Words after the cell count are free text, and comment and empty lines give no row.
  ASSERT_TRUE(ParseLayoutTable("# comment\n\ntxtr_a 128 16 8 tiles: 0 corner\n", arrOut, strError))
      << strError;
  ASSERT_EQ(arrOut.size(), 1u);
  EXPECT_EQ(arrOut[0].nCells, 8);
  // Missing numbers, a side that is no power of two, cells that split a texel, no cells.
  for (const char* szBad :
       {"txtr_a 128 16\n", "txtr_a 96 16 1\n", "txtr_a 64 32 3\n", "txtr_a 64 32 0\n"})
    EXPECT_FALSE(ParseLayoutTable(szBad, arrOut, strError)) << szBad;

  // The length is given because the bytes hold zeros that would end a C string. Width and height
  // are big-endian at offsets 16 and 20: 00 00 02 00 is 512 and 00 00 00 20 is 32. The cut to 20
  // bytes below keeps the width and loses the height.
  std::string strPng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x02\0\0\0\0\x20", 24);
  int nW = 0, nH = 0;
  ASSERT_TRUE(ReadImageSize(strPng, nW, nH));
  EXPECT_EQ(nW, 512);
  EXPECT_EQ(nH, 32);
  EXPECT_FALSE(ReadImageSize(strPng.substr(0, 20), nW, nH));
  strPng[1] = 'J';
  EXPECT_FALSE(ReadImageSize(strPng, nW, nH));

  // A DDS header: size word 124, then flags, height 64, width 256.
  std::string strDds("DDS \x7c\0\0\0\x07\x10\x02\0\x40\0\0\0\0\x01\0\0", 20);
  // The 4 bytes of "DDS " and the 124 of the header make 128, so 127 bytes are one too few. Unlike
  // PNG, the numbers are little-endian: 00 01 00 00 is 256.
  strDds.resize(128, '\0');
  nW = nH = 0;
  ASSERT_TRUE(ReadImageSize(strDds, nW, nH));
  EXPECT_EQ(nW, 256);
  EXPECT_EQ(nH, 64);
  EXPECT_FALSE(ReadImageSize(strDds.substr(0, 127), nW, nH));
  strDds[4] = 0x7d;
  EXPECT_FALSE(ReadImageSize(strDds, nW, nH));
}

// The interface picks cells by texture coordinates alone, so a texture of another size
// or cell count than its layout shows the wrong picture without any error.
TEST(Manifest, InterfaceTexturesHaveTheirLayouts) {
  std::vector<TextureLayout> arrLayouts;
  std::string strError;
  ASSERT_TRUE(ParseLayoutTable(ReadText(LUDO_INTERFACE_LAYOUTS), arrLayouts, strError)) << strError;
  // Names with a layout, and those of them that some effect gives a file for. The two are compared
  // once both effects have been seen.
  std::set<std::string> setLaidOut, setDescribed;
  for (const TextureLayout& layout : arrLayouts) setLaidOut.insert(layout.strName);
  for (const auto& mapSet : EFFECT_OF_SECTION_SET) {
    SCOPED_TRACE(mapSet.at("effect"));
    const fxc::Effect effect = LoadEffect(mapSet.at("effect"));
    for (const TextureLayout& layout : arrLayouts) {
      const fxc::Variable* pParam = effect.FindParameter(layout.strName);
      std::string strFile;
      if (!pParam || !fxc::GetStringAnnotation(*pParam, "file", strFile))
        continue;  // another game's texture
      setDescribed.insert(layout.strName);
      int nW = 0, nH = 0;
      ASSERT_TRUE(ReadImageSize(ReadText(BUILDER / strFile), nW, nH))
          << strFile << " is neither PNG nor DDS";
      EXPECT_EQ(nW, layout.nWidth) << layout.strName;
      EXPECT_EQ(nH, layout.nHeight) << layout.strName;
    }
    for (const fxc::Variable& param : effect.arrParameters) {
      // The check in the other direction: a texture whose name starts with txtr_gui_ needs a row
      // in the layout table. rfind with position 0 matches at the start of the name only.
      if (param.strName.rfind("txtr_gui_", 0) != 0) continue;
      EXPECT_TRUE(setLaidOut.count(param.strName)) << param.strName << " has no layout";
    }
  }
  EXPECT_EQ(setDescribed, setLaidOut) << "a laid-out texture that no effect describes";
}

TEST(Manifest, ResourceNamesHashApart) {
  // Techniques are kept apart from the other names, so a technique may share its hash with a
  // texture, but not with another technique.
  std::map<uint32_t, std::string> mapResources, mapTechniques;
  auto add = [](std::map<uint32_t, std::string>& mapSeen, const std::string& strName) {
    // emplace leaves an entry already there untouched and returns it, so a name listed twice
    // passes and two different names with one hash fail.
    auto [it, bNew] = mapSeen.emplace(NameHash::OfString(strName), strName);
    EXPECT_TRUE(bNew || it->second == strName)
        << strName << " and " << it->second << " share a hash";
  };
  for (const Entry& entry : LoadList())
    add(entry.strKind == "technique" ? mapTechniques : mapResources, entry.strName);
  // The effect paths go in with textures, fonts and meshes and must not collide with them either.
  for (const auto& mapSet : EFFECT_OF_SECTION_SET) add(mapResources, mapSet.at("effect"));
}

}  // namespace
}  // namespace manifest
