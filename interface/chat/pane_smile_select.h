// The smiley selector: a grid of 4 x 2 cells of 52 x 42 pixels over the chat pane, each
// a face with its caption and code. A click prints the smiley's line, marked as picked,
// to the chat listeners; the chat pane completes the player's draft with it and sends it.
#pragma once

#include <utility>
#include <vector>

#include "interface/panes/indicator_pane.h"

class PaneHost;
class UIElement;

class PaneSmileSelect : public IndicatorPane {
 public:
  static constexpr int32_t CELL_WIDTH = 52, CELL_HEIGHT = 42, COLUMNS = 4, ROWS = 2;

  explicit PaneSmileSelect(PaneHost& host) : m_host(host) { m_bActive = false; }
  void Create() override;
  void Update() override {}
  bool OnMouseMove(UIPoint point) override;
  bool OnMouseDown(UIPoint point) override;
  void OnMouseLeave() override;

  // The cell under a screen point, or -1.
  int32_t HitTest(UIPoint point) const;
  void Highlight(int32_t nIndex);

  // Caption and face of each cell.
  std::vector<std::pair<UIElement*, UIElement*>> m_arrCells;

 private:
  PaneHost& m_host;
};
