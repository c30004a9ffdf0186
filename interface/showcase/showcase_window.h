// A framed window that holds one of each control: wrapped text, a push button, a check box,
// a slider, a selector, an edit box and a text list with its scroll bar. The interface's
// screen test shows it over the pub hall, the fuzz target hammers it and the benchmark
// draws it; it is also the shortest example of building a window on the library.
#pragma once

#include <string>

#include "interface/controls/ui_control_check_box.h"
#include "interface/controls/ui_control_edit.h"
#include "interface/controls/ui_control_scroll_bar.h"
#include "interface/controls/ui_control_selector.h"
#include "interface/controls/ui_control_slider.h"
#include "interface/controls/ui_text_list.h"
#include "interface/frame/ui_pane_framed.h"
#include "interface/ui/ui_event.h"

constexpr int32_t SHOWCASE_WINDOW_ID = 12;
constexpr int32_t SHOWCASE_BUTTON_ID = 36;
constexpr int32_t SHOWCASE_EDIT_ID = 35;
constexpr FrameGrid SHOWCASE_GRID = {30, 26};

class ShowcaseWindow : public UIPaneFramed {
 public:
  bool Create() override;
  // Wraps the text once its font can measure it (fonts exist only with the device).
  void Update() override;
  // The window's share of the interface's drain: a click or an entered line is listed.
  bool HandleEvent(const UIEvent& event);
  // One line describing every control's state, for traces and tests.
  std::string Describe() const;

  UIElement* m_pItemWrapped = nullptr;
  UIControlButton* m_pButton = nullptr;
  UIControlCheckBox* m_pCheckBox = nullptr;
  UIControlSlider* m_pSlider = nullptr;
  UIControlSelector* m_pSelector = nullptr;
  UIControlEdit* m_pEdit = nullptr;
  UITextList* m_pList = nullptr;
  UIControlScrollBar* m_pScrollBar = nullptr;
  int32_t m_nClicks = 0;
  bool m_bWrapped = false;

 private:
  void MakeWrappedText();
  void MakeButtonAndBox();
  void MakeSliderAndSelector();
  void MakeEditAndList();
};
