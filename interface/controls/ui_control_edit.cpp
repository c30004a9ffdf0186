// Index: creation and setters · typing · editing keys · fitting the visible part.
#include "interface/controls/ui_control_edit.h"

#include "engine/mouse/mouse_messages.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

// Shared by all edit boxes. While it is empty, OnMessage uses key 0 for every typed character.
std::function<uint32_t(uint32_t)> s_fnScanCodeMap;
constexpr int32_t TEXT_MARGIN = 3;  // left margin of the text

}  // namespace

void UIControlEdit::SetScanCodeMap(std::function<uint32_t(uint32_t)> fnMap) {
  s_fnScanCodeMap = std::move(fnMap);
}

bool UIControlEdit::Create(uint32_t nStyle, UIPoint offset, const ScreenRect& rect,
                           UISize cellSize) {
  const bool bCreated = UIControlBase::Create(nStyle, offset, rect);
  m_pItemText = GetUIElement(m_pRenderGroup, "");
  m_pItemText->SetLayout({0, 0, rect.nWidth, rect.nHeight}, 0xBEFFDCEB, cellSize, 1, 0);
  m_pItemText->AddString(1, GetUIFont("font_arial_12"), 0xC8FFFFFF, TEXT_SINGLELINE, SHADOW_NONE);
  m_pItemText->ArrangeStrings({TEXT_MARGIN, 0, 0, 0}, 0);
  m_pItemCaret = GetUIElement(m_pRenderGroup, "");
  // The caret bar starts at the text margin and is 5 pixels lower than the field: in a field 20
  // high it covers 15 pixels from y 1.
  m_pItemCaret->SetLayout({TEXT_MARGIN, 1, 2, rect.nHeight - 5}, 0x78CDFF82, {}, 1, 0);
  m_pItemCaret->SetTexture(nullptr);
  AddElement(m_pItemText);
  AddElement(m_pItemCaret);
  return bCreated;
}

// A limit of 0 or less means no limit. Both are tested as characters are typed; SetText takes its
// text without testing them.
void UIControlEdit::SetLimits(const std::string& strPrefix, int32_t nMaxLines, int32_t nMaxLength) {
  m_strPrefix = strPrefix;
  m_nMaxLines = nMaxLines;
  m_nMaxLength = nMaxLength;
}

void UIControlEdit::SetBackgroundTexture(RenderResource* pTexture) {
  if (m_pItemText) m_pItemText->SetTexture(pTexture);
}

void UIControlEdit::SetBackgroundColor(uint32_t nArgb) {
  if (m_pItemText) m_pItemText->SetColor(nArgb);
}

std::string UIControlEdit::GetVisibleText() const {
  std::string str;
  if (m_pItemText) m_pItemText->GetLineText(0, str);
  return str;
}

// nFirst must lie between 0 and the text's length, or substr throws; a count that runs past the
// end is simply cut. The text element must exist.
void UIControlEdit::ShowFrom(int32_t nFirst, size_t nCount) {
  m_nFirstVisible = nFirst;
  m_pItemText->SetText(m_strText.substr(size_t(nFirst), nCount), 0, true);
}

void UIControlEdit::SetText(const std::string& strText) {
  m_strText = strText;
  m_nCaret = 0;
  if (!m_pItemText) return;
  ShowFrom(0, std::string::npos);
  if (!m_strText.empty()) {
    Fit(true);
    // The caret counts from the first visible character, so it is taken from what is shown after
    // Fit and not from the length of the whole text.
    m_nCaret = int32_t(GetVisibleText().size());
  }
  PlaceCaret();
}

// Keys typed into a hidden field (a minimised chat) must not build a line the player
// cannot see and send it on Enter.
int UIControlEdit::OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) {
  if (nMsg != UIMSG_KEYDOWN && nMsg != UIMSG_CHAR) return UI_IGNORED;
  if (!m_pItemText || !UIWindowManager::Instance()->IsShown(this)) return UI_IGNORED;
  if (nMsg == UIMSG_KEYDOWN)
    return wParam == UIKEY_RETURN ? OnEnter() : (OnKey(uint32_t(wParam)) ? UI_HANDLED : UI_IGNORED);
  // Bits 16 to 23 of a character message's lParam hold the scan code: 0x001E0001 gives 0x1E.
  const uint32_t nKey = s_fnScanCodeMap ? s_fnScanCodeMap(uint32_t(lParam >> 16) & 0xFF) : 0;
  if (IsControlKey(nKey)) return UI_IGNORED;
  return TypeCharacter(uint8_t(wParam & 0xFF)) ? UI_HANDLED : UI_IGNORED;
}

// Enter on an empty line posts nothing but still counts as handled. The field is cleared after the
// post, since the event is filled from the same text.
int UIControlEdit::OnEnter() {
  if (!m_strText.empty()) {
    UIEvent event(UIEVENT_EDIT_ENTER, m_nID);
    event.m_strText = m_strText;
    UIWindowManager::Instance()->PostEvent(event);
    if (m_bClearAfterEnter) SetText("");
  }
  return UI_HANDLED;
}

// Characters are bytes of the ANSI code page: compared unsigned, so accented letters
// (0x80 and up) are text and only 0x00-0x1F are control codes.
bool UIControlEdit::TypeCharacter(uint8_t nChar) {
  // The length counts the whole text, hidden part included: with a limit of 60 the 60th character
  // is accepted at length 59 and the next one refused.
  if (nChar < 0x20 || (m_nMaxLength > 0 && int32_t(m_strText.size()) >= m_nMaxLength) ||
      !FitsTheRows(nChar))
    return false;
  const int32_t nVisible = int32_t(GetVisibleText().size());
  // Must be read before the insertion, which changes both the caret and the visible length.
  const bool bAtEnd = m_nCaret == nVisible;
  // The caret is relative to the visible part: first visible 5 and caret 3 insert at index 8 of
  // the whole text.
  m_strText.insert(size_t(m_nFirstVisible + m_nCaret), 1, char(nChar));
  ShowFrom(m_nFirstVisible, size_t(nVisible + 1));
  ++m_nCaret;
  Fit(bAtEnd);
  PlaceCaret();
  return true;
}

bool UIControlEdit::FitsTheRows(uint8_t nChar) const {
  if (m_nMaxLines <= 0 || m_nWidth <= 0) return true;
  std::string strLine = m_strPrefix.empty() ? m_strText : m_strPrefix + ": " + m_strText;
  strLine += char(nChar);
  const UIString& line = m_pItemText->m_arrLines[0];
  const int32_t nWidth = MeasurePrefix(line.m_pFont, line.m_nFormat, strLine, strLine.size());
  // Rows are counted with 5 pixels to spare. With 2 rows of 200 pixels, a line of 394 gives 399 /
  // 200 = 1 and fits; one of 395 gives 2 and is refused. The test at the top keeps the width from
  // being zero here.
  return m_nMaxLines > (nWidth + 5) / m_nWidth;
}
