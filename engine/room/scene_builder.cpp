#include "engine/room/scene_builder.h"

#include <cfloat>
#include <cstdlib>

#include "engine/advertiser/ad_board_binder.h"
#include "engine/clipper/render_clipper.h"
#include "engine/scene/item_getters.h"

namespace {

constexpr uint32_t ROOM_EFFECT_FLAGS = 2;

Matrix4 ToMatrix4(const Mat4& matrix) {
  Matrix4 result;
  std::copy(std::begin(matrix.m), std::end(matrix.m), result.m);
  return result;
}

const Mat4& PlacementOf(const RoomPlacements& placements, ROOM_PLACEMENT e) {
  return e == PLACE_PODIUM  ? placements.matPodium
         : e == PLACE_SHELF ? placements.matShelf
                            : placements.matRoom;
}

// Subset 0 of an ad board shows its cell's image when the ad link has one; the board's
// dummy face is then tracked for visibility. Otherwise the stock texture stays.
bool BindAdImage(const RoomObject& object, RoomContext& context, RenderMeshItem& item) {
  if (!object.Ad.nGroup || !context.pAds) return false;
  uint32_t nCell =
      context.pAds->BindBoardCells(object.Ad.nGroup, object.Ad.nKind, object.Ad.nPreferredCell);
  RenderResource* pImage = context.pAds->FindCell(nCell);
  if (!pImage) return false;
  item.SetTexture(pImage, 0);
  context.pAds->AddBoard(context.pResources->GetMesh(object.Ad.strDummyMesh), nCell);
  return true;
}

void MakeObject(const RoomObject& object, const Mat4& placement, RoomContext& context) {
  RoomResources& resources = *context.pResources;
  RenderResource* pMesh = resources.GetMesh(object.strMesh);
  RenderMeshItem* pItem = GetMeshItem(context.pRoot, "");
  pItem->SetTechnique(object.strTechnique, ROOM_EFFECT_FLAGS);
  pItem->m_pMesh = pMesh;
  pItem->m_nSubsets = object.nSubsets;
  pItem->m_matWorld = ToMatrix4(placement);
  bool bAdImage = BindAdImage(object, context, *pItem);
  for (const auto& [nSubset, strTexture] : object.arrTextures)
    if (!(bAdImage && nSubset == 0)) pItem->SetTexture(resources.GetTexture(strTexture), nSubset);
  if (object.nClipFlags != CLIP_NOT_REGISTERED && context.pClipper)
    context.pClipper->AddItem(pItem, static_cast<uint32_t>(object.nClipFlags));
}

}  // namespace

int PosterSetOf(const char* szText) {
  if (!szText || (szText[0] != '0' && szText[0] != '1') || szText[1] != '\0') return -1;
  return szText[0] - '0';
}

bool SceneBuilder::BuildScene(int32_t nRoomType, RoomContext& context) {
  m_nRoomType = nRoomType < 1 ? nRoomType : 0;  // one room for every type
  bool bBackgammon = context.Site.eRoom == ROOM_BACKGAMMON;
  context.pResources->SetCurrentEffect(context.pResources->GetEffect(RoomEffectName(bBackgammon)));
  BuildRoom(context);
  if (context.fnBuildGameView) context.fnBuildGameView();
  return true;
}

bool SceneBuilder::BuildRoom(RoomContext& context) {
  const RoomSite& site = context.Site;
  RoomPlacements placements =
      ComputeRoomPlacements(site.fCentreX, site.fCentreZ, site.fOffsetA, site.fOffsetB);
  for (const std::string& strName : RoomPreloadTextures()) context.pResources->GetTexture(strName);
  int nPosterSet = RandomInt(0, 1);  // drawn even when chosen: later draws stay the same
  if (context.nPosterSet == 0 || context.nPosterSet == 1) nPosterSet = context.nPosterSet;
  std::vector<RoomObject> arrObjects = RoomObjects(site.eRoom == ROOM_BACKGAMMON, nPosterSet);
  for (size_t i = 0; i < arrObjects.size(); ++i) {
    MakeObject(arrObjects[i], PlacementOf(placements, arrObjects[i].ePlacement), context);
    if (i + 1 == LEG_REFLECT_GROUP_AFTER) GetRenderItem(context.pRoot, LEG_REFLECT_GROUP);
  }
  return true;
}

float SceneBuilder::RandomFloatOf(int r, float fLo, float fHi) {
  if (fHi == 0.0f) fHi = FLT_MAX;
  return static_cast<float>(fLo + r * (static_cast<double>(fHi) - fLo) / 32767.0);
}

int SceneBuilder::RandomIntOf(int r, int nLo, int nHi) {
  return static_cast<int>(
      RandomFloatOf(r, static_cast<float>(nLo), static_cast<float>(nHi) + 0.5f));
}

// Windows' generator gives 15 bits; other C libraries give more, of which the same
// 15 low bits are taken so the shares stay those of the Windows build.
float SceneBuilder::RandomFloat(float& fOut, float fLo, float fHi) {
  fOut = RandomFloatOf(std::rand() & 0x7FFF, fLo, fHi);
  return fOut;
}

int SceneBuilder::RandomInt(int nLo, int nHi) {
  float fValue;  // the draw the room's random choices share
  return static_cast<int>(
      RandomFloat(fValue, static_cast<float>(nLo), static_cast<float>(nHi) + 0.5f));
}
