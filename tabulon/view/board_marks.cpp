// Index: build · token items and their places · shadows · sync · frame-time smoothing.
#include "tabulon/view/board_marks.h"

#include <algorithm>
#include <numbers>

#include "engine/room/scene_builder.h"
#include "engine/scene/item_getters.h"
#include "tabulon/board/board_types.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/view/board_geometry.h"
#include "tabulon/view/token_looks.h"
#include "tabulon/view/view_ports.h"

namespace {

constexpr uint32_t BOARD_EFFECT_FLAGS = 2;
// The window of SmoothStep: once it is full, each new frame time pushes out the oldest.
constexpr size_t MAX_FRAME_TIMES = 100;

ShadowRange ShadowRangeOf(int nGameKind) {
  switch (nGameKind) {
    case GAME_TYPE_CHESS:
    case GAME_TYPE_CHECKERS:
      return {0.3f, 1.0f};
    case GAME_TYPE_REVERSI:
      return {0.2f, 1.0f};
    case GAME_TYPE_GOMOKU:
      return {0.1f, 0.3f};
    default:
      return {0.1f, 1.0f};
  }
}

}  // namespace

BoardMarks::BoardMarks() = default;
BoardMarks::~BoardMarks() = default;

// The order matters: the helpers read m_context, BuildGroups puts the loaded textures on the
// groups, and CreateTokenItem needs both the groups and the models. The shadows are made hidden
// and first appear with a Sync or a motion.
void BoardMarks::Build(const MarksContext& context, const TokenSetDesc& desc) {
  m_context = context;
  m_shadowRange = ShadowRangeOf(context.nGameKind);
  m_bSingleFaced = desc.bSingleFaced;
  RoomResources& resources = *m_context.pResources;
  for (const std::string& strName : desc.arrPieceNames)
    m_mapModels[strName] = resources.GetMesh(desc.strModelPrefix + strName);
  m_pFirstTexture = resources.GetTexture(desc.strFirstTexture);
  m_pSecondTexture = resources.GetTexture(desc.strSecondTexture);
  BuildGroups(desc);
  if (GridGame* pGame = m_context.pHost->GetGridGame()) {
    for (const auto& pToken : pGame->GetTokens()) {
      RenderMeshItem* pItem = CreateTokenItem(*pToken, false);
      m_mapTokenItems[pToken->GetId()] = pItem;
      PlaceTokenItem(*pItem, *pToken);
    }
  }
  if (!desc.strReflectionTexture.empty()) resources.GetTexture(desc.strReflectionTexture);
  BuildShadows(desc);
}

// Single-faced pieces take their colour from their group's texture.
void BoardMarks::BuildGroups(const TokenSetDesc& desc) {
  // Two technique groups, one for resting pieces and one for fading ones, each split into white
  // and black. CreateTokenItem picks one of these four by colour and bAlpha.
  RenderGroup* pCommon = GetRenderItem(m_context.pRoot, "");
  pCommon->SetTechnique(desc.strCommonTechnique, BOARD_EFFECT_FLAGS);
  m_pWhiteGroup = GetRenderItem(pCommon, "");
  m_pBlackGroup = GetRenderItem(pCommon, "");
  RenderGroup* pAlpha = GetRenderItem(m_context.pRoot, "");
  pAlpha->SetTechnique(desc.strAlphaTechnique, BOARD_EFFECT_FLAGS);
  m_pWhiteAlphaGroup = GetRenderItem(pAlpha, "");
  m_pBlackAlphaGroup = GetRenderItem(pAlpha, "");
  // Two-faced pieces get their textures item by item in CreateTokenItem instead.
  if (!m_bSingleFaced) return;
  for (RenderGroup* pGroup : {m_pWhiteGroup, m_pWhiteAlphaGroup})
    pGroup->SetTexture(m_pFirstTexture, 0);
  for (RenderGroup* pGroup : {m_pBlackGroup, m_pBlackAlphaGroup})
    pGroup->SetTexture(m_pSecondTexture, 0);
}

void BoardMarks::BuildShadows(const TokenSetDesc& desc) {
  RoomResources& resources = *m_context.pResources;
  const BoardGeometry& geometry = *m_context.pGeometry;
  // Any cell size other than 100 takes the 200 mesh.
  RenderResource* pMesh =
      resources.GetMesh(geometry.nCellSize == 100 ? "BoardGames/Check_Selected_100x100"
                                                  : "BoardGames/Check_Selected_200x200");
  for (const std::string& strName : desc.arrShadowNames)
    m_mapShadowTextures[strName] = resources.GetTexture("txtr_token_shadow_" + strName);
  m_arrCellShadows.clear();
  // One hidden shadow per cell, pushed in cell order, so that a cell index is also the index into
  // m_arrCellShadows: 64 for chess, 169 for go.
  for (int i = 0; i < geometry.nCells * geometry.nCells; ++i) {
    RenderMeshItem* pShadow = GetMeshItem(m_context.pMarksGroup, "");
    pShadow->SetTechnique("RenderTokenShadow", BOARD_EFFECT_FLAGS);
    pShadow->m_pMesh = pMesh;
    pShadow->m_nSubsets = 1;
    pShadow->m_bVisible = false;
    m_arrCellShadows.push_back(pShadow);
  }
}

// Items are never removed from the scene, only hidden and reused.
RenderMeshItem* BoardMarks::CreateTokenItem(const Token& token, bool bAlpha) {
  const bool bWhite = token.GetColour() == COLOUR_WHITE;
  RenderGroup* pGroup = bWhite ? (bAlpha ? m_pWhiteAlphaGroup : m_pWhiteGroup)
                               : (bAlpha ? m_pBlackAlphaGroup : m_pBlackGroup);
  RenderMeshItem* pItem = nullptr;
  // The first hidden child is taken over, so whoever still needs a hidden item must not count on
  // keeping it. The cast holds because these groups are given mesh items alone.
  for (RenderItem* pChild : pGroup->GetChildren()) {
    if (!pChild->m_bVisible) {
      pItem = static_cast<RenderMeshItem*>(pChild);
      break;
    }
  }
  if (!pItem) pItem = GetMeshItem(pGroup, "");
  auto it = m_mapModels.find(token.GetName());
  // A name without a loaded model leaves the item without a mesh.
  pItem->m_pMesh = it != m_mapModels.end() ? it->second : nullptr;
  // A reused item still carries its former piece's textures and alpha, so both are reset. Its
  // world matrix is left alone: the caller or the motion has to set it.
  pItem->m_arrTextures.clear();
  pItem->m_bUseAlpha = false;
  pItem->m_fAlpha = 1.0f;
  pItem->m_nSubsets = m_bSingleFaced ? 1 : 2;
  // Both colours share one model with two subsets; swapping the two textures between them turns
  // the other face up.
  if (!m_bSingleFaced) {
    pItem->SetTexture(bWhite ? m_pSecondTexture : m_pFirstTexture, 0);
    pItem->SetTexture(bWhite ? m_pFirstTexture : m_pSecondTexture, 1);
  }
  pItem->m_bVisible = true;
  return pItem;
}

RenderMeshItem* BoardMarks::ItemOf(const Token& token) {
  // The lookup inserts a null entry for an unknown id, which is then filled through the reference,
  // so a token started on a motion before any Sync still gets its item.
  RenderMeshItem*& pItem = m_mapTokenItems[token.GetId()];
  if (!pItem) {
    pItem = CreateTokenItem(token, false);
    PlaceTokenItem(*pItem, token);
  }
  return pItem;
}

int BoardMarks::GetYaw(const Token& token) {
  // The entry is made on the first call and kept, so later calls return the same turn. Pieces
  // without a random turn store 0 and use up no draw.
  auto [it, bNew] = m_mapYaws.try_emplace(token.GetId(), 0);
  if (bNew && HasRandomYaw(token.GetUpperLetter()))
    it->second = YawOfDraw(m_context.pHost->DrawLookRandom());
  return it->second;
}

void BoardMarks::CellCentre(int nCell, float& fX, float& fZ) const {
  // Cells are numbered row by row: on a chess board cell 11 is column 3, row 1, centred at (700,
  // 300).
  const int nCells = m_context.pGeometry->nCells;
  m_context.pGeometry->GetCellCenter(nCell % nCells, nCell / nCells, fX, fZ);
}

void BoardMarks::PlaceTokenItem(RenderItem& item, const Token& token) {
  const int nCell = token.GetCellIndex();
  // A token off the board has a negative index; its item is hidden and its old matrix stays.
  item.m_bVisible = nCell >= 0;
  if (nCell < 0) return;
  float fX, fZ;
  CellCentre(nCell, fX, fZ);
  Mat4 world = MatrixTranslation(fX, 0, fZ);
  const int nYaw = GetYaw(token);
  // The turn comes before the translation, so the piece spins about its own centre; the other
  // order would swing it around the table's origin.
  if (nYaw > 0)
    world = MatrixMultiply(MatrixRotationYawPitchRoll(nYaw * std::numbers::pi_v<float> / 180, 0, 0),
                           world);
  CopyMatrix(world, item.m_matWorld.m);
}

// The shadow is that of the cell the token reports at the time of the call. Tokens off the board,
// and variants without a shadow texture, get none.
void BoardMarks::AttachShadow(TokenMotion* pMotion, const Token& token, bool bVisible) {
  const int nCell = token.GetCellIndex();
  if (nCell < 0 || nCell >= static_cast<int>(m_arrCellShadows.size())) return;
  RenderMeshItem* pShadow = m_arrCellShadows[nCell];
  auto it = m_mapShadowTextures.find(token.GetVariant());
  if (it == m_mapShadowTextures.end() || !it->second) return;
  pShadow->SetTexture(it->second, 0);
  pShadow->m_fAlpha = 1.0f;
  pShadow->m_bUseAlpha = true;
  pShadow->m_bVisible = bVisible;
  // A motion takes charge of the shadow it is given; without one the shadow is laid on the token's
  // cell at once, with the same turn as the piece.
  if (pMotion) {
    pMotion->SetShadow(pShadow);
  } else {
    PlaceTokenItem(*pShadow, token);
  }
}

// Items of tokens that are gone are hidden; a new token takes a hidden item. The tokens
// that keep their item take it first, so that no hidden item is given to two tokens.
void BoardMarks::Sync() {
  GridGame* pGame = m_context.pHost ? m_context.pHost->GetGridGame() : nullptr;
  if (!pGame) return;
  std::map<int, RenderMeshItem*> mapAside;
  // The old map is set aside and rebuilt, so whatever remains in it after the first pass belongs
  // to tokens that are gone.
  mapAside.swap(m_mapTokenItems);
  for (const auto& pToken : pGame->GetTokens()) {
    auto it = mapAside.find(pToken->GetId());
    if (it == mapAside.end()) continue;
    m_mapTokenItems[pToken->GetId()] = it->second;
    PlaceTokenItem(*it->second, *pToken);
    mapAside.erase(it);
  }
  // Hiding comes before the next loop, because CreateTokenItem looks for hidden items to reuse.
  for (auto& [nId, pItem] : mapAside) pItem->m_bVisible = false;
  std::unordered_map<int, int> mapYaws;
  for (const auto& pToken : pGame->GetTokens()) {
    RenderMeshItem*& pItem = m_mapTokenItems[pToken->GetId()];
    if (!pItem) {
      pItem = CreateTokenItem(*pToken, false);
      PlaceTokenItem(*pItem, *pToken);
    }
    mapYaws[pToken->GetId()] = GetYaw(*pToken);
  }
  m_mapYaws.swap(mapYaws);  // only the tokens that still exist keep their turn
  // Clearing all shadows first removes those of cells that have since been left; the next line
  // shows the occupied ones again at full alpha.
  for (RenderMeshItem* pShadow : m_arrCellShadows) pShadow->m_bVisible = false;
  for (const auto& pToken : pGame->GetTokens()) AttachShadow(nullptr, *pToken, true);
}

// Sorting a copy of at most 100 floats per frame costs next to nothing.
float BoardMarks::SmoothStep(float fStep) {
  m_arrFrameTimes.push_back(fStep);
  if (m_arrFrameTimes.size() > MAX_FRAME_TIMES) m_arrFrameTimes.pop_front();
  // The deque must keep its order of arrival to drop the oldest, hence the copy.
  std::vector<float> arrSorted(m_arrFrameTimes.begin(), m_arrFrameTimes.end());
  std::sort(arrSorted.begin(), arrSorted.end());
  // Integer division trims about a tenth at each end: 9 samples give k = 0, a plain mean, 10 give
  // 1 and 100 give 10. At least one sample was just added, so the divisor n - 2k stays positive.
  const size_t n = arrSorted.size(), k = (n / 5) / 2;
  float fSum = 0;
  for (size_t i = k; i < n - k; ++i) fSum += arrSorted[i];
  return fSum / static_cast<float>(n - 2 * k);
}

RenderMeshItem* BoardMarks::GetTokenItem(int nTokenId) const {
  // Unlike ItemOf, this makes no item for an unknown id but returns null.
  auto it = m_mapTokenItems.find(nTokenId);
  return it != m_mapTokenItems.end() ? it->second : nullptr;
}

RenderItem* BoardMarks::GetCellShadow(int nCell) const {
  return nCell >= 0 && nCell < static_cast<int>(m_arrCellShadows.size()) ? m_arrCellShadows[nCell]
                                                                         : nullptr;
}
