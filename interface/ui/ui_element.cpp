// Index: placement and corners · texture cells · drawing.
#include "interface/ui/ui_element.h"

// Sets positions alone and leaves texture coordinates and colours as they are. It works from the
// rectangle, so it undoes an earlier Inset.
void UIElement::PlaceCorners() {
  const float fLeft = float(m_nX), fTop = float(m_nY);
  const float fRight = float(m_nX + m_nWidth), fBottom = float(m_nY + m_nHeight);
  m_arrCorners[0].x = fLeft, m_arrCorners[0].y = fTop;
  m_arrCorners[1].x = fRight, m_arrCorners[1].y = fTop;
  m_arrCorners[2].x = fRight, m_arrCorners[2].y = fBottom;
  m_arrCorners[3].x = fLeft, m_arrCorners[3].y = fBottom;
}

// Shifts the corners instead of placing them anew, so an Inset survives the move.
void UIElement::Move(int32_t nDx, int32_t nDy) {
  UIItem::Move(nDx, nDy);
  for (ScreenVertex& corner : m_arrCorners) {
    corner.x += float(nDx);
    corner.y += float(nDy);
  }
  for (UIString& line : m_arrLines) line.Move(nDx, nDy);
}

void UIElement::SetRect(int32_t nX, int32_t nY, int32_t nWidth, int32_t nHeight) {
  UIItem::SetRect(nX, nY, nWidth, nHeight);
  PlaceCorners();
  UpdateTexCoords();
}

// Unlike Move, this leaves the text lines where they are.
void UIElement::SetPos(int32_t nX, int32_t nY) {
  m_nX = nX;
  m_nY = nY;
  PlaceCorners();
}

// The left corners stay put and the texture is cut off, not squeezed: width 32 with a cell width
// of 128 ends at u 0.25. Without a cell width the whole texture is stretched.
void UIElement::SetWidth(int32_t nWidth) {
  m_nWidth = nWidth;
  const float fU = m_nCellWidth ? float(nWidth) / float(m_nCellWidth) : 1.0f;
  for (int i : {1, 2}) {
    m_arrCorners[i].x = float(m_nX + nWidth);
    m_arrCorners[i].u = fU;
  }
}

// Without a cell height a rising bar shows the whole texture height.
void UIElement::SetHeight(int32_t nHeight) {
  float fTopV = 0.0f, fBottomV = 1.0f;
  if (nHeight >= 0) {
    m_nHeight = nHeight;
    if (m_nCellHeight) fBottomV = float(nHeight) / float(m_nCellHeight);
  } else {
    // The old top becomes the bottom: y 100 with height -30 gives y 70 and height 30. Each further
    // negative call starts from the new top, so reset the position first to keep the same base
    // line.
    m_nY += nHeight;
    m_nHeight = -nHeight;
    if (m_nCellHeight) fTopV = 1.0f - float(m_nHeight) / float(m_nCellHeight + 1);
  }
  PlaceCorners();
  m_arrCorners[0].v = m_arrCorners[1].v = fTopV;
  m_arrCorners[2].v = m_arrCorners[3].v = fBottomV;
}

void UIElement::SetLayout(const ScreenRect& rect, uint32_t nArgb, UISize cellSize, int32_t nCells,
                          int32_t nCell) {
  m_nCellWidth = cellSize.nWidth;
  m_nCellHeight = cellSize.nHeight;
  // At least one cell is kept because UpdateTexCoords divides by the count.
  m_NumOfStates = nCells < 1 ? 1 : nCells;
  m_nCurrentCell = nCell;
  UIItem::SetRect(rect.x, rect.y, rect.nWidth, rect.nHeight);
  PlaceCorners();
  SetColor(nArgb);
  UpdateTexCoords();
}

// Cells lie side by side; with a cell size the texture is mapped pixel for pixel.
void UIElement::UpdateTexCoords() {
  // With four cells, an element and cell width of 128 and cell 2, fSpan is 1 and fDu 0.25, so u
  // runs from 0.5 to 0.75.
  const float fSpan = m_nCellWidth ? float(m_nWidth) / float(m_nCellWidth) : 1.0f;
  const float fDu = fSpan / float(m_NumOfStates), fU0 = float(m_nCurrentCell) * fDu;
  const float fDv = m_nCellHeight ? float(m_nHeight) / float(m_nCellHeight) : 1.0f;
  const float arrU[4] = {fU0, fU0 + fDu, fU0 + fDu, fU0}, arrV[4] = {0, 0, fDv, fDv};
  for (int i = 0; i < 4; ++i) {
    m_arrCorners[i].u = arrU[i];
    m_arrCorners[i].v = arrV[i];
  }
}

// Shows the element even when the cell is refused or already current.
void UIElement::SetState(int32_t nCell) {
  m_bVisible = true;
  if (nCell >= 0 && nCell < m_NumOfStates && nCell != m_nCurrentCell) {
    m_nCurrentCell = nCell;
    UpdateTexCoords();
  }
}

void UIElement::SetColor(uint32_t nArgb) {
  for (ScreenVertex& corner : m_arrCorners) corner.nColour = nArgb;
}

// Shrinks the drawn quad but not the rectangle: Inset(2, 2) draws a 100 x 40 element as 96 x 36
// while m_nWidth and m_nHeight stay the same.
void UIElement::Inset(int32_t nDx, int32_t nDy) {
  m_arrCorners[0].x += float(nDx), m_arrCorners[3].x += float(nDx);
  m_arrCorners[1].x -= float(nDx), m_arrCorners[2].x -= float(nDx);
  m_arrCorners[0].y += float(nDy), m_arrCorners[1].y += float(nDy);
  m_arrCorners[2].y -= float(nDy), m_arrCorners[3].y -= float(nDy);
  for (UIString& line : m_arrLines) line.Move(0, -nDy);
}

void UIElement::SetTexture(RenderResource* pTexture) {
  RenderItem::SetTexture(pTexture, 0);
  // Records that null was asked for, since an element without its own texture would otherwise draw
  // with its group's.
  m_bNoTexture = pTexture == nullptr;
}

// Effect, textures and alpha are set before the quad they apply to; the lines follow so that they
// lie on top.
void UIElement::DrawWith(DrawLayer& layer, const ScreenVertex (&arrCorners)[4]) {
  BeginEffect(layer);
  BindTextures(layer);
  ApplyAlpha(layer);
  layer.DrawScreenQuad(arrCorners);
  if (m_bShowText)
    for (UIString& line : m_arrLines) line.Draw(layer);
  EndEffect(layer);
}

void UIElement::Render(DrawLayer& layer) {
  // An element counts as empty when both sizes are 0; one with width 0 and height 20 is still
  // drawn.
  if (!m_bVisible || IsEmpty()) return;
  DrawWith(layer, m_arrCorners);
}
