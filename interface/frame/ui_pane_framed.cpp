// Index: the frame builder · background rows and separators · texts and buttons · the
// waiting animation.
#include "interface/frame/ui_pane_framed.h"

#include <algorithm>
#include <cmath>

#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_element_group.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

// A window made elsewhere (with another style) keeps its control and its own id.
bool UIPaneFramed::CreateFrame(int32_t nWindowId, FrameGrid grid, bool bTitled) {
  if (!m_pWndMain) {
    m_pWndMain = UIWindowManager::Instance()->CreateControl(nullptr, true);
    if (!m_pWndMain) return false;
    // Offset and size are left empty because the grow styles take the size from the elements added
    // below: 17 by 20 cells end up as 272 by 320 pixels.
    m_pWndMain->Create(UIS_HCENTER | UIS_VCENTER | UIS_GROW_WIDTH | UIS_GROW_HEIGHT, {}, {});
    m_pWndMain->SetID(nWindowId);
  }
  // The order of creation matters to code that walks the control's elements: four frame runs, then
  // the background rows, then the text container. The interior is two cells smaller each way
  // because the frame takes one cell on every side.
  MakeFrameRuns(grid);
  FillBackground(m_pWndMain, grid.nCols - 2, grid.nRows - 2, m_nFrameTint, bTitled);
  MakeTextContainer(grid, bTitled);
  return true;
}

UIElementGroup* UIPaneFramed::MakeRun(const char* szTexture, int32_t nX, int32_t nY, int32_t nCount,
                                      int32_t nMode, int32_t nTiles, uint32_t nTint,
                                      UIControlBase* pControl) {
  // A run is one element group of nCount cells that share a texture cut into nTiles tiles. A count
  // of 0 still adds a group, only without cells.
  UIElementGroup* pRun = CreateElementGroup(pControl->GetRenderGroup(), "");
  pRun->SetTexture(GetUITexture(szTexture), 0);
  pRun->CreateStates({nX, nY, FRAME_CELL, FRAME_CELL}, nTint, nMode, {}, nCount, nTiles);
  pControl->AddElement(pRun);
  return pRun;
}

void UIPaneFramed::MakeFrameRuns(FrameGrid grid) {
  // For 17 by 20 cells the right column starts at x 256 and the bottom row at y 304. The side runs
  // begin one cell down and are two cells shorter, so the corners belong to the top and bottom
  // runs.
  const int32_t nRight = FRAME_CELL * (grid.nCols - 1), nBottom = FRAME_CELL * (grid.nRows - 1);
  const char* FRAME = "txtr_gui_wnd_frame";
  UIElementGroup* pTop =
      MakeRun(FRAME, 0, 0, grid.nCols, STATES_ACROSS, 8, m_nFrameTint, m_pWndMain);
  UIElementGroup* pBottom =
      MakeRun(FRAME, 0, nBottom, grid.nCols, STATES_ACROSS, 8, m_nFrameTint, m_pWndMain);
  UIElementGroup* pLeft =
      MakeRun(FRAME, 0, FRAME_CELL, grid.nRows - 2, STATES_DOWN, 8, m_nFrameTint, m_pWndMain);
  UIElementGroup* pRightRun =
      MakeRun(FRAME, nRight, FRAME_CELL, grid.nRows - 2, STATES_DOWN, 8, m_nFrameTint, m_pWndMain);
  // The whole run gets the edge tile first and the corners afterwards; the other way round the
  // edge tile would overwrite the corners.
  pTop->SetStateOfChildren(TILE_TOP);
  pTop->SetElementState(0, TILE_TOP_LEFT);
  pTop->SetStateOfLastChild(TILE_TOP_RIGHT);
  pBottom->SetStateOfChildren(TILE_BOTTOM);
  pBottom->SetElementState(0, TILE_BOTTOM_LEFT);
  pBottom->SetStateOfLastChild(TILE_BOTTOM_RIGHT);
  pLeft->SetStateOfChildren(TILE_LEFT);
  pRightRun->SetStateOfChildren(TILE_RIGHT);
}

// The title band covers the first two interior rows, one cell short of each side.
void UIPaneFramed::FillBackground(UIControlBase* pControl, int32_t nCols, int32_t nRows,
                                  uint32_t nTint, bool bTitled) {
  for (int32_t r = 0; r < nRows; ++r) {
    const int32_t nY = FRAME_CELL + FRAME_CELL * r;
    UIElementGroup* pRow =
        MakeRun("txtr_gui_wnd_fillbgr", FRAME_CELL, nY, nCols, STATES_ACROSS, 4, nTint, pControl);
    // Rows start at y 16, 32, 48 and so on, so nY < 48 holds for r 0 and 1. With 12 columns the
    // band takes c 1 to 10.
    for (int32_t c = 0; c < nCols; ++c)
      pRow->SetElementState(
          c, bTitled && nY < 48 && c >= 1 && c < nCols - 1 ? FILL_TITLE : FILL_PLAIN);
    // Rows are appended, so a second fill, even of another control, continues the numbering that
    // SetCellsState uses.
    m_arrBackgroundRows.push_back(pRow);
  }
}

void UIPaneFramed::MakeTextContainer(FrameGrid grid, bool bTitled) {
  m_pItemTextContainer = GetUIElement(m_pWndMain->GetRenderGroup(), "");
  // The title box spans the same columns as the title band: 14 columns give x 32 and width 160. It
  // holds a single line, while an untitled container starts without lines and the window adds its
  // own.
  if (bTitled) {
    m_pItemTextContainer->SetLayout({32, 24, FRAME_CELL * (grid.nCols - 4), 15}, m_nTitleColour, {},
                                    1, 0);
    m_pItemTextContainer->AddString(1, GetUIFont("font_arial_16"), m_nTextColour,
                                    TEXT_CENTER | TEXT_VCENTER, SHADOW_PLAIN);
    m_pItemTextContainer->ArrangeStrings({}, 0);
  } else {
    const int32_t nWidth = FRAME_CELL * (grid.nCols - 2), nHeight = FRAME_CELL * (grid.nRows - 2);
    ScreenRect inside = {FRAME_CELL, FRAME_CELL, nWidth, nHeight};
    // A frame with no interior in one direction uses its full extent there: 20 by 2 cells give y 0
    // and height 32, while x stays 16 and the width 288.
    if (nWidth <= 0) inside.x = 0, inside.nWidth = FRAME_CELL * grid.nCols;
    if (nHeight <= 0) inside.y = 0, inside.nHeight = FRAME_CELL * grid.nRows;
    m_pItemTextContainer->SetLayout(inside, 0, {}, 1, 0);
  }
  m_pItemTextContainer->SetTexture(nullptr);
  m_pWndMain->AddElement(m_pItemTextContainer);
}

void UIPaneFramed::SetCellsState(int32_t nFirstColumn, int32_t nRow) {
  // This check must come before the clamp, whose upper bound would be -1 for an empty list.
  if (m_arrBackgroundRows.empty()) return;
  nRow = std::clamp(nRow, 0, int32_t(m_arrBackgroundRows.size()) - 1);
  UIElementGroup* pRow = m_arrBackgroundRows[size_t(nRow)];
  nFirstColumn = std::max(nFirstColumn, 0);
  // The first column is also the margin on the right: 1 in a row of 15 cells changes cells 1 to
  // 13. Once it reaches half the row or more, nothing changes.
  for (int32_t c = nFirstColumn; c < pRow->GetNumStates() - nFirstColumn; ++c)
    pRow->SetElementState(c, FILL_SEPARATOR);
}

void UIPaneFramed::SetText(const std::string& strText, bool bFirst) {
  if (m_pItemTextContainer) m_pItemTextContainer->SetText(strText, bFirst ? 0 : 1, true);
}

void UIPaneFramed::EnableButton(int32_t nCommandId, bool bDisabled) {
  // Null entries are skipped and only the first match changes; an unknown id does nothing. True
  // turns the button off.
  auto it =
      std::find_if(m_arrButtons.begin(), m_arrButtons.end(),
                   [nCommandId](UIControlButton* p) { return p && p->GetID() == nCommandId; });
  if (it != m_arrButtons.end()) (*it)->SetDisabled(bDisabled);
}

// The time goes through float and the sine through double as the pulse was first made, so
// the alpha follows the same curve.
uint32_t WaitAnimationAlpha(uint32_t nTimeMs) {
  const float fTime = float(nTimeMs);
  // The sine is moved from -1..1 to 0..1. At time 0 the phase is 0.5, which gives 120 + 60 = 180.
  const float fPhase = float(std::fabs((std::sin(double(fTime * 0.003f)) + 1.0) * 0.5));
  return uint32_t(120 - int32_t(-120.0f * fPhase));
}

void UIPaneFramed::UpdateWaitAnimation(uint32_t nTimeMs) {
  if (!m_pWndMain || !m_pWndMain->IsVisible()) {
    m_bRunning = false;
    return;
  }
  m_bRunning = true;
  // Only the alpha byte is replaced: colour 0x91BDD39A with alpha 0xEF becomes 0xEFBDD39A.
  if (m_pItemTextContainer)
    m_pItemTextContainer->SetTextColor(
        (m_nTextColour & 0x00FFFFFF) | (WaitAnimationAlpha(nTimeMs) << 24), -1);
}
