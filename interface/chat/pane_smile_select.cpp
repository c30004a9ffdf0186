/*
 * Builds a grid of smiley cells from the table and turns mouse positions into cell indices. Create
 * fills m_arrCells in table order, so one index serves the hit test, the highlight and the table
 * lookup. Moving the mouse lights one cell; pressing it posts the chosen smiley's marked line, if
 * there is one, then hides the selector and has the host update the chat pane.
 */
#include "interface/chat/pane_smile_select.h"

#include "engine/base/ui_ids.h"
#include "interface/chat/smiley_table.h"
#include "interface/panes/pane_host.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

constexpr uint32_t CAPTION_COLOUR = 0xFF969696, CODE_COLOUR = 0xFF9B8F58;
constexpr uint32_t LIT_COLOUR = 0xFFFFFFFF, UNLIT_COLOUR = 0x00000000;

}  // namespace

void PaneSmileSelect::Create() {
  const SmileyTable& table = SmileyTable::Instance();
  RenderResource* pFace = GetUITexture(table.GetFaceTexture());
  RenderResource* pLight = GetUITexture("txtr_gui_smile_select");
  RenderResource* pFont = GetUIFont("font_arial_11");
  m_pWnd = CreatePaneWindow(this);
  if (!m_pWnd) return;
  m_pWnd->Create(UIS_LEFT | UIS_BOTTOM | UIS_GROW_WIDTH | UIS_GROW_HEIGHT, {22, 22}, {});
  for (int32_t i = 0; i < COLUMNS * ROWS; ++i) {
    const SmileyEntry* pEntry = table.GetByIndex(i);
    // Stopping at the first gap, not skipping it, keeps cell and table indices equal.
    if (!pEntry) break;
    // Cells run row by row: i = 5 gives column 1 and row 1, so x = 52 and y = 42.
    const int32_t x = (i % COLUMNS) * CELL_WIDTH, y = (i / COLUMNS) * CELL_HEIGHT;
    UIElement* pCaption = GetUIElement(m_pWnd->GetRenderGroup(), "");
    pCaption->SetTexture(pLight);
    pCaption->m_bNoTexture = true;  // drawn with its texture only while lit
    pCaption->SetLayout({x, y, CELL_WIDTH, CELL_HEIGHT}, UNLIT_COLOUR, {64, 64}, 1, 0);
    pCaption->SetTwoColumns(pFont, CAPTION_COLOUR, CODE_COLOUR, {0, 30, CELL_WIDTH, 12}, 15, 2);
    pCaption->SetText(pEntry->strCaption, 0);
    pCaption->SetText(pEntry->strCode1, 1);
    UIElement* pFaceItem = GetUIElement(m_pWnd->GetRenderGroup(), "");
    pFaceItem->SetTexture(pFace);
    // The 32-pixel face is centred in the 52-pixel cell by the margin of 10 on each side.
    pFaceItem->SetLayout({x + 10, y, 32, 32}, 0xFFFFFFFF, {}, 8, pEntry->nId);
    m_pWnd->AddElement(pCaption);
    m_pWnd->AddElement(pFaceItem);
    m_arrCells.emplace_back(pCaption, pFaceItem);
  }
  m_pWnd->ClearFlags(UIF_ACTIVE);
  Show(false);
}

int32_t PaneSmileSelect::HitTest(UIPoint point) const {
  if (!m_pWnd) return -1;
  const ScreenRect rect = m_pWnd->GetRect();
  const int32_t dx = point.x - rect.x, dy = point.y - rect.y;
  // Negative offsets are refused before the division, which rounds towards zero: -5 / 52 is 0 and
  // would pass for the first column.
  if (dx < 0 || dy < 0 || dx >= COLUMNS * CELL_WIDTH || dy >= ROWS * CELL_HEIGHT) return -1;
  return dx / CELL_WIDTH + COLUMNS * (dy / CELL_HEIGHT);
}

// An index that matches no cell, such as -1, puts every cell out.
void PaneSmileSelect::Highlight(int32_t nIndex) {
  for (size_t i = 0; i < m_arrCells.size(); ++i) {
    UIElement* pCaption = m_arrCells[i].first;
    const bool bLit = int32_t(i) == nIndex;
    pCaption->SetColor(bLit ? LIT_COLOUR : UNLIT_COLOUR);
    pCaption->m_bNoTexture = !bLit;
  }
}

bool PaneSmileSelect::OnMouseMove(UIPoint point) {
  Highlight(HitTest(point));
  return true;
}

void PaneSmileSelect::OnMouseLeave() { Highlight(-1); }

// The line is printed, not sent: the chat pane completes the draft with it.
bool PaneSmileSelect::OnMouseDown(UIPoint point) {
  // Outside the grid HitTest gives -1, which has no entry, so nothing is posted but the selector
  // still closes.
  if (const SmileyEntry* pEntry = SmileyTable::Instance().GetByIndex(HitTest(point))) {
    UIEvent event(UIEVENT_SMILEY, PANE_SMILES);
    event.m_strText =
        MakeSmileyCodeText(SMILEY_CODE_PICKED) + pEntry->strCode1 + " " + pEntry->strCaption;
    UIWindowManager::Instance()->PostEvent(event);
  }
  Show(false);
  m_host.UpdatePane(PANE_CHAT);
  return true;
}
