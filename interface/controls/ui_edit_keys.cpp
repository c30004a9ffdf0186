// The edit box's editing keys and how the visible part follows the caret: after every
// change the visible part is trimmed, at the front when typing at its end (the end stays in
// view) and at the back otherwise, until it leaves 3 pixels free at the field's right edge.
#include "interface/controls/ui_control_edit.h"

bool UIControlEdit::OnKey(uint32_t nKey) {
  const int32_t n = int32_t(GetVisibleText().size());
  switch (nKey) {
    case UIKEY_BACK:
      Backspace(n);
      break;
    case UIKEY_END:
      m_nCaret = n;
      if (m_nFirstVisible + n < int32_t(m_strText.size())) {
        ShowFrom(0, std::string::npos);
        Fit(true);
        m_nCaret = int32_t(GetVisibleText().size());
      }
      break;
    case UIKEY_HOME:
      m_nCaret = 0;
      if (m_nFirstVisible > 0) {
        ShowFrom(0, std::string::npos);
        Fit(false);
      }
      break;
    case UIKEY_LEFT:
      ScrollLeft(n);
      break;
    case UIKEY_RIGHT:
      ScrollRight(n);
      break;
    case UIKEY_DELETE:
      Delete(n);
      break;
    default:
      return false;
  }
  PlaceCaret();
  return true;
}

void UIControlEdit::Backspace(int32_t n) {
  if (m_nFirstVisible + m_nCaret == 0) return;
  if (m_nCaret > 0)
    --m_nCaret;
  else
    --m_nFirstVisible;
  m_strText.erase(size_t(m_nFirstVisible + m_nCaret), 1);
  ShowFrom(m_nFirstVisible, size_t(n + 1));
  Fit(false);
}

void UIControlEdit::ScrollLeft(int32_t n) {
  if (m_nCaret > 0) {
    --m_nCaret;
  } else if (m_nFirstVisible > 0) {
    ShowFrom(m_nFirstVisible - 1, size_t(n + 1));
    Fit(false);
  }
}

void UIControlEdit::ScrollRight(int32_t n) {
  if (m_nCaret < n) {
    ++m_nCaret;
  } else if (m_nFirstVisible < int32_t(m_strText.size()) - n) {
    ShowFrom(m_nFirstVisible + 1, size_t(n));
    Fit(true);
  }
}

void UIControlEdit::Delete(int32_t n) {
  if (m_nFirstVisible + m_nCaret >= int32_t(m_strText.size())) return;
  m_strText.erase(size_t(m_nFirstVisible + m_nCaret), 1);
  ShowFrom(m_nFirstVisible, size_t(n + 1));
  Fit(false);
}

void UIControlEdit::Fit(bool bTrimFront) {
  std::string strVisible = GetVisibleText();
  const int32_t nRight = m_pItemText->m_nX + m_pItemText->m_nWidth;
  const int32_t nTextX = m_pItemText->m_arrLines[0].m_nX;
  while (m_nFirstVisible < int32_t(m_strText.size()) && !strVisible.empty()) {
    m_pItemText->SetText(strVisible, 0);
    if (nRight - (nTextX + m_pItemText->MeasureLine(-1, 0)) >= TEXT_FREE_PIXELS) break;
    if (bTrimFront) {
      strVisible.erase(0, 1);
      ++m_nFirstVisible;
    } else {
      strVisible.pop_back();
    }
    if (m_nCaret > int32_t(strVisible.size())) --m_nCaret;
  }
  m_pItemText->SetText(strVisible, 0, true);
}

// The caret's left edge lies one pixel left of the measured end of the text before it.
void UIControlEdit::PlaceCaret() {
  if (!m_pItemCaret) return;
  const int32_t nX = m_pItemText->m_arrLines[0].m_nX + m_pItemText->MeasureLine(m_nCaret, 0) - 1;
  m_pItemCaret->MoveTo(nX, m_pItemCaret->m_nY);
}
