// The interface's drawn quad: a screen-space rectangle with a colour per corner that shows
// one cell of its texture (cells lie side by side) and carries text lines drawn over it.
// It is a render item, so it hangs in the scene tree under its control's render group
// and draws with the group's technique and, unless it has its own, the group's texture.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/render_item.h"
#include "interface/ui/ui_item.h"
#include "interface/ui/ui_string.h"

struct UISize {
  int32_t nWidth = 0, nHeight = 0;
};

class UIElement : public UIItem, public RenderItem {
 public:
  // Moves the rectangle, the corners and every line.
  void Move(int32_t nDx, int32_t nDy) override;
  void SetRect(int32_t nX, int32_t nY, int32_t nWidth, int32_t nHeight) override;
  virtual void SetPos(int32_t nX, int32_t nY);
  virtual void SetWidth(int32_t nWidth);
  // A negative height grows the element upwards from its top (a bar that rises).
  virtual void SetHeight(int32_t nHeight);
  void Render(DrawLayer& layer) override;

  // The one call that gives an element its place and look. A cell size of 0 stretches
  // one texture width (height) over the element; otherwise it maps pixel for pixel.
  void SetLayout(const ScreenRect& rect, uint32_t nArgb, UISize cellSize, int32_t nCells,
                 int32_t nCell);
  // Makes the element visible; a cell beyond the count keeps the current one.
  void SetState(int32_t nCell);
  void SetColor(uint32_t nArgb);
  void Inset(int32_t nDx, int32_t nDy);
  using RenderItem::SetTexture;
  void SetTexture(RenderResource* pTexture);  // null: untextured

  // Text lines (ui_element_text.cpp). A line index of -1 or out of range in the setters
  // of font, colour and shadow means every line.
  void AddString(int32_t nCount, RenderResource* pFont, uint32_t nArgb, uint32_t nFormat,
                 int32_t nShadow);
  int32_t GetNumStrings() const { return int32_t(m_arrLines.size()); }
  void SetText(const std::string& strText, int32_t nLine, bool bPreload = false);
  bool GetLineText(int32_t nLine, std::string& strText) const;
  bool IsLineEmpty(int32_t nLine) const;
  bool IsLineVisible(int32_t nLine) const;
  void SetFont(RenderResource* pFont, int32_t nLine);
  void SetTextColor(uint32_t nArgb, int32_t nLine);
  void SetShadow(int32_t nShadow, int32_t nLine);
  void ArrangeStrings(const ScreenRect& margins, int32_t nPitch);
  void SetTwoColumns(RenderResource* pFont, uint32_t nLeftArgb, uint32_t nRightArgb,
                     const ScreenRect& rect, int32_t nRightWidth, int32_t nGap);
  // The width of the line's first nCount characters (-1: all); trailing blanks count.
  int32_t MeasureLine(int32_t nCount, int32_t nLine) const;
  // -1 when the text fits the last line whole (or is empty); otherwise the most leading
  // characters that fit, at least 1.
  int32_t FitLength(const std::string& strText) const;
  void PushLine(const std::string& strText);
  void PushWrappedText(const std::string& strText);

  ScreenVertex m_arrCorners[4];  // top-left, top-right, bottom-right, bottom-left
  int32_t m_nCellWidth = 0, m_nCellHeight = 0;
  int32_t m_NumOfStates = 1;
  int32_t m_nCurrentCell = 0;
  std::vector<UIString> m_arrLines;
  bool m_bShowText = true;

 protected:
  void PlaceCorners();
  void UpdateTexCoords();
  // Draws the quad with the given corners, then the lines.
  void DrawWith(DrawLayer& layer, const ScreenVertex (&arrCorners)[4]);
  bool IsEmpty() const { return m_nWidth == 0 && m_nHeight == 0; }
  bool HasLine(int32_t nLine) const { return nLine >= 0 && nLine < GetNumStrings(); }
};

// The width the first nCount characters of strText take in the font; a blank at the end
// counts, measured as the text with "." appended less a lone ".". Without a ready font 0.
int32_t MeasurePrefix(RenderResource* pFont, uint32_t nFormat, const std::string& strText,
                      size_t nCount);
