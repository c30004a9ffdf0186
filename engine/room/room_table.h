// The pub hall as data: the 137 mesh objects of the room in the order they are built,
// with mesh, technique, subsets, textures, placement and clip flags, and the ad slot of
// each board that can show ads, as the object lines of data/manifest/resource_names.txt
// give them. The scene builder turns this into scene items.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/vecmath/vec_math.h"

enum ROOM_PLACEMENT { PLACE_ROOM, PLACE_PODIUM, PLACE_SHELF };

constexpr int32_t CLIP_NOT_REGISTERED = -1;
constexpr const char* LEG_REFLECT_GROUP = "GroupRenderLegReflect";
// The group follows this many objects (the podium top).
constexpr size_t LEG_REFLECT_GROUP_AFTER = 1;
constexpr size_t ROOM_OBJECT_COUNT = 137;

struct AdSlot {
  uint16_t nGroup = 0;  // 0: the object shows no ads
  uint16_t nKind = 0;
  uint32_t nPreferredCell = 0;
  std::string strDummyMesh;
};

struct RoomObject {
  std::string strMesh;
  std::string strTechnique;
  uint32_t nSubsets = 0;
  // (subset, texture name); subset 0 of an ad board holds its stock texture.
  std::vector<std::pair<uint32_t, std::string>> arrTextures;
  ROOM_PLACEMENT ePlacement = PLACE_ROOM;
  int32_t nClipFlags = 0;
  AdSlot Ad;
};

// nPosterSet 0 or 1 chooses the stock posters of the four 1x1 boards.
std::vector<RoomObject> RoomObjects(bool bBackgammon, int nPosterSet);

// Fetched before the objects, in this order; some go on no item and reach the
// techniques through the effect.
const std::vector<std::string>& RoomPreloadTextures();

std::string RoomEffectName(bool bBackgammon);

struct RoomPlacements {
  Mat4 matRoom, matPodium, matShelf;
};
// fCentreX/Z: the board centre; fOffsetA/B: the camera limits' offsets.
RoomPlacements ComputeRoomPlacements(float fCentreX, float fCentreZ, float fOffsetA,
                                     float fOffsetB);
