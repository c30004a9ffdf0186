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
#include "tools/databuild/manifest/resource_list.h"
#include "tools/databuild/manifest/x_mesh_info.h"

namespace manifest {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::filesystem::path BUILDER = LUDO_BUILDER_DATA;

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
  EXPECT_TRUE(fxc::ReadEffect(std::vector<uint8_t>(strBytes.begin(), strBytes.end()), effect, strError))
      << strName << ": " << strError;
  return effect;
}

std::filesystem::path MeshPath(const std::string& strName) {
  return BUILDER / ((strName.find('/') == std::string::npos ? "Meshes/" + strName : strName) + ".x");
}

const std::map<std::string, std::string> EFFECT_OF_SECTION_SET[] = {
    {{"effect", "BoardGames/boardgames_pubhall.fx"}, {"game", "boardgames"}},
    {{"effect", "Backgammon/backgammon_pubhall.fx"}, {"game", "backgammon"}}};

TEST(ResourceList, ExpandsRangesAndRefusesUnreadableLines) {
  std::vector<Entry> arrOut;
  std::string strError;
  ASSERT_TRUE(ParseResourceList("[room]\ntexture txtr_a_%02d 9-10 # two\nmesh R/Dummy_%d 1-2 1 dummy\n", arrOut, strError));
  ASSERT_EQ(arrOut.size(), 4u);
  EXPECT_EQ(arrOut[1].strName, "txtr_a_10");
  EXPECT_TRUE(arrOut[3].bDummy);
  EXPECT_EQ(arrOut[3].strName, "R/Dummy_2");
  for (const char* szBad : {"texture t\n", "[s]\nsprite t\n", "[s]\nmesh m\n", "[s]\nmesh m 2 odd\n", "[s]\ntexture t_%d 3-1\n"})
    EXPECT_FALSE(ParseResourceList(szBad, arrOut, strError)) << szBad;
}

TEST(XMeshInfo, CountsTrianglesAndFacesPerMaterial) {
  const char* QUAD = "xof 0303txt 0032\nMesh Q {\n4;\n0;0;0;,1;0;0;,1;1;0;,0;1;0;;\n2;\n3;0,1,2;,4;0,1,2,3;;\n"
                     "MeshMaterialList {\n2;\n2;\n0,\n1;;\n}\n}\n";
  MeshInfo info;
  std::string strError;
  ASSERT_TRUE(ReadXMeshInfo(QUAD, info, strError)) << strError;
  EXPECT_EQ(info.nVertices, 4);
  EXPECT_EQ(info.nFaces, 3);
  EXPECT_EQ(info.arrFacesPerMaterial, (std::vector<int>{1, 1}));
  std::string strBadIndex = QUAD;
  strBadIndex.replace(strBadIndex.find("0,1,2,3"), 7, "0,1,2,9");
  EXPECT_FALSE(ReadXMeshInfo(strBadIndex, info, strError));
  EXPECT_FALSE(ReadXMeshInfo("xof 0303bin 0032\n", info, strError));
}

TEST(Manifest, EveryEffectDescribesWhatTheCodeAsksFor) {
  const std::vector<Entry> arrEntries = LoadList();
  for (const auto& mapSet : EFFECT_OF_SECTION_SET) {
    const std::string strEffect = mapSet.at("effect");
    SCOPED_TRACE(strEffect);
    const fxc::Effect effect = LoadEffect(strEffect);
    for (const Entry& entry : arrEntries) {
      if (entry.strSection != "room" && entry.strSection != "interface" && entry.strSection != mapSet.at("game")) continue;
      if (entry.strKind == "technique") {
        EXPECT_NE(effect.FindTechnique(entry.strName), nullptr) << entry.strName;
        continue;
      }
      if (entry.strKind == "mesh") continue;
      const fxc::Variable* pParam = effect.FindParameter(entry.strName);
      ASSERT_NE(pParam, nullptr) << "no description of " << entry.strName;
      std::string strFile, strFace;
      int32_t nSize = 0;
      if (entry.strKind == "texture") {
        EXPECT_TRUE(pParam->nType == fxc::PT_TEXTURE && fxc::GetStringAnnotation(*pParam, "file", strFile)) << entry.strName;
      } else {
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
      if (!fxc::GetStringAnnotation(param, "file", strFile) || strFile == "render_target") continue;
      const std::filesystem::path path = param.nType == fxc::PT_INT ? MeshPath(strFile) : BUILDER / strFile;
      EXPECT_TRUE(std::filesystem::is_regular_file(path)) << param.strName << ": " << path;
      // A texture file that lands in a game library must sit in that game's folder.
      if (strFile.find("BoardGames") != std::string::npos || strFile.find("Backgammon") != std::string::npos) {
        EXPECT_NE(mapSet.at("effect").find(strFile.substr(0, strFile.find('/'))), std::string::npos) << strFile;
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
    for (int n = 0; n < info.nMaterials; ++n) EXPECT_GT(info.arrFacesPerMaterial[n], 0) << "subset " << n << " is empty";
    EXPECT_LT(info.nVertices, 65536);
    if (entry.bDummy) {
      EXPECT_EQ(info.nVertices, 4);
      EXPECT_EQ(info.nFaces, 2);
    }
  }
}

TEST(Manifest, ResourceNamesHashApart) {
  std::map<uint32_t, std::string> mapResources, mapTechniques;
  auto add = [](std::map<uint32_t, std::string>& mapSeen, const std::string& strName) {
    auto [it, bNew] = mapSeen.emplace(NameHash::OfString(strName), strName);
    EXPECT_TRUE(bNew || it->second == strName) << strName << " and " << it->second << " share a hash";
  };
  for (const Entry& entry : LoadList()) add(entry.strKind == "technique" ? mapTechniques : mapResources, entry.strName);
  for (const auto& mapSet : EFFECT_OF_SECTION_SET) add(mapResources, mapSet.at("effect"));
}

}  // namespace
}  // namespace manifest
