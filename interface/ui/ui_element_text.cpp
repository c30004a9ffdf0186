// Index: lines and their looks · measuring and fitting · scrolling rows · placing lines.
#include <algorithm>

#include "engine/scene/text_metrics.h"
#include "interface/ui/ui_element.h"

void UIElement::AddString(int32_t nCount, RenderResource* pFont, uint32_t nArgb, uint32_t nFormat,
                          int32_t nShadow) {
  m_arrLines.clear();
  for (int32_t i = 0; i < nCount; ++i) {
    m_arrLines.emplace_back(pFont, nArgb, nFormat, nShadow);
    m_arrLines.back().SetRect(m_nX, m_nY, m_nWidth, m_nHeight);
  }
}

void UIElement::SetText(const std::string& strText, int32_t nLine, bool bPreload) {
  if (HasLine(nLine)) m_arrLines[size_t(nLine)].SetText(strText, bPreload);
}

bool UIElement::GetLineText(int32_t nLine, std::string& strText) const {
  strText = HasLine(nLine) ? m_arrLines[size_t(nLine)].GetText() : std::string();
  return HasLine(nLine);
}

bool UIElement::IsLineEmpty(int32_t nLine) const {
  return HasLine(nLine) && m_arrLines[size_t(nLine)].GetText().empty();
}

bool UIElement::IsLineVisible(int32_t nLine) const {
  return HasLine(nLine) && m_bVisible && m_bShowText;
}

namespace {

template <class Op>
void ForLines(std::vector<UIString>& arrLines, int32_t nLine, Op op) {
  if (nLine >= 0 && nLine < int32_t(arrLines.size()))
    op(arrLines[size_t(nLine)]);
  else
    for (UIString& line : arrLines) op(line);
}

}  // namespace

void UIElement::SetFont(RenderResource* pFont, int32_t nLine) {
  ForLines(m_arrLines, nLine, [&](UIString& line) { line.m_pFont = pFont; });
}

void UIElement::SetTextColor(uint32_t nArgb, int32_t nLine) {
  ForLines(m_arrLines, nLine, [&](UIString& line) { line.m_nColour = nArgb; });
}

void UIElement::SetShadow(int32_t nShadow, int32_t nLine) {
  ForLines(m_arrLines, nLine, [&](UIString& line) { line.m_nShadow = nShadow; });
}

// Calculate-only drawing ignores trailing blanks, so a blank at the end is measured with
// a "." after it, less the width of the ".".
int32_t MeasurePrefix(RenderResource* pFont, uint32_t nFormat, const std::string& strText,
                      size_t nCount) {
  TextMetrics& metrics = TextMetrics::Current();
  nCount = std::min(nCount, strText.size());
  if (nCount == 0 || !pFont || !metrics.IsFontReady(*pFont)) return 0;
  std::string_view strPrefix(strText.data(), nCount);
  if (strPrefix.back() != ' ') return metrics.MeasureText(*pFont, strPrefix, nFormat);
  const std::string strDotted = std::string(strPrefix) + ".";
  return metrics.MeasureText(*pFont, strDotted, nFormat) -
         metrics.MeasureText(*pFont, ".", nFormat);
}

int32_t UIElement::MeasureLine(int32_t nCount, int32_t nLine) const {
  if (!HasLine(nLine) || nCount == 0) return 0;
  const UIString& line = m_arrLines[size_t(nLine)];
  const size_t nChars = nCount < 0 ? line.GetText().size() : size_t(nCount);
  return MeasurePrefix(line.m_pFont, line.m_nFormat, line.GetText(), nChars);
}

// Prefix widths grow with the prefix, so a binary search finds the longest prefix that
// fits in log(n) measurements where a scan down from the whole text would take n.
int32_t UIElement::FitLength(const std::string& strText) const {
  if (m_arrLines.empty() || strText.empty()) return -1;
  const UIString& last = m_arrLines.back();
  auto fits = [&](size_t n) {
    return MeasurePrefix(last.m_pFont, last.m_nFormat, strText, n) <= last.m_nWidth;
  };
  if (fits(strText.size())) return -1;
  size_t nLow = 1, nHigh = strText.size();  // fits(nLow) is assumed, fits(nHigh) is false
  while (nLow + 1 < nHigh) {
    const size_t nMid = nLow + (nHigh - nLow) / 2;
    (fits(nMid) ? nLow : nHigh) = nMid;
  }
  return int32_t(nLow);
}

void UIElement::PushLine(const std::string& strText) {
  if (m_arrLines.empty()) return;
  for (size_t i = 0; i + 1 < m_arrLines.size(); ++i)
    m_arrLines[i].SetText(m_arrLines[i + 1].GetText(), false);
  m_arrLines.back().SetText(strText, true);
}

// Wrapped once only: a rest that is still too wide stays one line.
void UIElement::PushWrappedText(const std::string& strText) {
  const int32_t nFit = FitLength(strText);
  if (nFit < 0) {
    PushLine(strText);
    return;
  }
  PushLine(strText.substr(0, size_t(nFit)));
  PushLine(strText.substr(size_t(nFit)));
}

// A zero width or height in the margins means: the element's own, less the margins.
void UIElement::ArrangeStrings(const ScreenRect& margins, int32_t nPitch) {
  const int32_t nCount = GetNumStrings();
  if (nCount == 0) return;
  const int32_t nWidth = margins.nWidth ? margins.nWidth : m_nWidth - 2 * margins.x;
  const int32_t nHeight =
      margins.nHeight ? margins.nHeight : (m_nHeight - (nCount - 1) * nPitch - margins.y) / nCount;
  for (int32_t i = 0; i < nCount; ++i)
    m_arrLines[size_t(i)].SetRect(m_nX + margins.x, m_nY + margins.y + i * nPitch, nWidth, nHeight);
}

void UIElement::SetTwoColumns(RenderResource* pFont, uint32_t nLeftArgb, uint32_t nRightArgb,
                              const ScreenRect& rect, int32_t nRightWidth, int32_t nGap) {
  const uint32_t FORMAT = TEXT_SINGLELINE | TEXT_NOCLIP;
  const int32_t nLeftWidth = rect.nWidth - nRightWidth - nGap;
  const int32_t nX = m_nX + rect.x, nY = m_nY + rect.y;
  m_arrLines.clear();
  m_arrLines.emplace_back(pFont, nLeftArgb, FORMAT | TEXT_RIGHT, SHADOW_NONE);
  m_arrLines.back().SetRect(nX, nY, nLeftWidth, rect.nHeight);
  m_arrLines.emplace_back(pFont, nRightArgb, FORMAT, SHADOW_NONE);
  m_arrLines.back().SetRect(nX + nLeftWidth + nGap, nY, nRightWidth, rect.nHeight);
}
