// The chat pane of a network game, in the bottom-left corner: a scrolling list of lines
// coloured by their sender, the edit box under it, a figure that rises for a new line from
// the other side, and a smiley that shows for ten seconds when such a line holds one. It
// is the interface's chat listener: every printed line comes through PrintLine.
#pragma once

#include <string>

#include "interface/panes/indicator_pane.h"

class PaneHost;
class UIControlEdit;
class UIControlScrollBar;
class UIElement;
class UITextList;

constexpr int32_t SOUND_EVENT_CHAT = 10;
constexpr float CHAT_SIGNAL_SECONDS = 10.0f;

class PaneChat : public IndicatorPane {
 public:
  explicit PaneChat(PaneHost& host) : m_host(host) { m_bActive = false; }
  void Create() override;
  void Update() override;

  void PrintLine(const std::string& strText);
  // True when the line is consumed (a picked smiley) or hidden; the control character is
  // taken off the line either way.
  bool HandleControlLine(std::string& strLine);
  void ShowSmiley(bool bShow, int32_t nId);
  void ClearInput();

  UITextList* m_pTextList = nullptr;
  UIControlScrollBar* m_pScrollBar = nullptr;
  UIControlEdit* m_pEdit = nullptr;
  UIElement* m_pItemSignal = nullptr;
  UIElement* m_pItemSmileBody = nullptr;
  UIElement* m_pItemSmileFace = nullptr;
  float m_fRemaining = 0.0f;
  int32_t m_nPendingSmiley = -1;

 private:
  bool CreateList();
  bool CreateEdit();
  void CreateFigures();
  void SignalRemoteLine(const std::string& strLine);
  bool IsSelectorVisible() const;

  PaneHost& m_host;
};
