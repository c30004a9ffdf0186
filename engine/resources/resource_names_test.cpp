/*
 * Pins the naming rules at their edges, with plain calls and no device or disk. The texture cases
 * run from a table whose failures print the name tried; the other tests check single calls.
 */
#include "engine/resources/resource_names.h"

#include <gtest/gtest.h>

TEST(ResourceNames, TextureNameChoosesItsSource) {
  struct Case {
    const char* szName;
    TEXTURE_SOURCE nSource;
    const char* szRest;
  };
  // A prefix counts only in small letters and with its colon, so "File:x" and "mem" come back
  // whole as described names. "file:" alone still selects the file source, with an empty rest.
  const Case cases[] = {
      {"file:C:/ads/a.png", SOURCE_FILE, "C:/ads/a.png"},
      {"mem:sharedata_3", SOURCE_MEM, "sharedata_3"},
      {"txtr_room_floor", SOURCE_DESCRIBED, "txtr_room_floor"},
      {"File:x", SOURCE_DESCRIBED, "File:x"},
      {"mem", SOURCE_DESCRIBED, "mem"},
      {"file:", SOURCE_FILE, ""},
  };
  for (const Case& c : cases) {
    std::string strRest;
    EXPECT_EQ(GetTextureSource(c.szName, strRest), c.nSource) << c.szName;
    EXPECT_EQ(strRest, c.szRest) << c.szName;
  }
}

TEST(ResourceNames, MeshPathsAndEntryNames) {
  EXPECT_EQ(MeshSourcePath("BuilderData/", "Room_PubHall/Beer_Tap"),
            "BuilderData/Room_PubHall/Beer_Tap.x");
  // No slash in the name, so "Meshes/" is put in; the name above brings its own folder.
  EXPECT_EQ(MeshSourcePath("BuilderData/", "Ball_572mm"), "BuilderData/Meshes/Ball_572mm.x");
  EXPECT_EQ(LibraryEntryName("BuilderData/BoardGames/boardgames_pubhall.fx"),
            "BUILDERDATA/BOARDGAMES/BOARDGAMES_PUBHALL.FX");
}

TEST(ResourceNames, FontWeightAndLowMemoryHalving) {
  EXPECT_EQ(FontWeight(1), 700);
  EXPECT_EQ(FontWeight(2), 800);
  EXPECT_EQ(FontWeight(3), 900);
  EXPECT_EQ(FontWeight(400), 400);
  // Values outside 1 to 3 pass through unchanged, zero included.
  EXPECT_EQ(FontWeight(0), 0);
  EXPECT_TRUE(HalveInLowMemory(true, "BuilderData/Room/wood.dds", 512, 256));
  EXPECT_TRUE(HalveInLowMemory(true, "BuilderData/Room/wood.dds", 64, 129));
  EXPECT_FALSE(HalveInLowMemory(true, "BuilderData/Room/wood.dds", 128, 128));
  EXPECT_FALSE(HalveInLowMemory(true, "BuilderData/Interface/frame.png", 512, 512));
  // The word is found in any case and inside a longer folder name.
  EXPECT_FALSE(HalveInLowMemory(true, "BuilderData/my_interFACE/frame.png", 512, 512));
  EXPECT_FALSE(HalveInLowMemory(false, "BuilderData/Room/wood.dds", 512, 256));
}
