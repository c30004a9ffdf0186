// One text line of an element: drawn with its font's text drawing inside its rectangle,
// optionally with a shadow (1) or a shadow and an outline pass (2).
#pragma once

#include <string>

#include "interface/ui/ui_item.h"

class RenderResource;

enum UI_SHADOW : int32_t { SHADOW_NONE = 0, SHADOW_PLAIN = 1, SHADOW_OUTLINE = 2 };

class UIString : public UIItem {
 public:
  UIString(RenderResource* pFont, uint32_t nColour, uint32_t nFormat, int32_t nShadow)
      : m_pFont(pFont), m_nColour(nColour), m_nFormat(nFormat), m_nShadow(nShadow) {}

  // With preload asked, a new non-empty text loads its glyphs now, or at the next draw
  // when the font's device object does not exist yet.
  void SetText(const std::string& strText, bool bPreload);
  const std::string& GetText() const { return m_strText; }
  void Draw(DrawLayer& layer);

  RenderResource* m_pFont;
  std::string m_strText;
  uint32_t m_nColour;
  uint32_t m_nFormat;
  bool m_bNeedsPreload = false;
  int32_t m_nShadow;
  int32_t m_nOffsetX = 0, m_nOffsetY = 0;  // added when drawing (the slide motion)

 private:
  void DrawAt(DrawLayer& layer, int32_t nDx, int32_t nDy, uint32_t nArgb);
};
