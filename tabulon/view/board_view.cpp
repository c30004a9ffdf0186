// Index: geometry and scene · the frame step and the press machine · marks.
#include "tabulon/view/board_view.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/render_item.h"
#include "engine/trace/trace_log.h"
#include "tabulon/board/board_types.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/view/board_scene.h"
#include "tabulon/view/view_ports.h"

namespace {

// Runs a grid board frame by frame: Update picks the cell under the mouse, feeds it with the
// button state to the press handling, which calls the game, then refreshes the selection mark and
// moves the pieces. CreateGeometry has to succeed before Build, and Update does nothing without a
// geometry. The pending press, m_bPressed with m_pressedCell, links one frame to the next.
constexpr float CHAIN_MARK_SPIN = 0.005f;  // radians per frame

}  // namespace

BoardView::BoardView(BoardViewHost& host, BoardInput& input, RoomResources& resources,
                     RenderGroup* pRoot)
    : m_host(host), m_input(input), m_resources(resources), m_pRoot(pRoot) {}

BoardView::~BoardView() = default;

// On failure a geometry made earlier stays in place.
bool BoardView::CreateGeometry() {
  std::unique_ptr<BoardGeometry> pGeometry = MakeBoardGeometry(m_host.GetGameKind());
  if (!pGeometry) return false;
  m_pGeometry = std::move(pGeometry);
  return true;
}

// Without geometry or board items the mark pointers stay null, which HideMark and PlaceMark
// accept. Without a token set the board and marks exist but no pieces are built.
void BoardView::Build() {
  BoardSceneItems items;
  if (!m_pGeometry || !BuildBoardItems(m_pGeometry->nKind, m_resources, m_pRoot, items)) return;
  m_pTrackerMark = items.pTrackerMark;
  m_pSelectionMark = items.pSelectionMark;
  m_arrSelectionTextures = items.arrSelectionTextures;
  TokenSetDesc desc;
  if (!DescribeTokenSet(m_host.GetGameKind(), desc)) return;
  m_marks.Build(
      {&m_resources, m_pRoot, items.pMarksGroup, m_pGeometry.get(), &m_host, m_host.GetGameKind()},
      desc);
}

void BoardView::GetBoardCenter(float& fX, float& fZ) const {
  fX = m_pGeometry ? m_pGeometry->fCentreX : 0;
  fZ = m_pGeometry ? m_pGeometry->fCentreZ : 0;
}

void BoardView::GetBoardExtent(float& fX, float& fZ) const {
  fX = m_pGeometry ? m_pGeometry->fExtentX : 0;
  fZ = m_pGeometry ? m_pGeometry->fExtentZ : 0;
}

void BoardView::GetCellCenter(int nColumn, int nRow, float& fX, float& fZ) const {
  fX = fZ = 0;
  if (m_pGeometry) m_pGeometry->GetCellCenter(nColumn, nRow, fX, fZ);
}

bool BoardView::PickCell(CellPos& cell) {
  cell = CellPos{};
  float fX, fZ;
  // The order of the tests matters: fX and fZ hold no value until GetPickPoint has succeeded.
  return m_pGeometry && m_input.GetPickPoint(fX, fZ) && m_pGeometry->PickCell(fX, fZ, cell);
}

void BoardView::BeginPress(CellPos cell) {
  m_bPressed = true;
  m_pressedCell = cell;
}

void BoardView::ReleasePress() {
  m_bPressed = false;
  m_pressedCell = CellPos{};
}

// If the button is still down, the next Update over a cell begins a new press there. The selection
// mark also returns with the next update if the game still has a selected cell.
void BoardView::ResetView() {
  ReleasePress();
  HideMark(m_pSelectionMark);
  m_marks.DropMotions();
}

void BoardView::Update(float fSeconds) {
  if (!m_pGeometry) return;
  CellPos cell;
  const bool bHeld = m_input.IsSelectHeld();
  const bool bHit = PickCell(cell);
  if (!(cell == m_tracedCell)) {  // tests from outside find the cells on screen by it
    LUDO_TRACE("cell %d %d", cell.x, cell.y);
    m_tracedCell = cell;
  }
  if (bHit) {
    OnCellUnderMouse(cell, bHeld);
  } else {
    OnNoCellUnderMouse(bHeld);
  }
  // Comes after the press handling, so a cell selected by this frame's click is marked in the same
  // frame.
  UpdateSelectionMark();
  m_marks.Update(fSeconds);
  // Asked after the pieces have moved, so the promotion choice waits for running motions but can
  // follow in the frame in which the last one ends.
  if (!IsBusy()) m_host.UpdatePromotion();
}

// A press stays with the cell it began on: releasing over that cell clicks it, anywhere
// else cancels it.
void BoardView::OnCellUnderMouse(CellPos cell, bool bHeld) {
  // m_bPressed is still that of the frame before, so even on a board that doesn't track, the
  // tracker shows in the first frame of a press and goes in the second.
  if (m_pGeometry->bTrackWhilePressed || !m_bPressed) {
    PlaceMark(m_pTrackerMark, cell);
  } else {
    HideMark(m_pTrackerMark);
  }
  GridGame* pGame = m_host.GetGridGame();
  if (!pGame) return;
  if (bHeld) {
    if (!m_bPressed) {
      BeginPress(cell);
      pGame->OnCellPress(cell.x, cell.y);
    } else if (!(cell == m_pressedCell)) {
      // Sent again in each held frame over another cell, even if the mouse hasn't moved.
      pGame->OnCellDrag(cell.x, cell.y, m_pressedCell.x, m_pressedCell.y);
    }
  } else if (m_bPressed) {
    // Copied first because ReleasePress clears m_pressedCell.
    const CellPos pressed = m_pressedCell;
    ReleasePress();
    if (cell == pressed) {
      pGame->OnCellClick(pressed.x, pressed.y);
    } else {
      pGame->CancelCellPress();
    }
  }
}

// A press that began beside the board turns the camera; one that began on a cell waits.
void BoardView::OnNoCellUnderMouse(bool bHeld) {
  if (bHeld) {
    // The game's press is cancelled but the view's is kept, so coming back to the pressed cell and
    // releasing there still clicks it.
    if (GridGame* pGame = m_host.GetGridGame()) pGame->CancelCellPress();
    m_input.SetMouseLook(!m_bPressed);
  } else {
    ReleasePress();
  }
  HideMark(m_pTrackerMark);
}

void BoardView::HideMark(RenderMeshItem* pMark) {
  if (pMark) pMark->m_bVisible = false;
}

void BoardView::PlaceMark(RenderMeshItem* pMark, CellPos cell) {
  if (!pMark) return;
  float fX, fZ;
  GetCellCenter(cell.x, cell.y, fX, fZ);
  // Elements 12 and 14 are the x and z of the position; chess cell (3, 5) gives 700 and 1100. The
  // rotation part is left alone, which lets the spin add up over frames.
  pMark->m_matWorld.m[12] = fX;
  pMark->m_matWorld.m[14] = fZ;
  pMark->m_bVisible = true;
}

// A piece that must go on jumping has its mark spinning (once per frame) and, in halma,
// a mark of its own.
void BoardView::UpdateSelectionMark() {
  GridGame* pGame = m_host.GetGridGame();
  const BoardCell* pCell = pGame ? pGame->GetBoard().GetSelection() : nullptr;
  if (!pCell || !m_pSelectionMark) return HideMark(m_pSelectionMark);
  // Set anew on each call, so the texture of a jump chain goes away once the cell loses
  // CELL_CHAIN.
  if (!m_arrSelectionTextures.empty()) m_pSelectionMark->SetTexture(m_arrSelectionTextures[0], 0);
  PlaceMark(m_pSelectionMark, {pCell->nX, pCell->nY});
  if (!pCell->HasState(CELL_CHAIN)) return;
  Mat4 world;
  std::copy(std::begin(m_pSelectionMark->m_matWorld.m), std::end(m_pSelectionMark->m_matWorld.m),
            world.m);
  // The rotation stands on the left, so it applies before the move to the cell: the mark turns
  // about its own centre and keeps its place. Two calls turn it by 0.010 radians.
  CopyMatrix(MatrixMultiply(MatrixRotationYawPitchRoll(CHAIN_MARK_SPIN, 0, 0), world),
             m_pSelectionMark->m_matWorld.m);
  if (m_arrSelectionTextures.size() > 1) m_pSelectionMark->SetTexture(m_arrSelectionTextures[1], 0);
}
