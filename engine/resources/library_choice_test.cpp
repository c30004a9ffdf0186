/*
 * Checks how builder paths are sorted into libraries and which files count as resources. The tests
 * build choices from small tables, or from none, and vary the current library to show when it
 * matters and when the table decides alone.
 */
#include "engine/resources/library_choice.h"

#include <gtest/gtest.h>

namespace {

// These two serve as the current library handed to LibraryFileOf; their folder and file texts
// match the table rows used below.
const GameLibrary BOARD_GAMES{"BoardGames", "resources2.dat"};
const GameLibrary BACKGAMMON{"Backgammon", "resources8.dat"};

// Every start sorts a file into the same library, whichever kind it plays, so that a
// library built by one kind holds what another kind looks for there.
TEST(LibraryChoice, EachFileBelongsToOneLibraryWhicheverKindAsks) {
  const LibraryChoice choice(
      {{5, "BoardGames", "resources2.dat"}, {10, "Backgammon", "resources8.dat"}});
  const struct {
    const char* szPath;
    const char* szFile;
  } cases[] = {
      {"BuilderData/Textures/Room/poster_1x1_05.jpg", "resources.dat"},
      {"BuilderData/Meshes/Cup.x", "resources.dat"},
      {"BuilderData/BoardGames/boardgames_pubhall.fx", "resources2.dat"},
      {"BuilderData/Textures/BoardGames/board.png", "resources2.dat"},  // anywhere in the path
      {"BuilderData/Backgammon/Textures/chip.png", "resources8.dat"},
      {"BuilderData/Meshes/Backgammon_dice.x", "resources8.dat"},
      {"BuilderData/boardgames/lower_case.x", "resources.dat"},  // the folder text as it is
  };
  // Running each path with both current libraries shows that the answer does not depend on the
  // asking kind while the table holds both folders.
  for (const auto& c : cases)
    for (const GameLibrary& current : {BOARD_GAMES, BACKGAMMON})
      EXPECT_EQ(choice.LibraryFileOf(c.szPath, current), c.szFile) << c.szPath;
}

TEST(LibraryChoice, KindsComeFromTheClientsTableAndWithoutOneTheCurrentLibraryRules) {
  const LibraryChoice choice({{10, "Backgammon", "resources8.dat"}});
  ASSERT_TRUE(choice.GameLibraryOf(10).has_value());
  EXPECT_EQ(choice.GameLibraryOf(10)->strFile, "resources8.dat");
  EXPECT_EQ(choice.GameLibraryOf(10)->strFolder, "Backgammon");
  EXPECT_FALSE(choice.GameLibraryOf(5).has_value());
  // The table has no BoardGames row here, so the path falls through to the current library, whose
  // folder it names.
  EXPECT_EQ(choice.LibraryFileOf("BuilderData/BoardGames/x.x", BOARD_GAMES), "resources2.dat");
  EXPECT_EQ(LibraryChoice().LibraryFileOf("BuilderData/BoardGames/x.x", BOARD_GAMES),
            "resources2.dat");
  // Neither a table row nor the current folder matches, so the common library is left.
  EXPECT_EQ(LibraryChoice().LibraryFileOf("BuilderData/Backgammon/x.x", BOARD_GAMES),
            "resources.dat");
}

// A client's table may hold kinds that have no game library of their own.
TEST(LibraryChoice, AKindWithoutALibraryKeepsTheCurrentOne) {
  // Only the kind is set, so this row relies on its default file being null, which both lookups
  // take as no library.
  GameKindMeaning noLibrary;
  noLibrary.nKind = 7;
  const LibraryChoice choice({noLibrary, {10, "Backgammon", "resources8.dat"}});
  EXPECT_FALSE(choice.GameLibraryOf(7).has_value());
  EXPECT_EQ(choice.LibraryFileOf("BuilderData/BoardGames/x.x", BOARD_GAMES), "resources2.dat");
  // The row without a library does not end the search: the Backgammon row after it still wins over
  // the current library.
  EXPECT_EQ(choice.LibraryFileOf("BuilderData/Backgammon/x.x", BOARD_GAMES), "resources8.dat");
}

TEST(LibraryChoice, OnlyEffectsMeshesAndImagesGoIntoResourceLibraries) {
  for (const char* szPath :
       {"BuilderData/BoardGames/boardgames_pubhall.fx", "BuilderData/Meshes/Cup.x",
        "BuilderData/Textures/Room/wood_01.jpg", "BuilderData/Textures/Interface/frame.PNG",
        "BuilderData/Textures/Room/floor.dds", "BuilderData/Textures/Room/old.jpeg"})
    EXPECT_TRUE(LibraryChoice::IsResourceFile(szPath)) << szPath;
  // These fail for different reasons: an extension not in the list, no extension at all, a name
  // that starts with its only dot, a dot in the folder only, or a last extension (.bak) that hides
  // the .x before it.
  for (const char* szPath :
       {"BuilderData/Sounds/CUE_CHALKING.wav", "BuilderData/Sounds/sounds.dat",
        "BuilderData/resources_empty.dat", "BuilderData/.meshes.stamp", "BuilderData/.x",
        "BuilderData/README", "BuilderData/Meshes.x/notes", "BuilderData/Meshes/Cup.x.bak"})
    EXPECT_FALSE(LibraryChoice::IsResourceFile(szPath)) << szPath;
}

}  // namespace
