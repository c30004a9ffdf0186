// The one-line edit box of the chat: the whole text, of which the part from the first
// visible character on is shown; a caret bar inside it. Enter posts the line as a UIEvent
// of kind 3. Limits: a most number of characters, and a most number of rows the prefix
// (the player's name), ": " and the text may fill at the field's width.
#pragma once

#include <functional>
#include <string>

#include "interface/ui/ui_control_base.h"
#include "interface/ui/ui_element.h"

class UIControlEdit : public UIControlBase {
 public:
  using UIControlBase::Create;
  using UIControlBase::UIControlBase;

  virtual bool Create(uint32_t nStyle, UIPoint offset, const ScreenRect& rect, UISize cellSize);
  int OnMessage(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override;

  void SetText(const std::string& strText);
  const std::string& GetText() const { return m_strText; }
  void SetLimits(const std::string& strPrefix, int32_t nMaxLines, int32_t nMaxLength);
  void SetBackgroundTexture(RenderResource* pTexture);
  void SetBackgroundColor(uint32_t nArgb);
  std::string GetVisibleText() const;
  int32_t GetCaret() const { return m_nCaret; }
  int32_t GetFirstVisible() const { return m_nFirstVisible; }

  // The virtual key of a keyboard scan code (MapVirtualKey on Windows); characters typed
  // on the game's control keys stay out of the text.
  static void SetScanCodeMap(std::function<uint32_t(uint32_t)> fnMap);
  static constexpr int32_t TEXT_FREE_PIXELS = 3;  // kept free right of the visible text

  UIElement* m_pItemText = nullptr;
  UIElement* m_pItemCaret = nullptr;
  bool m_bClearAfterEnter = true;
  int32_t m_nCaret = 0;
  std::string m_strText;
  int32_t m_nFirstVisible = 0;
  std::string m_strPrefix;
  int32_t m_nMaxLines = 0;
  int32_t m_nMaxLength = 0;

 private:
  bool TypeCharacter(uint8_t nChar);
  bool FitsTheRows(uint8_t nChar) const;
  bool OnKey(uint32_t nKey);
  void Backspace(int32_t n);
  void ScrollLeft(int32_t n);
  void ScrollRight(int32_t n);
  void Delete(int32_t n);
  void ShowFrom(int32_t nFirst, size_t nCount);
  void Fit(bool bTrimFront);
  void PlaceCaret();
  int OnEnter();
};
