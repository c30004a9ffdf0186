// Index: the table · chips, dice, marks, drag chips and the gauge · the shadow sets ·
// chip shadows (ground, carried, upper layers, tray) · dice shadows.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/room/scene_builder.h"
#include "engine/scene/item_getters.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_element_getters.h"
#include "tabulon/board/board_types.h"
#include "tabulon/view/backgammon_view.h"
#include "tabulon/view/token_motion.h"
#include "tabulon/view/view_ports.h"

namespace {

constexpr uint32_t EFFECT_FLAGS = 2;
constexpr float PI = std::numbers::pi_v<float>;

struct TablePart {
  const char* pszMesh;
  const char* pszTexture;
  const char* pszTechnique;
};

// BuildScene makes one mesh item per row, directly under the root.
constexpr TablePart TABLE_PARTS[] = {
    {"Backgammon/Backgammon_surface", "txtr_table_surface", "RenderBoardField"},
    {"Backgammon/Backgammon_dividers", "txtr_table_dividers", "RenderBoardAlpha"},
    {"Backgammon/Backgammon_holes", "txtr_table_holes", "RenderBoardHoles"},
    {"Backgammon/Backgammon_gatherer", "txtr_table_gatherer", "RenderBoardGatherer"},
    {"Backgammon/Backgammon_frame", "txtr_table_wood_frame", "RenderBoardFrame"},
    {"Backgammon/Backgammon_border", "txtr_table_wood_border", "RenderBoardCommon"},
    {"Backgammon/Backgammon_border_corners", "txtr_table_wood_corner", "RenderBoardCommon"},
    {"Backgammon/Backgammon_table_plate", "txtr_table_plate", "RenderBoardPlate"},
    {"Backgammon/Backgammon_table_plate_corners", "txtr_table_plate_corner", "RenderBoardPlate"},
    {"Backgammon/Backgammon_table_legs", "txtr_table_leg", "RenderLegs"},
    {"Backgammon/Backgammon_pillows", "txtr_pillow", "RenderPillows"},
};

// A null texture or technique is left unset, so the two can be split between levels: the chips'
// parent group sets the technique, its white and red children the textures.
RenderGroup* Group(RenderGroup* pParent, RoomResources& resources, const char* pszTexture,
                   const char* pszTechnique) {
  RenderGroup* pGroup = GetRenderItem(pParent, "");
  if (pszTechnique) pGroup->SetTechnique(pszTechnique, EFFECT_FLAGS);
  if (pszTexture) pGroup->SetTexture(resources.GetTexture(pszTexture), 0);
  return pGroup;
}

RenderMeshItem* Mesh(RenderGroup* pParent, RenderResource* pMesh, bool bVisible = true) {
  RenderMeshItem* pItem = GetMeshItem(pParent, "");
  pItem->m_pMesh = pMesh;
  pItem->m_nSubsets = 1;
  pItem->m_bVisible = bVisible;
  return pItem;
}

// Scale, then a turn about y, then the translation.
void Place(RenderItem* pItem, Vec3 scale, float fYaw, Vec3 position, float fAlpha) {
  const Mat4 world = MatrixMultiply(MatrixMultiply(MatrixScaling(scale.x, scale.y, scale.z),
                                                   MatrixRotationYawPitchRoll(fYaw, 0, 0)),
                                    MatrixTranslation(position.x, position.y, position.z));
  CopyMatrix(world, pItem->m_matWorld.m);
  // Alpha and visibility are switched on with every placement; a caller that wants an opaque item
  // must clear the flag afterwards.
  pItem->m_bUseAlpha = true;
  pItem->m_fAlpha = fAlpha;
  pItem->m_bVisible = true;
}

void Hide(RenderItem* pItem) {
  if (pItem) pItem->m_bVisible = false;
}

}  // namespace

// Creates the items that the frame step later only moves, shows or hides. Shadows, markers, dice,
// drag chips and gauge start hidden, the table and the 30 chips visible.
void BackgammonView::BuildScene() {
  RoomResources& r = m_resources;
  for (const TablePart& part : TABLE_PARTS) {
    RenderMeshItem* pItem = Mesh(m_pRoot, r.GetMesh(part.pszMesh));
    pItem->SetTechnique(part.pszTechnique, EFFECT_FLAGS);
    pItem->SetTexture(r.GetTexture(part.pszTexture), 0);
  }
  r.GetTexture("txtr_wood_reflection");  // only loaded
  RenderGroup* pBarShadows = Group(m_pRoot, r, "txtr_shadow_chip", "RenderBottomShadow");
  RenderGroup* pBearShadows = Group(m_pRoot, r, "txtr_shadow_chip", "RenderGroundShadow");
  RenderGroup* pChips = Group(m_pRoot, r, nullptr, "RenderBgmChip");
  RenderGroup* pWhite = Group(pChips, r, "txtr_chip_white", nullptr);
  RenderGroup* pRed = Group(pChips, r, "txtr_chip_red", nullptr);
  RenderResource* pChipMesh = r.GetMesh("Backgammon/Backgammon_Chip");
  // White takes indices 0 .. 14 and red 15 .. 29. LayOutChips and StartChipMotion search by these
  // same ranges, so the split must not change alone.
  for (int k = 0; k < 15; ++k) {
    m_arrChips[k].pItem = Mesh(pWhite, pChipMesh);
    m_arrChips[15 + k].pItem = Mesh(pRed, pChipMesh);
  }
  RenderGroup* pDiceShadows = Group(m_pRoot, r, "txtr_shadow_dice", nullptr);
  RenderGroup* pDiceGround = Group(pDiceShadows, r, nullptr, "RenderGroundShadow");
  RenderGroup* pDiceBottom = Group(pDiceShadows, r, nullptr, "RenderBottomShadow");
  m_pWhiteDiceMesh = r.GetMesh("Backgammon/Backgammon_Dice_white");
  m_pRedDiceMesh = r.GetMesh("Backgammon/Backgammon_Dice_red");
  for (int i = 0; i < 2; ++i) {
    m_arrDice[i].pItem = Mesh(m_pRoot, i == 0 ? m_pWhiteDiceMesh : m_pRedDiceMesh, false);
    m_arrDice[i].pItem->SetTechnique("RenderBgmDice", EFFECT_FLAGS);
    m_arrDice[i].pItem->SetTexture(r.GetTexture("txtr_dice_white"), 0);
  }
  RenderGroup* pMarkers = Group(m_pRoot, r, "txtr_helper_diamond", "RenderBoardHelper");
  for (RenderMeshItem*& pMarker : m_arrMarkers)
    pMarker = Mesh(pMarkers, r.GetMesh("Backgammon/Backgammon_diamond"), false);
  RenderGroup* pChipShadows = Group(m_pRoot, r, "txtr_shadow_chip", nullptr);
  // The order is a contract with BuildShadowSets, which picks by index: 0 ground, 1 bottom, 2 top,
  // 3 bar, 4 tray.
  RenderGroup* arrShadowGroups[5] = {Group(pChipShadows, r, nullptr, "RenderGroundShadow"),
                                     Group(pChipShadows, r, nullptr, "RenderBottomShadow"),
                                     Group(pChipShadows, r, nullptr, "RenderTopShadow"),
                                     pBarShadows, pBearShadows};
  RenderGroup* pDrags = Group(m_pRoot, r, nullptr, "RenderBgmChip");
  // Index 0 is the white drag chip and 1 the red one, as StartChipMotion and UpdateChipShadows
  // choose them.
  for (int i = 0; i < 2; ++i) {
    m_arrDragChips[i].pItem = Mesh(pDrags, pChipMesh, false);
    m_arrDragChips[i].pItem->SetTexture(
        r.GetTexture(i == 0 ? "txtr_chip_white_select" : "txtr_chip_red_select"), 0);
  }
  m_pGauge = GetUIElement(m_pRoot, "");
  m_pGauge->SetTechnique("RenderUIElement", EFFECT_FLAGS);
  m_pGauge->SetTexture(r.GetTexture("txtr_gui_rollpower"));
  m_pGauge->SetLayout({0, 0, 63, 63}, 0xD2FFFFFF, {0, 64}, 1, 0);
  m_pGauge->m_bVisible = false;
  m_arrDiceMotions[0].m_pOther = &m_arrDiceMotions[1];
  BuildShadowSets(arrShadowGroups, pDiceGround, pDiceBottom);
}

// Gives each chip and each die its own hidden set of shadow items, at the same index as its
// record, so the update methods can choose among them without creating anything.
void BackgammonView::BuildShadowSets(RenderGroup* const (&arrGroups)[5], RenderGroup* pDiceGround,
                                     RenderGroup* pDiceBottom) {
  RenderResource* pShadow = m_resources.GetMesh("Backgammon/Backgammon_Chip_shadow");
  RenderResource* pBear = m_resources.GetMesh("Backgammon/Backgammon_bear_shadow");
  RenderResource* pMask = m_resources.GetMesh("Backgammon/Backgammon_Chip_Mask");
  for (ChipShadowSet& set : m_arrChipShadows) {
    set.pGround = Mesh(arrGroups[0], pShadow, false);
    set.pBottom = Mesh(arrGroups[1], pShadow, false);
    set.pBar = Mesh(arrGroups[3], pShadow, false);
    set.pBearOff = Mesh(arrGroups[4], pBear, false);
    for (RenderMeshItem*& pTop : set.arrTop) pTop = Mesh(arrGroups[2], pMask, false);
  }
  RenderResource* pDiceShadow = m_resources.GetMesh("Backgammon/Backgammon_dice_shadow");
  for (DieShadowSet& set : m_arrDieShadows) {
    set.pGround = Mesh(pDiceGround, pDiceShadow, false);
    set.pBottom = Mesh(pDiceBottom, pDiceShadow, false);
  }
}

// True while the chip is held by the mouse or flown by a running motion. In both cases its resting
// shadow must go, and it must cast none on its neighbours.
bool BackgammonView::IsChipCarried(int i) const {
  if (m_bPressed && m_bDragging && m_nSelectedChip == i) return true;
  for (const ChipMotion& motion : m_arrChipMotions) {
    if (motion.IsRunning() && motion.m_nChip == i) return true;
  }
  return false;
}

// Runs after the motions or the layout have set this frame's positions, and decides each chip's
// shadows afresh from its record.
void BackgammonView::UpdateChipShadows() {
  for (int i = BG_VIEW_CHIPS - 1; i >= 0; --i) {
    const ChipShadowSet& set = m_arrChipShadows[i];
    // A chip may have changed point, layer or state since the last frame, so its whole set is
    // hidden before the fitting items are shown again.
    for (RenderItem* pItem :
         {set.pGround, set.pBottom, set.pBar, set.pBearOff, set.arrTop[0], set.arrTop[1]})
      Hide(pItem);
    if (!set.pGround) continue;
    const BgChipRecord& chip = m_arrChips[i];
    const bool bCarried = IsChipCarried(i);
    if (chip.nPoint == 0) {  // a chip flying into the tray casts no shadow
      if (!bCarried) PlaceBearOffShadows(i);
    } else if (bCarried) {  // under the flying drag chip, wider and fainter the higher
      // In flight the chip's own record already holds the destination, so the height and place
      // must come from the drag chip.
      const BgChipRecord& drag = m_arrDragChips[ChipColour(i) == COLOUR_WHITE ? 0 : 1];
      // At height 60, f is 0.5, the scale 1.19 and the alpha 0.625; from about 98 upward the
      // shadow is gone.
      const float f = std::clamp(drag.position.y / 120.0f, 0.0f, 1.0f);
      const float fScale = 0.75f * f * f + 1.0f;
      Place(set.pBottom, {fScale, 1, fScale}, 0, {drag.position.x, -2, drag.position.z},
            std::clamp(1.0f - 1.5f * f * f, 0.0f, 1.0f));
    } else {
      // Five slots make a layer. Slot 7 is in layer 1, with scale 0.9 and alpha 0.6; slot 14 is in
      // layer 2, with 0.8 and 0.2.
      const int nLayer = chip.nSlot / 5;
      const float fScale = 1.0f - 0.1f * nLayer;
      const bool bBar = chip.nPoint == 25;
      Place(bBar ? set.pBar : set.pGround, {fScale, 1, fScale}, 0,
            {chip.position.x, bBar ? 32.0f : 1.0f, chip.position.z}, 1.0f - 0.4f * nLayer);
      PlaceTopShadows(i);
    }
  }
}

// A chip lying one layer higher and overlapping this one casts its outline on its face.
void BackgammonView::PlaceTopShadows(int i) {
  const BgChipRecord& chip = m_arrChips[i];
  size_t nNext = 0;
  // The search stops at two, the number of top items in a set.
  for (int j = BG_VIEW_CHIPS - 1; j >= 0 && nNext < 2; --j) {
    const BgChipRecord& other = m_arrChips[j];
    if (j == i || other.nPoint != chip.nPoint || IsChipCarried(j)) continue;
    const float dy = other.position.y - chip.position.y;
    // Offsets are fractions of 93, with x negated. A value of 1 or more on either axis means no
    // overlap.
    const float ox = -(other.position.x - chip.position.x) / 93.0f;
    const float oz = (other.position.z - chip.position.z) / 93.0f;
    if (dy <= 0.0f || dy >= 16.8f || std::fabs(ox) >= 1.0f || std::fabs(oz) >= 1.0f) continue;
    RenderMeshItem* pTop = m_arrChipShadows[i].arrTop[nNext++];
    Place(pTop, {1, 1, 1}, 0, {chip.position.x, chip.position.y + 16.1f, chip.position.z}, 1.0f);
    // Place has just turned alpha on, so this has to follow it.
    pTop->m_bUseAlpha = false;
    pTop->m_nTextureTransforms |= RenderItem::TT_STAGE0_FROM_A;
    pTop->m_matA = Matrix4{};
    // The mask stays on this chip and its texture is shifted instead. An x distance of 46.5 gives
    // ox = -0.5 and a shift of -0.435.
    pTop->m_matA.m[8] = ox * (std::fabs(ox) >= 0.5f ? 0.87f : 0.77f);
    pTop->m_matA.m[9] = oz * (std::fabs(oz) >= 0.5f ? 0.87f : 0.77f);
  }
}

// Chips standing in the tray: the first darkens the tray's floor, each casts a long shadow
// that the camera's pitch shortens.
void BackgammonView::PlaceBearOffShadows(int i) {
  const BgChipRecord& chip = m_arrChips[i];
  const ChipShadowSet& set = m_arrChipShadows[i];
  // The floor shadow borrows the set's bar item, which a chip in the tray does not need otherwise.
  if (chip.nSlot == 0)
    Place(set.pBar, {0.97f, 1, 0.6f}, 0, {chip.position.x, 29, chip.position.z}, 0.5f);
  // A level camera gives c = 1, an offset of 18.5 and a length of 1.2; looking straight down gives
  // 0, 17 and 1.
  const float c = std::pow(std::fabs(std::cos(m_input.GetCameraPitch())), 3.0f);
  const float fOffset = 1.5f * c + 17.0f;
  // The shadow falls toward the board's middle from either tray, and the mesh is turned half round
  // to match.
  const float fSign = chip.position.z >= BG_BOARD_CENTRE_Z ? -1.0f : 1.0f;
  Place(set.pBearOff, {1, 1, 0.2f * c + 1.0f}, fSign < 0 ? PI : 0.0f,
        {chip.position.x, 0, chip.position.z + fOffset * fSign}, 0.6f);
}

namespace {

void PlaceDieShadow(RenderItem* pItem, Vec3 position, float fYaw, float fY, float fBase,
                    float fLowest) {
  // Height counts from 25 above the base and is full at 300 more. The fifth root makes the shadow
  // fade quickly at first: with base 0, a die at y = 28 has h = 0.01 and alpha of about 0.59.
  // Higher up, fLowest keeps it from vanishing.
  const float h = std::clamp((position.y - 25.0f - fBase) / 300.0f, 0.0f, 1.0f);
  Place(pItem, {1 + h, 1, 1 + h}, fYaw, {position.x, fY, position.z},
        std::clamp(1.0f - std::pow(1.2f * h, 0.2f), fLowest, 1.0f));
}

}  // namespace

void BackgammonView::UpdateDiceShadows() {
  for (int i = 0; i < 2; ++i) {
    const DieShadowSet& set = m_arrDieShadows[i];
    Hide(set.pGround);
    Hide(set.pBottom);
    const BgDieRecord& die = m_arrDice[i];
    if (!set.pGround || !die.pItem || !die.pItem->m_bVisible) continue;
    const DiceMotion& motion = m_arrDiceMotions[i];
    // A throw writes its pose to the motion and the item but not to the die's record, so a rolling
    // die is read from the motion.
    const Vec3 position = motion.IsRunning() ? motion.m_vCurrent : die.position;
    const float fYaw = motion.IsRunning() ? motion.m_vCurrentAngles.y : die.angles.y;
    PlaceDieShadow(set.pGround, position, fYaw, 1.0f, 0.0f, 0.1f);
    // For x between -118 and 18 a second, higher shadow joins the ground one. Its base of 30
    // measures the die's height from that raised level, and its alpha stays at 0.4 or more.
    if (std::fabs(position.x + 50.0f) < 68.0f)
      PlaceDieShadow(set.pBottom, position, fYaw, 27.0f, 30.0f, 0.4f);
  }
}
