/*
 * Turns the constant rows of room_objects.inc into the RoomObject list that the scene is built
 * from. Object rows and texture rows are two flat arrays, and each object row names its own run of
 * texture rows. RoomObjects copies every row into an object of its own and then applies the
 * backgammon and poster variants to the copy, so the tables stay as they are and each call starts
 * from the stock room. The preload list, the effect name and the placement matrices do not depend
 * on these rows.
 */
#include "engine/room/room_table.h"

#include <iterator>

// The objects come from the object lines of data/manifest/resource_names.txt, which the
// mesh generator reads too, so a mesh and the room's idea of its subsets cannot part.

namespace {

// One texture of one object; rows of the same object stand next to each other, because an object
// row gives only a start and a count.
struct RoomTextureRow {
  uint32_t nSubset;
  const char* szName;
};

// The strings are copied into std::string members, which cannot be built from a null pointer, so
// an object without ads still needs a string for its dummy mesh.
struct RoomObjectRow {
  const char* szMesh;
  const char* szTechnique;
  uint32_t nSubsets;
  size_t nFirstTexture, nTextures;  // in ROOM_TEXTURE_ROWS
  ROOM_PLACEMENT ePlacement;
  int32_t nClipFlags;
  uint16_t nGroup, nKind;
  uint32_t nPreferredCell;
  const char* szDummyMesh;
};

#include "engine/room/room_objects.inc"

// Stops the build when an object line is added or removed without changing the constant in the
// header, which the tests use as a loop bound.
static_assert(std::size(ROOM_OBJECT_ROWS) == ROOM_OBJECT_COUNT,
              "ROOM_OBJECT_COUNT differs from the object lines of the resource list");

constexpr const char* PODIUM_TOP = "Room_PubHall/Podium_top_9ft";
constexpr const char* PODIUM_TOP_BACKGAMMON = "Backgammon/Podium_top_backgammon";
// The second stock poster set: the 1x1 boards' posters it swaps (the first stays).
constexpr const char* POSTER_SET_2[][2] = {{"txtr_poster_1x1_02", "txtr_poster_1x1_05"},
                                           {"txtr_poster_1x1_03", "txtr_poster_1x1_06"},
                                           {"txtr_poster_1x1_04", "txtr_poster_1x1_07"}};

// The initialisers go by position, so they must keep the order of RoomObject's and AdSlot's
// fields. A row with first texture 5 and two textures takes texture rows 5 and 6; a count of zero
// leaves the list empty.
RoomObject MakeObject(const RoomObjectRow& row) {
  RoomObject object{row.szMesh,
                    row.szTechnique,
                    row.nSubsets,
                    {},
                    row.ePlacement,
                    row.nClipFlags,
                    AdSlot{row.nGroup, row.nKind, row.nPreferredCell, row.szDummyMesh}};
  for (size_t i = row.nFirstTexture; i < row.nFirstTexture + row.nTextures; ++i)
    object.arrTextures.emplace_back(ROOM_TEXTURE_ROWS[i].nSubset, ROOM_TEXTURE_ROWS[i].szName);
  return object;
}

// Changes the names in place through the reference binding. No replacement name is also a name to
// be swapped, so the inner loop cannot swap twice: poster 02 becomes 05 and stays so, while 01
// matches nothing.
void UseSecondPosterSet(RoomObject& object) {
  for (auto& [nSubset, strTexture] : object.arrTextures)
    for (const auto& swap : POSTER_SET_2)
      if (strTexture == swap[0]) strTexture = swap[1];
}

}  // namespace

// The objects keep the order of the rows, which callers count on: LEG_REFLECT_GROUP_AFTER places
// its group by position, after the first object. Any poster set other than 0 selects the second
// one.
std::vector<RoomObject> RoomObjects(bool bBackgammon, int nPosterSet) {
  std::vector<RoomObject> arrObjects;
  for (const RoomObjectRow& row : ROOM_OBJECT_ROWS) {
    // This reference is good only until the next emplace_back, which may move the vector's
    // storage.
    RoomObject& object = arrObjects.emplace_back(MakeObject(row));
    if (bBackgammon && object.strMesh == PODIUM_TOP) object.strMesh = PODIUM_TOP_BACKGAMMON;
    if (nPosterSet != 0) UseSecondPosterSet(object);
  }
  return arrObjects;
}

const std::vector<std::string>& RoomPreloadTextures() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<std::string> s_arrNames = {"txtr_room_floor",
                                                      "txtr_room_ceil",
                                                      "txtr_room_stucco_wall",
                                                      "txtr_room_brick_wall",
                                                      "txtr_room_plaster_wall",
                                                      "txtr_leather_front",
                                                      "txtr_leather_side",
                                                      "txtr_wood_01",
                                                      "txtr_wood_02",
                                                      "txtr_tissue",
                                                      "txtr_carpet_red",
                                                      "txtr_carpet_bar",
                                                      "txtr_carpet_podium",
                                                      "txtr_chrome_radial",
                                                      "txtr_chrome_radial2",
                                                      "txtr_chrome_pins",
                                                      "txtr_chrome_holes",
                                                      "txtr_chrome_panel",
                                                      "txtr_chrome_chair",
                                                      "txtr_chrome_pipe",
                                                      "txtr_logo_quorvel_1x1",
                                                      "txtr_logo_quorvel_2x1",
                                                      "txtr_logo_quorvel_2x1g",
                                                      "txtr_score_board",
                                                      "txtr_score_slider",
                                                      "txtr_spherelamp_3",
                                                      "txtr_lamp_glass",
                                                      "txtr_rotating_base",
                                                      "txtr_cue1",
                                                      "txtr_cue2",
                                                      "txtr_cue3",
                                                      "txtr_far_room",
                                                      "txtr_shadow_podium",
                                                      "txtr_shadow_bar"};
  return s_arrNames;
}

std::string RoomEffectName(bool bBackgammon) {
  return bBackgammon ? "Backgammon/backgammon_pubhall.fx" : "BoardGames/boardgames_pubhall.fx";
}

// With offsets of -1000 and -1000, room and podium stand at y = -1500, the room at z = -1000 and
// the podium at the board's centre z. The shelf comes to y = -1360 and z = -1080.
RoomPlacements ComputeRoomPlacements(float fCentreX, float fCentreZ, float fOffsetA,
                                     float fOffsetB) {
  RoomPlacements placements;
  placements.matRoom = MatrixTranslation(fCentreX, fOffsetA - 500.0f, fOffsetB);
  placements.matPodium = MatrixTranslation(fCentreX, fOffsetA - 500.0f, fCentreZ);
  placements.matShelf = MatrixScaling(0.95f, 0.9f, 1.0f);
  // The translation is written straight into the scaling matrix, so the shelf's position is not
  // itself scaled by 0.95 and 0.9.
  placements.matShelf.m[12] = fCentreX;
  placements.matShelf.m[13] = fOffsetA + 140.0f - 500.0f;
  placements.matShelf.m[14] = fOffsetB - 80.0f;
  return placements;
}
