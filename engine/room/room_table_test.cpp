/*
 * Checks the room table against the resource list it is generated from, and checks its variants
 * and placements. Snapshot writes each object in the list's own line format, so a plain string
 * comparison covers all fields at once and a failure shows the whole line. The same snapshots,
 * taken of two variants, show which objects differ between them.
 */
#include "engine/room/room_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

const char* PlacementName(ROOM_PLACEMENT e) {
  return e == PLACE_PODIUM ? "podium" : e == PLACE_SHELF ? "shelf" : "room";
}

// One line an object:
// mesh|technique|subsets|subset=texture,...|placement|clip|group:kind:cell:dummy
std::vector<std::string> Snapshot(const std::vector<RoomObject>& arrObjects) {
  std::vector<std::string> arrLines;
  for (const RoomObject& o : arrObjects) {
    std::ostringstream line;
    line << o.strMesh << '|' << o.strTechnique << '|' << o.nSubsets << '|';
    for (size_t i = 0; i < o.arrTextures.size(); ++i)
      line << (i ? "," : "") << o.arrTextures[i].first << '=' << o.arrTextures[i].second;
    line << '|' << PlacementName(o.ePlacement) << '|' << o.nClipFlags << '|';
    // An object without ads ends in a bare '|', so its line in the list must end the same way.
    if (o.Ad.nGroup)
      line << o.Ad.nGroup << ':' << o.Ad.nKind << ':' << o.Ad.nPreferredCell << ':'
           << o.Ad.strDummyMesh;
    arrLines.push_back(line.str());
  }
  return arrLines;
}

// The object lines of the resource list, without their keyword.
std::vector<std::string> ExpectedLines() {
  // If the file cannot be opened the loop ends at once and the result is empty, which the caller's
  // size check turns into a failure.
  std::ifstream file(LUDO_RESOURCE_NAMES);
  std::vector<std::string> arrLines;
  // rfind with position 0 matches only at the start of the line; substr(7) then drops the keyword
  // and its space.
  for (std::string strLine; std::getline(file, strLine);)
    if (strLine.rfind("object ", 0) == 0) arrLines.push_back(strLine.substr(7));
  return arrLines;
}

TEST(RoomTable, BoardGamesRoomMatchesTheResourceListsObjects) {
  std::vector<std::string> arrExpected = ExpectedLines();
  // Both sizes are asserted before the loop, which indexes the two vectors up to the constant and
  // would otherwise read past a shorter one.
  ASSERT_EQ(arrExpected.size(), ROOM_OBJECT_COUNT);
  std::vector<std::string> arrActual = Snapshot(RoomObjects(false, 0));
  ASSERT_EQ(arrActual.size(), ROOM_OBJECT_COUNT);
  for (size_t i = 0; i < ROOM_OBJECT_COUNT; ++i)
    EXPECT_EQ(arrActual[i], arrExpected[i]) << "object " << i + 1;
}

TEST(RoomTable, BackgammonAndTheSecondPosterSetChangeOnlyThePodiumTopAndPosters) {
  std::vector<std::string> arrBase = Snapshot(RoomObjects(false, 0));
  std::vector<RoomObject> arrObjects = RoomObjects(true, 1);
  std::vector<std::string> arrOther = Snapshot(arrObjects);
  ASSERT_EQ(arrOther.size(), arrBase.size());
  std::vector<size_t> arrChanged;
  for (size_t i = 0; i < arrBase.size(); ++i)
    if (arrBase[i] != arrOther[i]) arrChanged.push_back(i);
  // Index 0 is the podium top, and 91 to 93 are the boards whose posters are swapped. The board at
  // 90 keeps poster 01, so it is missing here but checked below.
  EXPECT_EQ(arrChanged, (std::vector<size_t>{0, 91, 92, 93}));
  EXPECT_EQ(arrObjects[0].strMesh, "Backgammon/Podium_top_backgammon");
  const char* arrPosters[] = {"txtr_poster_1x1_01", "txtr_poster_1x1_05", "txtr_poster_1x1_06",
                              "txtr_poster_1x1_07"};
  for (int n = 0; n < 4; ++n) EXPECT_EQ(arrObjects[90 + n].arrTextures[0].second, arrPosters[n]);
}

TEST(RoomTable, EveryObjectButTheFloorIsClippedAndTwelveBoardsShowAds) {
  std::vector<RoomObject> arrObjects = RoomObjects(false, 0);
  size_t nClipped = 0, nAds = 0;
  for (const RoomObject& o : arrObjects) {
    // Each comparison adds 0 or 1, so the sums count the objects that meet it.
    nClipped += o.nClipFlags != CLIP_NOT_REGISTERED;
    nAds += o.Ad.nGroup != 0;
    // Subsets count from 0, so an object with 3 subsets may have textures only on 0, 1 and 2.
    for (const auto& [nSubset, strName] : o.arrTextures)
      EXPECT_LT(nSubset, o.nSubsets) << o.strMesh;
  }
  EXPECT_EQ(nClipped, 136u);
  EXPECT_EQ(nAds, 12u);
}

TEST(RoomTable, EffectAndPlacementsFollowTheGameKind) {
  EXPECT_EQ(RoomEffectName(true), "Backgammon/backgammon_pubhall.fx");
  EXPECT_EQ(RoomEffectName(false), "BoardGames/boardgames_pubhall.fx");
  struct Case {
    float fOffsetA, fOffsetB, fRoomY;
  };
  // The expected height is the first offset less 500: -590 gives -1090, and the shelf, 140 higher,
  // stands at -950. These whole numbers are exact as floats, so comparing with EXPECT_EQ works.
  for (Case c : {Case{-1000, -1000, -1500}, Case{-590, -800, -1090}}) {
    RoomPlacements p = ComputeRoomPlacements(120.0f, 340.0f, c.fOffsetA, c.fOffsetB);
    // The room follows the board in x only; the podium in x and z.
    EXPECT_EQ((std::vector<float>{p.matRoom.m[12], p.matRoom.m[13], p.matRoom.m[14]}),
              (std::vector<float>{120.0f, c.fRoomY, c.fOffsetB}));
    EXPECT_EQ((std::vector<float>{p.matPodium.m[12], p.matPodium.m[13], p.matPodium.m[14]}),
              (std::vector<float>{120.0f, c.fRoomY, 340.0f}));
    EXPECT_EQ(
        (std::vector<float>{p.matShelf.m[0], p.matShelf.m[5], p.matShelf.m[10], p.matShelf.m[12],
                            p.matShelf.m[13], p.matShelf.m[14]}),
        (std::vector<float>{0.95f, 0.9f, 1.0f, 120.0f, c.fRoomY + 140.0f, c.fOffsetB - 80.0f}));
  }
}

}  // namespace
