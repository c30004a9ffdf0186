// The waiting notices and the round-finished window: each makes its own main control
// (anchored near the screen's bottom or centre) before the frame.
// Index: the waiting notices · the round-finished window and its cup · the cup's shadow.
#include <algorithm>
#include <iterator>

#include "engine/base/ui_ids.h"
#include "engine/scene/draw_layer.h"
#include "engine/scene/item_getters.h"
#include "engine/scene/render_item.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"
#include "tabulon/ui/game_windows.h"
#include "tabulon/ui/ui_ports.h"

namespace {

// Builds the windows that ask a player to wait and animates the cup of the round-finished one. A
// waiting notice finds its row in WAITING by id, makes its main control and frame from it, and
// sets its text by one of two routes, depending on whether it is titled. The round-finished window
// follows the same steps with fixed values and adds two mesh items, the cup and its shadow. Both
// kinds end Create hidden; from then on the round-finished window's Update derives the items'
// visibility and matrices from its main control and one yaw angle.
struct WaitingSpec {
  int32_t nId;
  uint32_t nStyle;
  UIPoint offset;
  FrameGrid grid;
  bool bTitled;
  const char* szText;
};

// FindWaiting returns the first row with a matching id, so an id may appear only once. bTitled
// goes to CreateFrame and also picks how the text is set, so the two stay in step.
const WaitingSpec WAITING[] = {
    {WND_DOUBLE_SENT,
     0x1123,
     {0, 10},
     {27, 4},
     true,
     "The Double is offered. Waiting for opponent to reply..."},
    {WND_DRAW_SENT,
     0x1123,
     {0, 10},
     {27, 4},
     true,
     "The draw offer was send. Waiting for opponent to reply..."},
    {WND_NET_RESTORE,
     0x1123,
     {0, 83},
     {27, 2},
     false,
     "Restoring network connection. Please wait a few seconds..."},
    {WND_WAIT_NEXT_GAME,
     0x1133,
     {0, 0},
     {27, 2},
     false,
     "Waiting for opponent to play the next game..."},
};

const WaitingSpec* FindWaiting(int32_t nId) {
  for (const WaitingSpec& spec : WAITING)
    if (spec.nId == nId) return &spec;
  return nullptr;
}

// On failure m_pWndMain is left null, which GuiWindowRoundFinished::Update allows for.
bool MakeOwnMain(UIPaneFramed& window, int32_t nId, uint32_t nStyle, UIPoint offset) {
  window.m_pWndMain = UIWindowManager::Instance()->CreateControl(nullptr, true);
  if (!window.m_pWndMain) return false;
  window.m_pWndMain->Create(nStyle, offset, {});
  window.m_pWndMain->SetID(nId);
  return true;
}

void MakeOneLine(UIPaneFramed& window, uint32_t nFormat, int32_t nShadow, const char* szText) {
  UIElement* pText = window.m_pItemTextContainer;
  // Without a text container the window stays without text, but its Create still succeeds.
  if (!pText) return;
  pText->AddString(1, GetUIFont("font_arial_16"), window.m_nTextColour, nFormat, nShadow);
  pText->ArrangeStrings({}, 0);
  pText->SetText(szText, 0);
}

}  // namespace

// An id outside the table also ends in the last branch; it is Create that refuses it.
GuiWindowWaiting::GuiWindowWaiting(int32_t nId) : m_nId(nId) {
  if (nId == WND_NET_RESTORE) {
    m_nFrameTint = 0xE6FFC8C8;
    m_nTextColour = 0x91FFBD9A;
  } else if (nId == WND_WAIT_NEXT_GAME) {
    m_nFrameTint = 0xE6C8FFC8;
    m_nTextColour = 0x91C8FFC8;
  } else {
    m_nTitleColour = 0x32003700;
  }
}

bool GuiWindowWaiting::Create() {
  const WaitingSpec* pSpec = FindWaiting(m_nId);
  // The || stops at an unknown id, so pSpec is not dereferenced when null and no control is made.
  if (!pSpec || !MakeOwnMain(*this, m_nId, pSpec->nStyle, pSpec->offset)) return false;
  if (!CreateFrame(m_nId, pSpec->grid, pSpec->bTitled)) return false;
  if (pSpec->bTitled)
    SetText(pSpec->szText, true);
  else
    MakeOneLine(*this, TEXT_CENTER | TEXT_VCENTER, SHADOW_PLAIN, pSpec->szText);
  m_pWndMain->SetVisible(false);
  return true;
}

GuiWindowRoundFinished::GuiWindowRoundFinished(const WindowContext& context) : m_context(context) {
  m_nFrameTint = 0xE6C8FFC8;
  m_nTextColour = 0x91C8FFC8;
}

bool GuiWindowRoundFinished::Create() {
  if (!MakeOwnMain(*this, WND_ROUND_FINISHED, 0x1133, {0, -20})) return false;
  if (!CreateFrame(WND_ROUND_FINISHED, {15, 10}, false)) return false;
  // This is one string with a line break in it, so both lines share a colour and format.
  MakeOneLine(*this, TEXT_CENTER | 0x8, SHADOW_PLAIN, "Round finished.\r\nWaiting for results...");
  // The texture is only cached: the cup's own techniques bind what they need.
  RenderResource* pMesh = m_context.platform.GetMesh("Cup");
  m_context.platform.LoadTexture("txtr_metal_gold");
  // Cup and shadow draw the same mesh and differ in technique and, later, in world matrix. Either
  // may be null; Update checks both.
  m_pItemCup = MakeCupItem(pMesh, "RenderTournCup");
  m_pItemShadow = MakeCupItem(pMesh, "RenderTournCupShadow");
  m_pWndMain->SetVisible(false);
  return true;
}

RenderMeshItem* GuiWindowRoundFinished::MakeCupItem(RenderResource* pMesh,
                                                    const char* szTechnique) {
  RenderMeshItem* pItem = GetMeshItem(RenderRoot::Instance(), "");
  if (!pItem) return nullptr;
  pItem->m_pMesh = pMesh;
  pItem->m_nSubsets = 28;
  pItem->m_bSetVertexFormat = true;
  pItem->SetTechnique(szTechnique, 2);
  // Only Update writes the world matrix, so the item stays hidden until an Update finds the window
  // visible.
  pItem->m_bVisible = false;
  return pItem;
}

void GuiWindowRoundFinished::Update() {
  UpdateWaitAnimation();
  const bool bVisible = m_pWndMain && m_pWndMain->IsVisible();
  if (m_pItemShadow) m_pItemShadow->m_bVisible = bVisible;
  if (!m_pItemCup) return;
  m_pItemCup->m_bVisible = bVisible;
  // Leaving before the yaw is advanced is what stops the turning while the window is hidden.
  if (!bVisible) return;
  m_fYaw += m_context.platform.GetFrameStep();
  const Mat4 turn = MatrixRotationYawPitchRoll(m_fYaw, 0, 0);
  // Turning first and moving second spins the cup about its own axis; the other order would swing
  // it around the origin.
  const Mat4 cup = MatrixMultiply(turn, MatrixTranslation(0, 1200, 0));
  // The shadow uses the same turn, so it rotates with the cup, but its own offset. The mesh origin
  // goes to (-50, -1500, 0), which the projection puts at about (-2.9, 1200, -857).
  const Mat4 shadow =
      MatrixMultiply(MatrixMultiply(turn, MatrixTranslation(-50, -1500, 0)), CupShadowMatrix());
  std::copy(std::begin(cup.m), std::end(cup.m), m_pItemCup->m_matWorld.m);
  if (m_pItemShadow)
    std::copy(std::begin(shadow.m), std::end(shadow.m), m_pItemShadow->m_matWorld.m);
}

// M = (P . L) I - P L, rows by the plane's components, columns by the light's.
Mat4 CupShadowMatrix() {
  // The plane is y = 1200, the height at which Update places the cup; the two have to change
  // together.
  const float arrPlane[4] = {0, 1, 0, -1200};
  // The fourth component is not zero, so this is a light at a finite place, (500, 30000, -10000)
  // after division, and not a direction.
  const float arrLight[4] = {50, 3000, -1000, 0.1f};
  float fDot = 0;
  for (int i = 0; i < 4; ++i) fDot += arrPlane[i] * arrLight[i];
  Mat4 m;
  // A row vector v becomes fDot * v - (v . P) L, with fDot = 3000 - 120 = 2880. For (0, 1500, 0),
  // v . P is 300, so y is 4320000 - 900000 = 3420000 and w is 2880 - 30 = 2850, and y / w = 1200.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m.m[r * 4 + c] = (r == c ? fDot : 0) - arrPlane[r] * arrLight[c];
  return m;
}
