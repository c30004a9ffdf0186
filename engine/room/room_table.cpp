#include "engine/room/room_table.h"

#include <cstdio>
#include <initializer_list>

// Sections: helpers; podium, floor and shell; bar and furniture; boards; shelf and
// small things; the lists and placements.

namespace {

using TextureList = std::vector<std::pair<uint32_t, std::string>>;
using TexturePairs = std::initializer_list<std::pair<uint32_t, const char*>>;
constexpr const char* FOLDER = "Room_PubHall/";
constexpr const char* SHADOW = "RenderShadowDefault";

TextureList T(TexturePairs pairs) {
  TextureList list;
  for (const auto& [nSubset, szName] : pairs) list.emplace_back(nSubset, std::string("txtr_") + szName);
  return list;
}

std::string Numbered(const char* szFormat, int n) {
  char szName[96];
  std::snprintf(szName, sizeof szName, szFormat, n);
  return szName;
}

// Bottle textures by subset, as the shelf's artist laid them out.
TextureList Bottles(std::initializer_list<int> arrKinds) {
  TextureList list;
  uint32_t nSubset = 0;
  for (int k : arrKinds) list.emplace_back(nSubset++, Numbered("txtr_bottle_%d", k));
  return list;
}

class RoomList {
 public:
  void Add(const std::string& strMesh, const char* szTechnique, uint32_t nSubsets, TextureList textures,
           int32_t nClip, ROOM_PLACEMENT ePlacement = PLACE_ROOM, AdSlot ad = {}) {
    m_arrObjects.push_back({FOLDER + strMesh, szTechnique, nSubsets, std::move(textures), ePlacement, nClip,
                            std::move(ad)});
  }
  std::vector<RoomObject> m_arrObjects;
};

const char* PillarTechnique(int n) {
  switch (n) {
    case 3: case 10: return "RenderRoomPilarMiddle";
    case 1: case 15: case 16: return "RenderRoomPilarFar1";
    case 12: case 13: case 14: return "RenderRoomPilarFar2";
    case 6: case 7: return "RenderRoomPilarNear1";
    default: return "RenderRoomPilarNear2";
  }
}

void AddShell(RoomList& room, bool bBackgammon) {
  room.Add("Podium_top_9ft", "RenderPodiumTop", 1, T({{0, "room_floor"}}), 0, PLACE_PODIUM);
  if (bBackgammon) room.m_arrObjects.back().strMesh = "Backgammon/Podium_top_backgammon";
  room.Add("Podium_side_9ft", "RenderPodiumSide", 33, T({{0, "carpet_podium"}, {1, "wood_01"}}), 0, PLACE_PODIUM);
  room.Add("Main_Floor", "RenderRoomFloor", 1, {}, CLIP_NOT_REGISTERED);
  room.Add("Podium_shadow_9ft", SHADOW, 16, T({{0, "shadow_podium"}}), 2, PLACE_PODIUM);
  room.Add("Ceil", "RenderRoomCeil", 1, {}, 0);
  for (int n = 1; n <= 11; ++n) room.Add(Numbered("Wall_%02d", n), "RenderRoomFlatWall", 1, {}, 0);
  for (int n = 1; n <= 11; ++n)
    room.Add(Numbered("Wall_Lamp_%02d", n), "RenderRoomFlatWallLamp", 1, T({{0, "chrome_holes"}}), 2);
  for (int n = 1; n <= 16; ++n) room.Add(Numbered("Pillar_%02d", n), PillarTechnique(n), 3, {}, 0);
  for (int n = 1; n <= 11; ++n) room.Add(Numbered("Arc_%02d", n), "RenderRoomArch", 3, {}, 0);
  room.Add("Door_Entrance", "RenderRoomDoor", 2, T({{0, "room_plaster_wall"}}), 0);
}

void AddBar(RoomList& room) {
  for (int n = 1; n <= 6; ++n) {
    room.Add(Numbered("Bar_Chair_%02d", n), "RenderRoomBarChair", 9,
             T({{0, "chrome_radial"}, {1, "chrome_pipe"}, {2, "chrome_chair"}, {3, "leather_front"},
                {4, "chrome_pipe"}, {7, "chrome_radial"}}), 2);
    room.Add(Numbered("Bar_Chair_shadow_%02d", n), SHADOW, 2,
             T({{0, "shadow_barchair2"}, {1, "shadow_barchair1"}}), 2);
  }
  room.Add("Bar", "RenderRoomBar", 6, T({{0, "carpet_red"}, {1, "wood_01"}, {3, "chrome_pipe"}, {4, "chrome_pins"}}), 2);
  room.Add("Bar_shadow", SHADOW, 1, T({{0, "shadow_bar"}}), 2);
  room.Add("Bar_Roof", "RenderRoomBarRoof", 9,
           T({{0, "carpet_bar"}, {1, "chrome_radial"}, {2, "chrome_holes"}, {7, "chrome_pipe"}, {8, "chrome_panel"}}), 0);
  room.Add("Jukebox", "RenderJukeBox", 12,
           T({{0, "logo_quorvel_2x1g"}, {1, "wood_02"}, {2, "jukebox_05"}, {3, "jukebox_02"}, {4, "chrome_pipe"},
              {5, "jukebox_03"}, {6, "jukebox_01"}, {7, "chrome_pipe"}, {8, "jukebox_04"}, {9, "jukebox_01"},
              {10, "wood_02"}, {11, "jukebox_02"}}), 2);
  room.Add("Jukebox_Shadow", SHADOW, 5, T({{0, "shadow_podium"}}), 2);
}

void AddSeats(RoomList& room) {
  const TextureList arrSofas[2] = {
      T({{0, "leather_front"}, {1, "leather_side"}, {3, "leather_front"}, {5, "leather_side"}, {7, "leather_front"},
         {9, "leather_side"}, {11, "leather_front"}, {13, "leather_side"}, {15, "leather_front"},
         {17, "leather_side"}, {19, "leather_front"}, {21, "leather_side"}, {23, "leather_front"},
         {25, "leather_side"}, {26, "leather_front"}}),
      T({{0, "leather_front"}, {1, "leather_side"}, {2, "leather_front"}, {4, "leather_side"}, {6, "leather_front"},
         {8, "leather_side"}, {10, "leather_front"}, {11, "leather_side"}, {13, "leather_front"},
         {15, "leather_side"}, {17, "leather_front"}, {19, "leather_side"}, {21, "leather_front"},
         {23, "leather_side"}, {25, "leather_front"}})};
  for (int n = 1; n <= 2; ++n) {
    room.Add(Numbered("Sofa_%02d", n), "RenderRoomSofa", 27, arrSofas[n - 1], 2);
    room.Add(Numbered("Sofa_shadow_%02d", n), SHADOW, 6, T({{0, "shadow_podium"}}), 2);
  }
  for (int n = 1; n <= 2; ++n) {
    room.Add(Numbered("Billiard_Chair_%02d", n), "RenderRoomChair", 18,
             T({{0, "logo_quorvel_1x1"}, {1, "wood_02"}, {2, "logo_quorvel_1x1"}, {3, "wood_02"}, {6, "chrome_pipe"},
                {16, "wood_02"}}), 2);
    room.Add(Numbered("Billiard_Chair_shadow_%02d", n), SHADOW, 2,
             T({{0, n == 1 ? "shadow_bchair1" : "shadow_bchair2"}}), 2);
  }
  for (int n = 1; n <= 2; ++n) {
    room.Add(Numbered("Hall_Table_%02d", n), "RenderHallTable", 7,
             T({{0, "wood_01"}, {1, "chrome_radial"}, {4, "wood_01"}, {6, "chrome_pipe"}}), 2);
    room.Add(Numbered("Hall_Table_shadow_%02d", n), SHADOW, 1, T({{0, "shadow_halltable"}}), 2);
  }
  room.Add("Hall_Small_Table", "RenderHallTable", 7,
           T({{0, "wood_01"}, {1, "chrome_radial"}, {2, "wood_01"}, {3, "chrome_pipe"}}), 2);
  room.Add("Hall_Small_Table_Shadow", SHADOW, 2, T({{0, "shadow_smalltable1"}, {1, "shadow_smalltable2"}}), 2);
  room.Add("Table_Lamp_01", "RenderSphereLamp", 10,
           T({{0, "chrome_radial"}, {1, "chrome_pipe"}, {3, "spherelamp_1"}, {4, "spherelamp_2"},
              {5, "spherelamp_1"}, {6, "spherelamp_2"}, {7, "spherelamp_3"}, {8, "chrome_pipe"}}), 2);
  room.Add("Table_Lamp_02", "RenderSphereLamp", 10,
           T({{0, "chrome_radial"}, {1, "chrome_pipe"}, {2, "spherelamp_1"}, {3, "spherelamp_2"},
              {4, "spherelamp_1"}, {5, "spherelamp_2"}, {6, "chrome_pipe"}, {9, "spherelamp_3"}}), 2);
  room.Add("Cue_Stand", "RenderRoomCueStand", 22,
           T({{0, "poster_stand"}, {1, "cue1"}, {2, "cue2"}, {4, "cue3"}, {6, "tissue"}, {7, "wood_01"},
              {16, "logo_quorvel_2x1"}, {17, "wood_01"}}), 2);
  room.Add("Cue_Stand_shadow", SHADOW, 1, T({{0, "shadow_cuestand"}}), 2);
}

AdSlot Ad(uint16_t nGroup, uint16_t nKind, uint32_t nPreferred, const std::string& strMesh) {
  return {nGroup, nKind, nPreferred, std::string(FOLDER) + "Dummy_" + strMesh};
}

void AddBoards(RoomList& room, int nPosterSet) {
  static const char* const arrPosters[2][4] = {{"poster_1x1_01", "poster_1x1_02", "poster_1x1_03", "poster_1x1_04"},
                                               {"poster_1x1_01", "poster_1x1_05", "poster_1x1_06", "poster_1x1_07"}};
  for (int n = 1; n <= 4; ++n)
    room.Add(Numbered("Adv_Board_1x1_%02d", n), "RenderRoomBoard", 13,
             T({{0, arrPosters[nPosterSet != 0][n - 1]}, {1, "wood_01"}, {12, "logo_quorvel_2x1g"}}), 0);
  for (int n = 1; n <= 6; ++n) {
    room.Add(Numbered("Adv_Logo_Handler_%02d", n), "RenderRoomBoardWithHandler", 2,
             T({{0, "rotating_base"}, {1, "chrome_pipe"}}), 0);
    std::string strLogo = Numbered("Adv_Logo_4x1_%02d", n);
    room.Add(strLogo, "RenderRoomBoardWithHandler", 5, T({{0, "logo_quorvel_4x1"}, {1, "chrome_radial2"}}), 0,
             PLACE_ROOM, Ad(3, 1, n, strLogo));
    room.Add(Numbered("Adv_Logo_4x1_shadow_%02d", n), SHADOW, 1, T({{0, "shadow_wall_logo"}}), 2);
  }
  for (int n = 1; n <= 2; ++n) {
    std::string strBoard = Numbered("Adv_Board_4x1_%02d", n);
    room.Add(strBoard, "RenderRoomBoard", 9, {{0, Numbered("txtr_poster_4x1_%02d", n)}, {1, "txtr_wood_01"}}, 0,
             PLACE_ROOM, Ad(3, 1, 6 + n, strBoard));
  }
  const uint32_t arrPreferred2x1[3] = {9, 10, 12};  // the third prefers 12, the big board 11
  for (int n = 1; n <= 3; ++n) {
    std::string strBoard = Numbered("Adv_Board_2x1_%02d", n);
    room.Add(strBoard, "RenderRoomBoard", 9, {{0, Numbered("txtr_poster_2x1_%02d", n)}, {1, "txtr_wood_01"}}, 0,
             PLACE_ROOM, Ad(2, 2, arrPreferred2x1[n - 1], strBoard));
  }
  room.Add("Adv_Board_2x1_04", "RenderRoomBoardBig", 39,
           T({{0, "poster_2x1_04"}, {1, "tissue"}, {2, "wood_01"}, {12, "logo_quorvel_2x1"}, {13, "chrome_pipe"},
              {15, "wood_01"}, {20, "score_board"}, {21, "wood_01"}, {29, "score_slider"}, {33, "wood_02"}}),
           0, PLACE_ROOM, Ad(2, 2, 11, "Adv_Board_2x1_04"));
  room.Add("Adv_Board_2x1_04_shadow", SHADOW, 2, T({{0, "shadow_advboard_4"}}), 2);
}

void AddShelfAndSmallThings(RoomList& room) {
  room.Add("Buffet", "RenderRoomBoard", 12,
           T({{0, "chrome_panel"}, {2, "chrome_pipe"}, {3, "spherelamp_3"}, {7, "chrome_radial"}, {8, "chrome_pipe"},
              {9, "chrome_radial"}, {10, "chrome_pipe"}, {11, "chrome_radial"}}), 0);
  room.Add("BottlesMirror", "RenderBottlesEffect", 29,
           Bottles({1, 2, 3, 4, 5, 6, 7, 8, 3, 5, 7, 1, 2, 3, 4, 5, 6, 7, 8, 3, 7, 5, 8, 7, 7, 5, 2, 3, 4}), 2,
           PLACE_SHELF);
  room.Add("Bottles", "RenderBottles", 31,
           Bottles({1, 2, 3, 4, 5, 6, 7, 8, 3, 5, 7, 1, 2, 3, 4, 5, 6, 7, 8, 5, 3, 7, 5, 8, 7, 7, 5, 2, 3, 4, 6}), 2);
  room.Add("Cue_Along", "RenderRoomCueStand", 1, T({{0, "cue2"}}), 2);
  room.Add("Far_Room", "RenderFarRoom", 5, T({{0, "room_floor"}, {1, "far_room"}, {4, "room_ceil"}}), 0);
  for (int n = 1; n <= 4; ++n) {
    room.Add(Numbered("Ash_Tray_shadow_%02d", n), SHADOW, 1, T({{0, "shadow_ashtray"}}), 2);
    TextureList textures = n == 4 ? T({{0, "logo_quorvel_1x1"}, {3, "cigarette"}})
                                  : T({{0, "logo_quorvel_1x1"}, {1, "cigarette"}, {3, "logo_quorvel_1x1"}});
    if (n == 3) textures.emplace_back(5, "txtr_cigarette");
    room.Add(Numbered("Ash_Tray_%02d", n), "RenderAshTray", n == 3 ? 6 : n == 4 ? 4 : 5, textures, 2);
  }
  room.Add("Darts_Board_Shadow", SHADOW, 1, T({{0, "shadow_halltable"}}), 2);
  room.Add("Darts_Board", "RenderRoomDartsBoard", 2, T({{0, "dartsboard"}, {1, "wood_02"}}), 2);
  room.Add("Dart", "RenderRoomDart", 6,
           T({{0, "chrome_pipe"}, {1, "chrome_radial"}, {2, "chrome_chair"}, {3, "spherelamp_3"}}), 2);
  room.Add("Beer_Tap_Shadow", SHADOW, 1, T({{0, "shadow_glass"}}), 2);
  room.Add("Beer_Tap", "RenderBeerTap", 31,
           T({{0, "chrome_holes"}, {1, "chrome_chair"}, {2, "chrome_radial"}, {4, "chrome_chair"},
              {5, "chrome_radial"}, {6, "chrome_chair"}, {9, "chrome_pipe"}, {10, "chrome_radial"},
              {11, "chrome_pipe"}, {12, "wood_02"}, {13, "chrome_pipe"}, {14, "chrome_radial"},
              {15, "chrome_chair"}, {16, "chrome_pipe"}, {18, "beer_emblem"}, {19, "chrome_pipe"},
              {24, "chrome_chair"}, {25, "chrome_radial"}, {26, "chrome_pipe"}, {27, "wood_02"},
              {28, "chrome_pipe"}, {29, "chrome_radial"}, {30, "chrome_pipe"}}), 2);
}

}  // namespace

std::vector<RoomObject> RoomObjects(bool bBackgammon, int nPosterSet) {
  RoomList room;
  AddShell(room, bBackgammon);
  AddBar(room);
  AddSeats(room);
  AddBoards(room, nPosterSet);
  AddShelfAndSmallThings(room);
  return std::move(room.m_arrObjects);
}

const std::vector<std::string>& RoomPreloadTextures() {
  static const std::vector<std::string> s_arrNames = {
      "txtr_room_floor", "txtr_room_ceil", "txtr_room_stucco_wall", "txtr_room_brick_wall",
      "txtr_room_plaster_wall", "txtr_leather_front", "txtr_leather_side", "txtr_wood_01", "txtr_wood_02",
      "txtr_tissue", "txtr_carpet_red", "txtr_carpet_bar", "txtr_carpet_podium", "txtr_chrome_radial",
      "txtr_chrome_radial2", "txtr_chrome_pins", "txtr_chrome_holes", "txtr_chrome_panel", "txtr_chrome_chair",
      "txtr_chrome_pipe", "txtr_logo_quorvel_1x1", "txtr_logo_quorvel_2x1", "txtr_logo_quorvel_2x1g",
      "txtr_score_board", "txtr_score_slider", "txtr_spherelamp_3", "txtr_lamp_glass", "txtr_rotating_base",
      "txtr_cue1", "txtr_cue2", "txtr_cue3", "txtr_far_room", "txtr_shadow_podium", "txtr_shadow_bar"};
  return s_arrNames;
}

std::string RoomEffectName(bool bBackgammon) {
  return bBackgammon ? "Backgammon/backgammon_pubhall.fx" : "BoardGames/boardgames_pubhall.fx";
}

RoomPlacements ComputeRoomPlacements(float fCentreX, float fCentreZ, float fOffsetA, float fOffsetB) {
  RoomPlacements placements;
  placements.matRoom = MatrixTranslation(fCentreX, fOffsetA - 500.0f, fOffsetB);
  placements.matPodium = MatrixTranslation(fCentreX, fOffsetA - 500.0f, fCentreZ);
  placements.matShelf = MatrixScaling(0.95f, 0.9f, 1.0f);
  placements.matShelf.m[12] = fCentreX;
  placements.matShelf.m[13] = fOffsetA + 140.0f - 500.0f;
  placements.matShelf.m[14] = fOffsetB - 80.0f;
  return placements;
}
