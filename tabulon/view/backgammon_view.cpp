// Index: construction and the board's place · the frame step · motions and their end ·
// chip layout and chip flights · busy.
#include "tabulon/view/backgammon_view.h"

#include "engine/scene/render_item.h"
#include "interface/ui/ui_element.h"
#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/view/view_ports.h"

namespace {

constexpr float BOARD_EXTENT_X = 2000.0f;
constexpr float BOARD_EXTENT_Z = 1900.0f;

void Hide(RenderItem* pItem) {
  if (pItem) pItem->m_bVisible = false;
}

}  // namespace

BackgammonView::BackgammonView(BackgammonViewHost& host, BackgammonInput& input,
                               RoomResources& resources, RenderGroup* pRoot)
    : m_host(host), m_input(input), m_resources(resources), m_pRoot(pRoot) {
  m_arrMotions = {&m_arrChipMotions[0], &m_arrChipMotions[1], &m_arrDiceMotions[0],
                  &m_arrDiceMotions[1]};
  for (int i = 0; i < 2; ++i) {
    m_arrDiceMotions[i].m_pDie = &m_arrDice[i];
    m_arrDiceMotions[i].m_pOther = &m_arrDiceMotions[1 - i];
  }
}

BackgammonView::~BackgammonView() = default;

void BackgammonView::Build() {
  m_layout.SetOwnColour(m_host.GetSideColour(0));
  m_layout.Build([this] { return m_host.DrawLookRandom(); });
  BuildScene();
}

void BackgammonView::GetBoardCenter(float& fX, float& fZ) const {
  fX = static_cast<float>(BG_COLUMNS * BG_CELL / 2);
  fZ = static_cast<float>(BG_ROWS * BG_CELL / 2);
}

void BackgammonView::GetBoardExtent(float& fX, float& fZ) const {
  fX = BOARD_EXTENT_X;
  fZ = BOARD_EXTENT_Z;
}

// A new game: motions dropped, the next idle frame lays the chips out afresh.
void BackgammonView::ResetView() {
  for (TimedMotion* pMotion : m_arrMotions) pMotion->m_bRunning = false;
  for (ChipMotion& motion : m_arrChipMotions) motion.m_nChip = -1;
  for (BgDieRecord& die : m_arrDice) die.nState = DIE_NOT_PLACED;
  m_bResyncPending = false;
  m_fPause = 0;
  ResetPress();
}

void BackgammonView::Update(float fSeconds) {
  if (m_fPause > 0) {
    m_fPause -= fSeconds;
    if (m_input.IsAnyButtonDown()) m_input.SetMouseLook(true);
    return;
  }
  for (BgChipRecord& drag : m_arrDragChips) Hide(drag.pItem);
  Hide(m_pGauge);
  for (RenderMeshItem* pMarker : m_arrMarkers) Hide(pMarker);
  if (IsAnyMotionRunning()) {
    StepMotions(fSeconds);
    if (!IsAnyMotionRunning()) OnMotionsFinished();
  } else {
    SyncChips();
    for (const BgChipRecord& chip : m_arrChips) chip.UpdateItem();
    UpdateDice();
    UpdateInteraction();
  }
  UpdateChipShadows();
  UpdateDiceShadows();
}

bool BackgammonView::IsAnyMotionRunning() const {
  for (const TimedMotion* pMotion : m_arrMotions) {
    if (pMotion->IsRunning()) return true;
  }
  return false;
}

void BackgammonView::StepMotions(float fSeconds) {
  for (TimedMotion* pMotion : m_arrMotions) {
    if (pMotion->IsRunning()) pMotion->Update(fSeconds);
  }
  for (ChipMotion& motion : m_arrChipMotions) {
    if (motion.IsRunning() || motion.m_nChip < 0) continue;
    if (RenderMeshItem* pItem = m_arrChips[motion.m_nChip].pItem) pItem->m_bVisible = true;
    Hide(motion.m_pRecord ? motion.m_pRecord->pItem : nullptr);
    motion.m_nChip = -1;
  }
}

// The opening's throw starts play; a local move closes its turn; a received move, once
// shown, gives way to the position its record carries.
void BackgammonView::OnMotionsFinished() {
  BackgammonGame* pGame = m_host.GetBackgammon();
  if (!pGame) return;
  if (pGame->GetState() == BG_STATE_OPENING_ROLLED) {
    pGame->StartPlay();
  } else if (IsMoverLocal()) {
    pGame->EndTurn(0);
  } else if (m_bResyncPending) {
    m_bResyncPending = false;
    m_host.ResyncFromRecord();
  }
}

bool BackgammonView::IsMoverLocal() const { return m_host.IsSideLocal(m_host.GetActiveSide()); }

namespace {

bool IsValidMove(const BgMove& move) {
  return move.nFrom >= 1 && move.nFrom <= 25 && move.nTo >= 0 && move.nTo <= 24;
}

}  // namespace

// A received move the game has carried out is flown first; otherwise the chips follow the
// game's points. A move made here has been flown by its drop already.
void BackgammonView::SyncChips() {
  BackgammonGame* pGame = m_host.GetBackgammon();
  if (!pGame) return;
  const BgMove move = pGame->GetLastMove();
  if (pGame->GetState() < BG_STATE_OPENING_ROLLED && IsValidMove(move) && !IsMoverLocal()) {
    const int nColour = m_host.GetSideColour(m_host.GetActiveSide());
    bool bStarted = StartChipMotion(move.nFrom, move.nTo, nColour, -1, nullptr);
    if (bStarted && move.bHit) StartChipMotion(move.nTo, BG_BAR, OtherColour(nColour), -1, nullptr);
    pGame->ClearLastMove();
    // A move that cannot be shown must not hold the commands back: load the record now.
    if (!bStarted) {
      m_host.ResyncFromRecord();
      return;
    }
    m_bResyncPending = true;
    return;
  }
  LayOutChips(*pGame);
}

void BackgammonView::LayOutChips(const BackgammonGame& game) {
  int arrNext[2] = {0, 15};  // next free chip of colour 2, of colour 1
  for (int nPoint = 0; nPoint < NUM_BG_POINTS; ++nPoint) {
    const BgPoint* pPoint = game.GetPoint(nPoint);
    for (int nColour : {COLOUR_WHITE, COLOUR_BLACK}) {
      int& nNext = arrNext[nColour == COLOUR_WHITE ? 0 : 1];
      const int nLast = nColour == COLOUR_WHITE ? 15 : BG_VIEW_CHIPS;
      for (int s = 0; s < pPoint->Count(nColour) && nNext < nLast; ++s) {
        BgChipRecord& chip = m_arrChips[nNext++];
        chip.position = m_layout.GetCheckerPosition(nPoint, s, nColour);
        chip.nPoint = nPoint;
        chip.nSlot = s;
        chip.fYaw = m_layout.GetChipYaw(15 * nPoint + s);
        if (chip.pItem) chip.pItem->m_bVisible = true;
      }
    }
  }
}

// The game has already moved the checker: the chip flies from where it stood to the top of
// the destination's stack in its colour's drag chip, its own item hidden meanwhile.
bool BackgammonView::StartChipMotion(int nFrom, int nTo, int nColour, int nChip,
                                     const Vec3* pStart) {
  ChipMotion* pMotion = nullptr;
  for (ChipMotion& motion : m_arrChipMotions) {
    if (!motion.IsRunning()) {
      pMotion = &motion;
      break;
    }
  }
  if (!pMotion) return false;
  if (nChip < 0) {
    const int nFirst = nColour == COLOUR_WHITE ? 0 : 15;
    for (int i = nFirst + 14; i >= nFirst; --i) {
      if (m_arrChips[i].nPoint == nFrom) {
        nChip = i;
        break;
      }
    }
  }
  BackgammonGame* pGame = m_host.GetBackgammon();
  if (nChip < 0 || !pGame || !pGame->GetPoint(nTo)) return false;
  const int nCount = pGame->GetPoint(nTo)->Count(nColour);
  if (nCount <= 0) return false;
  BgChipRecord& chip = m_arrChips[nChip];
  BgChipRecord& drag = m_arrDragChips[ChipColour(nChip) == COLOUR_WHITE ? 0 : 1];
  pMotion->m_vStart = pStart ? *pStart : chip.position;
  pMotion->m_vEnd = m_layout.GetCheckerPosition(nTo, nCount - 1, nColour);
  pMotion->m_vStartAngles = {0.0f, chip.fYaw, 0.0f};
  pMotion->m_vEndAngles = {0.0f, m_layout.GetChipYaw(15 * nTo - 1 + nCount), 0.0f};
  drag.position = pMotion->m_vStart;
  drag.fYaw = chip.fYaw;
  drag.nPoint = nTo;
  if (drag.pItem) drag.pItem->m_bVisible = true;
  if (chip.pItem) chip.pItem->m_bVisible = false;
  pMotion->m_fDuration = ChipFlightSeconds(Length(pMotion->m_vEnd - pMotion->m_vStart));
  pMotion->m_fElapsed = 0;
  pMotion->m_bRunning = true;
  pMotion->m_nChip = nChip;
  pMotion->m_pRecord = &drag;
  chip.position = pMotion->m_vEnd;
  chip.fYaw = pMotion->m_vEndAngles.y;
  chip.nPoint = nTo;
  chip.nSlot = nCount - 1;
  return true;
}

// A received move or the opening holds the commands back until it has been shown.
bool BackgammonView::IsBusy() const {
  if (IsAnyMotionRunning() || m_fPause > 0) return true;
  if (IsMoverLocal()) return false;
  const BackgammonGame* pGame = m_host.GetBackgammon();
  if (m_host.IsFlyInPlaying()) return true;
  return pGame && (pGame->GetState() > BG_STATE_PLAYING || IsValidMove(pGame->GetLastMove()));
}
