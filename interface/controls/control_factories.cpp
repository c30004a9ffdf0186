// The window manager's factories of the library's own controls, and the text list's getter.
#include "engine/base/named_objects.h"
#include "interface/controls/ui_control_button.h"
#include "interface/controls/ui_control_check_box.h"
#include "interface/controls/ui_control_edit.h"
#include "interface/controls/ui_control_scroll_bar.h"
#include "interface/controls/ui_control_selector.h"
#include "interface/controls/ui_control_slider.h"
#include "interface/controls/ui_text_list.h"
#include "interface/ui/ui_window_manager.h"

// These factories differ only in the control type given to CreateControlOf; the parent and the
// group choice pass through unchanged. They stand where the controls' headers are included,
// because the template needs the complete type to construct it.
UIControlButton* UIWindowManager::CreateButton(UIControlBase* pParent, bool bOwnGroup) {
  return CreateControlOf<UIControlButton>(pParent, bOwnGroup);
}

UIControlCheckBox* UIWindowManager::CreateCheckBox(UIControlBase* pParent, bool bOwnGroup) {
  return CreateControlOf<UIControlCheckBox>(pParent, bOwnGroup);
}

UIControlSlider* UIWindowManager::CreateSlider(UIControlBase* pParent, bool bOwnGroup) {
  return CreateControlOf<UIControlSlider>(pParent, bOwnGroup);
}

UIControlSelector* UIWindowManager::CreateSelector(UIControlBase* pParent, bool bOwnGroup) {
  return CreateControlOf<UIControlSelector>(pParent, bOwnGroup);
}

UIControlEdit* UIWindowManager::CreateEditBox(UIControlBase* pParent, bool bOwnGroup) {
  return CreateControlOf<UIControlEdit>(pParent, bOwnGroup);
}

UIControlScrollBar* UIWindowManager::CreateScrollBar(UIControlBase* pParent, bool bOwnGroup) {
  return CreateControlOf<UIControlScrollBar>(pParent, bOwnGroup);
}

// Unlike the controls above, a text list is not made through the window manager: it is hung
// directly into the render tree, under the render root when no parent is given.
UITextList* CreateTextList(RenderGroup* pParent, const std::string& strName) {
  auto* pList = new UITextList;
  (pParent ? pParent : RenderRoot::Instance())->AddChild(pList);
  // Registered as a UIElement and not as a UITextList, so a lookup by name has to ask for that
  // type.
  RegisterNamedItem<UIElement>(pList, strName);
  return pList;
}
