// Index: the idle frame's interaction · the press machine · picking · clicks and drops ·
// the target marks.
#include <cfloat>
#include <cmath>

#include "engine/scene/render_item.h"
#include "engine/trace/trace_log.h"
#include "interface/ui/ui_element.h"
#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/view/backgammon_view.h"
#include "tabulon/view/view_ports.h"

namespace {

constexpr uint32_t LONG_PRESS_MS = 3000;  // a click held this long moves nothing
// Squared distance on the press plane, so a press becomes a drag once the mouse has moved more
// than 4 units: (3, 3) gives 18 and drags, (4, 0) gives exactly 16 and is still a click.
constexpr float DRAG_START_SQUARED = 16.0f;
constexpr float PRESS_PLANE_Y = 16.0f;
// The press plane raised by the lift of a dragged chip: 16 + 80 = 96. Change the three values
// together.
constexpr float DRAG_PLANE_Y = 96.0f;
constexpr float DRAG_LIFT_Y = 80.0f;
constexpr float MARKER_Y = 35.1f;
constexpr int GAUGE_OFFSET_X = 18, GAUGE_OFFSET_Y = 33;

}  // namespace

// The opening roll takes a frame of its own, so input is not read until a later one. HandleInput
// must run before the markers, which follow the selection it leaves; after a drop that is -1 and
// no target is marked.
void BackgammonView::UpdateInteraction() {
  BackgammonGame* pGame = m_host.GetBackgammon();
  if (!pGame || m_host.IsFlyInPlaying()) return;
  if (pGame->GetState() == BG_STATE_OPENING) {
    pGame->OpeningRoll();
    return;
  }
  if (TakesInput()) {
    HandleInput();
    ShowTargetMarkers();
  }
}

// The state test relies on the numeric order of the states: a new state valued below
// BG_STATE_PLAYING would accept clicks too.
bool BackgammonView::TakesInput() const {
  const BackgammonGame* pGame = m_host.GetBackgammon();
  return pGame && !m_host.IsFlyInPlaying() && pGame->GetState() <= BG_STATE_PLAYING &&
         IsMoverLocal();
}

void BackgammonView::HandleInput() {
  // Either button can press a chip or die; select wins when both are held.
  const int nButton = m_input.IsSelectHeld() ? 1 : m_input.IsSecondHeld() ? 2 : 0;
  if (nButton == 0) {
    m_bHitInPress = false;
    m_input.SetMouseLook(false);  // a press on empty space turned the camera until now
  }
  Vec3 origin, direction;
  if (!m_input.GetPickRay(origin, direction)) {
    // Losing the ray cancels a press without a move, since DropChip is not called.
    ResetPress();
    return;
  }
  int nChip = -1, nDie = -1;
  bool bHit = false;
  PickObject(nChip, nDie, bHit);
  if (nChip != m_nTracedChip || nDie != m_nTracedDie) {
    m_nTracedChip = nChip;
    m_nTracedDie = nDie;
    LUDO_TRACE("bg pick %d %d", nChip, nDie);
  }
  if (!m_bPressed) {
    if (nButton == 0) {
      m_nSelectedChip = nChip;
      m_nSelectedDie = nDie;
    } else if (nChip < 0 && nDie < 0) {
      // Latched until the buttons are up: a press that met a chip or die that cannot be used does
      // not start turning the camera when the mouse slides off it.
      m_bHitInPress = m_bHitInPress || bHit;
      if (!m_bHitInPress) m_input.SetMouseLook(true);
    } else {
      m_bPressed = true;
      m_nPressTime = m_input.GetTickCount();
      m_input.IntersectPickRay(PRESS_PLANE_Y, m_fPressX, m_fPressZ);
      m_nHoldTime = 0;
      m_nSelectedChip = nChip;
      m_nSelectedDie = nDie;
      m_nPressButton = nButton;
      m_bHitInPress = false;
    }
  } else if (nButton == 0) {
    // A die must be let go over itself to count, so sliding off cancels the throw. Both calls read
    // the press state and have to come before ResetPress.
    if (m_nSelectedChip < 0 && m_nSelectedDie >= 0 && nDie == m_nSelectedDie) ClickDie();
    if (m_nSelectedChip >= 0) DropChip();
    ResetPress();
    return;
  } else if (m_nSelectedChip >= 0 && !m_bDragging) {
    float fX = 0, fZ = 0;
    m_input.IntersectPickRay(PRESS_PLANE_Y, fX, fZ);
    const float dx = fX - m_fPressX, dz = fZ - m_fPressZ;
    // Stays set until ResetPress, so bringing the chip back to where it was picked up is still a
    // drag and not a click.
    if (dx * dx + dz * dz > DRAG_START_SQUARED) m_bDragging = true;
  }
  ShowSelection(nDie);
}

// The chip under the mouse shows in its highlighted look (lifted while dragged); the die
// under it lights up, and while it is held the gauge shows the power of the throw.
void BackgammonView::ShowSelection(int nDieUnderCursor) {
  if (m_nSelectedChip >= 0) {
    BgChipRecord& chip = m_arrChips[m_nSelectedChip];
    // One highlighted chip per colour stands in for the hidden one. The chip's own record keeps
    // its place, so an abandoned drag has nothing to undo.
    BgChipRecord& drag = m_arrDragChips[ChipColour(m_nSelectedChip) == COLOUR_WHITE ? 0 : 1];
    drag.position = chip.position;
    drag.fYaw = chip.fYaw;
    drag.nPoint = chip.nPoint;
    if (chip.pItem) chip.pItem->m_bVisible = false;
    if (drag.pItem) drag.pItem->m_bVisible = true;
    if (m_bDragging) {
      float fX = 0, fZ = 0;
      m_input.IntersectPickRay(DRAG_PLANE_Y, fX, fZ);
      // Moving by the offset from the press keeps the chip from jumping to the cursor: chip at x
      // 100, pressed at 110, cursor at 150 gives 140.
      drag.position = {chip.position.x + fX - m_fPressX, DRAG_LIFT_Y,
                       chip.position.z + fZ - m_fPressZ};
      drag.nPoint = -1;  // lying flat while it flies over the tray
    }
    drag.UpdateItem();
  }
  if (m_nSelectedDie < 0 || (m_bPressed && nDieUnderCursor != m_nSelectedDie)) return;
  BgDieRecord& die = m_arrDice[m_nSelectedDie];
  if (die.pItem) die.pItem->SetTechnique("RenderBgmDiceHilite", 2);
  if (!m_bPressed || die.nState != DIE_WAITING) return;
  // The unsigned difference stays right when the tick counter wraps. While the cursor is off the
  // die the value stands still, and on return it again counts from the press.
  m_nHoldTime = m_input.GetTickCount() - m_nPressTime;
  if (!m_pGauge) return;
  float fX = 0, fY = 0;
  m_input.GetCursorPoint(fX, fY);
  m_pGauge->m_bVisible = true;
  m_pGauge->MoveTo(static_cast<int32_t>(fX) + GAUGE_OFFSET_X,
                   static_cast<int32_t>(fY) + GAUGE_OFFSET_Y);
  // The height is negative and runs from -10 at no power; power 0.435 gives 13.05 + 10, cut to
  // -23.
  m_pGauge->SetHeight(-static_cast<int32_t>(30.0f * GetThrowPower(m_nHoldTime) + 10.0f));
}

// The nearest hit is found first and the rules are applied after it, so an unusable chip still
// covers what lies behind it. On white's turn a red chip under the mouse gives bHit true, nChip -1
// and a false return.
bool BackgammonView::PickObject(int& nChip, int& nDie, bool& bHit) {
  nChip = nDie = -1;
  bHit = false;
  Vec3 origin, direction;
  if (!m_input.GetPickRay(origin, direction)) return false;
  float fBest = FLT_MAX;
  for (int i = BG_VIEW_CHIPS - 1; i >= 0; --i) {
    const float t = RayHitsChip(origin, direction, m_arrChips[i].position);
    if (t > 0.0f && t < fBest) {
      fBest = t;
      nChip = i;
    }
  }
  for (int i = 0; i < 2; ++i) {
    const BgDieRecord& die = m_arrDice[i];
    if (die.nState == DIE_NOT_PLACED) continue;
    const float t = RayHitsDie(origin, direction, die.position, die.angles.y);
    if (t > 0.0f && t < fBest) {
      fBest = t;
      nDie = i;
      // A nearer die replaces the chip, so at most one of the two indices is set.
      nChip = -1;
    }
  }
  bHit = nChip >= 0 || nDie >= 0;
  const BackgammonGame* pGame = m_host.GetBackgammon();
  if (!pGame) {
    nChip = nDie = -1;
    return false;
  }
  const int nMoverColour = m_host.GetSideColour(m_host.GetActiveSide());
  if (nChip >= 0 && (ChipColour(nChip) != nMoverColour ||
                     !pGame->PointHasMove(m_arrChips[nChip].nPoint, nMoverColour)))
    nChip = -1;
  // Dice answer when there is something to throw or the turn can be closed, not while moves are
  // still open.
  if (nDie >= 0 && !(pGame->IsDiceEmpty() || pGame->AreDiceUsed() || pGame->IsTurnDone()))
    nDie = -1;
  return nChip >= 0 || nDie >= 0;
}

// Nothing flies yet: UpdateDice starts the throw once a waiting die has a value.
void BackgammonView::ClickDie() {
  if (BackgammonGame* pGame = m_host.GetBackgammon()) pGame->OnDiceClick();
}

// A click sends the chip to the game's default target, a drag to the point it was dropped
// on, or, off both targets, to the target it was meant for.
void BackgammonView::DropChip() {
  BackgammonGame* pGame = m_host.GetBackgammon();
  if (!pGame) return;
  const int nColour = ChipColour(m_nSelectedChip);
  const BgChipRecord& chip = m_arrChips[m_nSelectedChip];
  const BgChipRecord& drag = m_arrDragChips[nColour == COLOUR_WHITE ? 0 : 1];
  const int nFrom = chip.nPoint;
  int nTo = -1;
  Vec3 start = chip.position;
  if (!m_bDragging) {
    // Exactly 3000 ms already counts as long. Drags have no time limit.
    if (m_input.GetTickCount() - m_nPressTime >= LONG_PRESS_MS) return;
    nTo = pGame->DefaultTarget(nFrom, nColour);
  } else {
    start = drag.position;
    nTo = PointAt(drag.position.x, drag.position.z);
    const BgTargets targets = pGame->Targets(nFrom, nColour);
    // A drop on no point (-1) must not count as matching a die that has no target (-1).
    const bool bOnTarget = nTo >= 0 && (nTo == targets.arrTo[0] || nTo == targets.arrTo[1]);
    // Without any target the dropped point stands, and MoveChecker decides on it.
    if (targets.Any() && !bOnTarget)
      nTo = m_layout.ChooseTarget(targets.arrTo[0], targets.arrTo[1], nFrom,
                                  static_cast<int>(drag.position.x),
                                  static_cast<int>(drag.position.z), nColour);
  }
  if (nFrom < 0 || nTo < 0 || !pGame->MoveChecker(nFrom, nTo, nColour)) return;
  // Read before ClearLastMove below. The hit chip's flight to the bar is started only if the
  // mover's own flight began.
  const bool bHit = pGame->GetLastMove().bHit != 0;
  const bool bFlies = StartChipMotion(nFrom, nTo, nColour, m_nSelectedChip, &start);
  if (bFlies && bHit) StartChipMotion(nTo, BG_BAR, OtherColour(nColour), -1, nullptr);
  pGame->ClearLastMove();
  // Without a flight nothing would close the move: close it now.
  if (!bFlies) pGame->EndTurn(0);
}

void BackgammonView::ShowTargetMarkers() {
  const BackgammonGame* pGame = m_host.GetBackgammon();
  if (!pGame || m_nSelectedChip < 0) return;
  const int nColour = ChipColour(m_nSelectedChip);
  const int nPoint = m_arrChips[m_nSelectedChip].nPoint;
  if (nColour != m_host.GetSideColour(m_host.GetActiveSide()) || nPoint <= 0) return;
  const BgTargets targets = pGame->Targets(nPoint, nColour);
  for (int i = 0; i < 2; ++i) {
    // -1 means no target for that die, while 0 is the tray and gets a mark.
    if (targets.arrTo[i] >= 0) PlaceMarker(m_arrMarkers[i], targets.arrTo[i], nColour);
  }
}

// Just beyond the board's edge at the target's column; the tray's mark at its own half.
void BackgammonView::PlaceMarker(RenderMeshItem* pMarker, int nTarget, int nColour) {
  if (!pMarker) return;
  const float fFar = BG_ROWS * BG_CELL + 36.0f, fNear = -36.0f;
  float fX = -50.0f, fZ = 0.0f;
  if (nTarget == 0) {
    fZ = nColour == m_layout.GetOwnColour() ? fFar : fNear;
  } else {
    int nX = 0, nZ = 0;
    // Only the column's x is used; the edge is chosen by point number. Target 8 gives x 850 and
    // the far edge, z 1136.
    m_layout.GetSlotBase(nTarget, 0, nColour, nX, nZ);
    fX = static_cast<float>(nX);
    fZ = nTarget < 13 ? fFar : fNear;
  }
  pMarker->SetPosition(fX, MARKER_Y, fZ, true);
  pMarker->m_bVisible = true;
}

// m_nHoldTime is left alone on purpose: UpdateDice needs it for the throw's power after the
// release and clears it itself.
void BackgammonView::ResetPress() {
  m_nSelectedChip = -1;
  m_nSelectedDie = -1;
  m_bPressed = false;
  m_bDragging = false;
  m_nPressButton = 0;
  m_nPressTime = 0;
  m_fPressX = m_fPressZ = 0;
  m_bHitInPress = false;
}
