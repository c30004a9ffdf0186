// The big animated text of a tournament round ("NEXT ROUND"): its letters grow in one after
// the other as a wave, and it hides after 20 s, when a move starts or the game ends.
#pragma once

#include <string>
#include <vector>

#include "interface/panes/indicator_pane.h"

class PaneHost;
class UIElementAnimated;

// Asks the client whether the board moves (the pane then hides at once).
class PaneTextHost {
 public:
  virtual ~PaneTextHost() = default;
  virtual bool IsViewBusy() const = 0;
};

class PaneText : public IndicatorPane {
 public:
  PaneText(PaneHost& host, const PaneTextHost& view, std::string strText);
  void Create() override;
  void Update() override;
  void Popup(int32_t nParam) override;

  float m_fRemaining = 0;
  std::vector<UIElementAnimated*> m_arrLetters;

 private:
  PaneHost& m_host;
  const PaneTextHost& m_view;
  std::string m_strText;
};
