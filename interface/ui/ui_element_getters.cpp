/*
 * Builds interface elements through one template: allocate, attach to the render tree, register
 * the name. The exported functions differ only in the class constructed and the class whose name
 * cache takes the entry.
 */
#include "interface/ui/ui_element_getters.h"

#include "engine/base/named_objects.h"
#include "interface/ui/ui_element_group.h"
#include "interface/ui/ui_element_motion.h"

namespace {

// CacheT may be a base of T: animated and needle elements are registered as UIElement, like plain
// ones.
template <class T, class CacheT>
T* MakeElement(RenderGroup* pParent, const std::string& strName) {
  T* pItem = new T;
  (pParent ? pParent : RenderRoot::Instance())->AddChild(pItem);
  RegisterNamedItem<CacheT>(pItem, strName);
  return pItem;
}

}  // namespace

UIElement* GetUIElement(RenderGroup* pParent, const std::string& strName) {
  return MakeElement<UIElement, UIElement>(pParent, strName);
}

UIElementGroup* CreateElementGroup(RenderGroup* pParent, const std::string& strName) {
  return MakeElement<UIElementGroup, UIElementGroup>(pParent, strName);
}

UIElementAnimated* CreateCachedElement(RenderGroup* pParent, const std::string& strName) {
  return MakeElement<UIElementAnimated, UIElement>(pParent, strName);
}

UIElementNeedle* CreateNeedleElement(RenderGroup* pParent, const std::string& strName) {
  return MakeElement<UIElementNeedle, UIElement>(pParent, strName);
}
