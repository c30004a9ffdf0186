// Index: colours · adding lines · rows and scrolling.
#include "interface/controls/ui_text_list.h"

#include <algorithm>

#include "engine/base/name_hash.h"
#include "interface/controls/ui_mul_div.h"

namespace {

std::function<void(const std::string&)> s_fnDebugOutput;

}  // namespace

void UITextList::SetDebugOutput(std::function<void(const std::string&)> fnOutput) {
  s_fnDebugOutput = std::move(fnOutput);
}

void UITextList::SetNameColor(const std::string& strName, uint32_t nArgb) {
  // The map is keyed by the name's hash, so setting a name again replaces its colour. Lines
  // already in the history keep the colour AddLine gave them.
  m_mapNameColours[NameHash::OfString(strName)] = nArgb;
}

// The name is matched exactly, blanks and case included; "" before a leading ':' too.
uint32_t UITextList::ColourOf(const std::string& strText) const {
  // Only the first colon counts: "Guard: gate 3:4" looks up "Guard".
  const size_t nColon = strText.find(':');
  if (nColon == std::string::npos) return m_nDefaultColour;
  auto it = m_mapNameColours.find(NameHash::OfString(std::string_view(strText).substr(0, nColon)));
  return it == m_mapNameColours.end() ? m_nDefaultColour : it->second;
}

void UITextList::AttachScrollBar(UIControlScrollBar* pScrollBar, int32_t nHistoryLimit) {
  // Rows() counts the strings present now, so the rows must be added before the bar is attached.
  if (!pScrollBar || nHistoryLimit <= Rows()) return;
  m_pScrollBar = pScrollBar;
  m_nHistoryLimit = nHistoryLimit;
  pScrollBar->SetListener(this);
  pScrollBar->Enable(false);
}

void UITextList::ShowText(bool bShown) {
  if (bShown == m_bShowText) return;
  m_bShowText = bShown;
  if (m_pScrollBar) m_pScrollBar->Enable(bShown && Count() > Rows());
}

// Without a scroll bar the rows scroll by themselves and nothing is kept.
void UITextList::AddLine(const std::string& strText) {
  if (strText.empty()) return;
  if (!m_pScrollBar) {
    PushWrappedText(strText);
    return;
  }
  const uint32_t nColour = ColourOf(strText);
  // A negative result keeps the text whole. Otherwise it is cut once into two history lines, and
  // both take the colour found above, because the second half no longer begins with the name.
  const int32_t nFit = FitLength(strText);
  if (nFit < 0) {
    m_arrHistory.push_back({strText, nColour});
  } else {
    m_arrHistory.push_back({strText.substr(0, size_t(nFit)), nColour});
    m_arrHistory.push_back({strText.substr(size_t(nFit)), nColour});
  }
  // While the thumb is held the line is stored, but the view stays put and nothing is trimmed.
  // EndDrag then shows the newest lines, and the next AddLine outside a drag removes the whole
  // surplus.
  if (m_pScrollBar->TestFlags(UIF_CAPTURED)) {
    m_bRefreshPending = true;
    return;
  }
  if (Count() > Rows()) {
    if (m_bShowText) m_pScrollBar->Enable(true);
    if (Count() > m_nHistoryLimit)
      m_arrHistory.erase(m_arrHistory.begin(), m_arrHistory.begin() + (Count() - m_nHistoryLimit));
  }
  ShowNewest();
}

void UITextList::ShowNewest() {
  m_nFirstLine = std::max(Count() - Rows(), 0);
  RefreshRows();
  m_pScrollBar->SetPos(100);
}

// From the bottom row up; rows above the oldest line are empty and keep their colour.
void UITextList::RefreshRows() {
  const int32_t nRows = Rows();
  const int32_t nLast = std::min(Count() - 1, m_nFirstLine + nRows - 1);
  for (int32_t r = nRows - 1; r >= 0; --r) {
    const int32_t nIndex = nLast - (nRows - 1 - r);
    UIString& row = m_arrLines[size_t(r)];
    if (nIndex < 0) {
      row.SetText("", false);
      continue;
    }
    row.SetText(m_arrHistory[size_t(nIndex)].strText, true);
    row.m_nColour = m_arrHistory[size_t(nIndex)].nColour;
  }
}

void UITextList::EndDrag() {
  if (!m_bRefreshPending) return;
  m_bRefreshPending = false;
  ShowNewest();
}

void UITextList::SetPosition(int32_t nPosition) {
  m_nFirstLine = UIMulDiv(nPosition - 1, Count() - Rows(), 99);
  RefreshRows();
  if (s_fnDebugOutput)
    s_fnDebugOutput("> rel:" + std::to_string(nPosition) + " str:" + std::to_string(m_nFirstLine) +
                    " \r\n");
}
