/*
 * Draws a text line in one pass, or in three with a shadow, and settles when its glyphs are
 * preloaded: at once in SetText if the font is ready, otherwise through a flag that the first Draw
 * with a ready font clears.
 */
#include "interface/ui/ui_string.h"

#include <algorithm>

#include "engine/scene/text_metrics.h"

namespace {

// nAlpha must be at most 255; 95 gives 0x5F000000.
uint32_t BlackWithAlpha(uint32_t nAlpha) { return nAlpha << 24; }

}  // namespace

void UIString::SetText(const std::string& strText, bool bPreload) {
  // Compared before m_strText is overwritten, so setting the same text again preloads nothing.
  if (bPreload && !strText.empty() && strText != m_strText) {
    if (m_pFont && TextMetrics::Current().IsFontReady(*m_pFont))
      TextMetrics::Current().PreloadText(*m_pFont, strText);
    else
      m_bNeedsPreload = true;
  }
  m_strText = strText;
}

void UIString::DrawAt(DrawLayer& layer, int32_t nDx, int32_t nDy, uint32_t nArgb) {
  ScreenRect rect = {m_nX + m_nOffsetX + nDx, m_nY + m_nOffsetY + nDy, m_nWidth, m_nHeight};
  layer.DrawString(*m_pFont, m_strText, rect, m_nFormat, nArgb);
}

// The shadow lies one pixel down and right; the second black pass, faint, either darkens
// the outline (2) or the letters themselves (1).
void UIString::Draw(DrawLayer& layer) {
  TextMetrics& metrics = TextMetrics::Current();
  if (!m_pFont || m_strText.empty() || !metrics.IsFontReady(*m_pFont)) return;
  if (m_bNeedsPreload) {
    metrics.PreloadText(*m_pFont, m_strText);
    m_bNeedsPreload = false;
  }
  if (m_nShadow == SHADOW_NONE) {
    DrawAt(layer, 0, 0, m_nColour);
    return;
  }
  const uint32_t nAlpha = m_nColour >> 24;
  // The caps let the shadow fade with the text: alpha 255 gives 95 here and 25 below, alpha 40
  // gives 40 and 25, alpha 0 gives none.
  DrawAt(layer, 1, 1, BlackWithAlpha(std::min(nAlpha, 95u)));
  DrawAt(layer, 0, 0, m_nColour);
  const int32_t nShift = m_nShadow == SHADOW_OUTLINE ? 1 : 0;
  DrawAt(layer, nShift, nShift, BlackWithAlpha(std::min(nAlpha, 25u)));
}
