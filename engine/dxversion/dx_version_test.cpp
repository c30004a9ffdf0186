/*
 * Checks the version rules without Windows: Files turns a map into a reader, and ChooseDxVersion
 * and DirectXFailureCode run over it. The cases cover packing, the threshold table, the order of
 * the two sources and the code for an unknown version.
 */
#include "engine/dxversion/dx_version.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The lambda keeps its own copy of the map, so the reader outlives the argument. A name missing
// from the map acts as an unreadable file.
FileVersionReader Files(std::map<std::string, uint64_t> mapFiles) {
  return [mapFiles](const char* pszFile) -> std::optional<uint64_t> {
    auto it = mapFiles.find(pszFile);
    if (it == mapFiles.end()) return std::nullopt;
    return it->second;
  };
}

}  // namespace

TEST(DxVersion, PacksMajorMinorAndLetter) {
  EXPECT_EQ(PackDxVersion({9, 0, 0}), 0x00090000u);
  EXPECT_EQ(PackDxVersion({9, 0, 'c'}), 0x00090003u);
  EXPECT_EQ(PackDxVersion({9, 0, 'C'}), 0x00090003u);
  EXPECT_EQ(PackDxVersion({8, 1, 'b'}), 8u * 65536 + 1 * 256 + 2);
  // A space is no letter and packs as 0, just as an absent one does.
  EXPECT_EQ(PackDxVersion({9, 0, ' '}), 0x00090000u);
}

// Several cases sit right at a threshold or one below it. d3d8.dll 5.1.2600.880 is numerically
// above the 4.x threshold for 8.1, but must be held against the 5.x one, so it gives nothing.
TEST(DxVersion, FileThresholdsPickTheLastRowThatHolds) {
  struct Case {
    const char* pszName;
    std::map<std::string, uint64_t> mapFiles;
    std::optional<uint32_t> nExpected;
  } arrCases[] = {
      {"d3d9 alone", {{"d3d9.dll", MakeFileVersion(5, 3, 2600, 5512)}}, 0x00090000},
      {"nothing readable", {}, std::nullopt},
      {"below every row", {{"ddraw.dll", MakeFileVersion(4, 2, 0, 94)}}, std::nullopt},
      {"ddraw 6.1", {{"ddraw.dll", MakeFileVersion(4, 6, 0, 436)}}, 0x00060100},
      {"dplayx letter",
       {{"ddraw.dll", MakeFileVersion(4, 6, 0, 436)},
        {"dplayx.dll", MakeFileVersion(4, 6, 3, 518)}},
       0x00060101},
      {"ddraw 5.x for 8.0", {{"ddraw.dll", MakeFileVersion(5, 1, 2258, 400)}}, 0x00080000},
      {"ddraw 5.x below 8.0", {{"ddraw.dll", MakeFileVersion(5, 1, 2258, 399)}}, 0x00070000},
      {"d3d8 4.x for 8.1a", {{"d3d8.dll", MakeFileVersion(4, 8, 1, 901)}}, 0x00080101},
      {"d3d8 5.x just below 8.1", {{"d3d8.dll", MakeFileVersion(5, 1, 2600, 880)}}, std::nullopt},
      {"mpg2splt 8.1b", {{"mpg2splt.ax", MakeFileVersion(6, 3, 1, 885)}}, 0x00080102},
      {"dpnet 5.x for 8.2", {{"dpnet.dll", MakeFileVersion(5, 2, 3677, 134)}}, 0x00080200},
  };
  for (const Case& c : arrCases)
    EXPECT_EQ(ChooseDxVersion(std::nullopt, Files(c.mapFiles)), c.nExpected) << c.pszName;
}

TEST(DxVersion, DxDiagAnswerWinsOverTheFiles) {
  const auto files = Files({{"d3d9.dll", 1}});
  EXPECT_EQ(ChooseDxVersion(DxVersionParts{9, 0, 'c'}, files), 0x00090003u);
  EXPECT_EQ(ChooseDxVersion(std::nullopt, files), 0x00090000u);
}

TEST(DxVersion, FailureCodeCarriesTheVersion) {
  EXPECT_EQ(DirectXFailureCode(0x00090003u), 0x10090003u);
  EXPECT_EQ(DirectXFailureCode(ChooseDxVersion(std::nullopt, Files({}))), 0x1FFFFFFFu);
}
