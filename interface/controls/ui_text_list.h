// The chat's scrolling text: the element's text lines are the visible rows; behind them a
// history of received lines, each coloured by the name before its first ':'. An attached
// scroll bar scrolls the history (the list is its listener); new lines bring the newest into
// the bottom row unless the player holds the thumb.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interface/controls/ui_control_scroll_bar.h"
#include "interface/ui/ui_element.h"

class UITextList : public UIElement, public UIScrollListener {
 public:
  struct Line {
    std::string strText;
    uint32_t nColour;
  };

  void AddLine(const std::string& strText);
  void SetNameColor(const std::string& strName, uint32_t nArgb);
  void SetDefaultColor(uint32_t nArgb) { m_nDefaultColour = nArgb; }
  // Only a bar given with a limit above the number of rows is attached; it starts disabled.
  void AttachScrollBar(UIControlScrollBar* pScrollBar, int32_t nHistoryLimit);
  void ShowText(bool bShown);
  uint32_t ColourOf(const std::string& strText) const;

  void BeginDrag() override {}
  void EndDrag() override;
  void SetPosition(int32_t nPosition) override;

  // Where the debugger output goes (OutputDebugString on Windows).
  static void SetDebugOutput(std::function<void(const std::string&)> fnOutput);

  UIControlScrollBar* m_pScrollBar = nullptr;
  int32_t m_nFirstLine = 0;
  int32_t m_nHistoryLimit = 0;
  bool m_bRefreshPending = false;
  uint32_t m_nDefaultColour = 0xFFFFFFFF;
  std::map<uint32_t, uint32_t> m_mapNameColours;
  std::vector<Line> m_arrHistory;

 private:
  int32_t Rows() const { return GetNumStrings(); }
  int32_t Count() const { return int32_t(m_arrHistory.size()); }
  void ShowNewest();
  void RefreshRows();
};

// A new text list under the render group, registered under a non-empty name.
UITextList* CreateTextList(RenderGroup* pParent, const std::string& strName);
