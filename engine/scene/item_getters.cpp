/*
 * Both getters share one template, which attaches the item before registering it, so the tree
 * holds it whatever becomes of the name.
 */
#include "engine/scene/item_getters.h"

#include "engine/base/named_objects.h"

namespace {

template <class T, class CacheT>
T* MakeItem(RenderGroup* pParent, const std::string& strName) {
  T* pItem = new T;
  (pParent ? pParent : RenderRoot::Instance())->AddChild(pItem);
  return static_cast<T*>(RegisterNamedItem<CacheT>(pItem, strName));
}

}  // namespace

RenderGroup* GetRenderItem(RenderGroup* pParent, const std::string& strName) {
  // Groups are cached as RenderItem, so a lookup by name has to use that cache.
  return MakeItem<RenderGroup, RenderItem>(pParent, strName);
}

RenderMeshItem* GetMeshItem(RenderGroup* pParent, const std::string& strName) {
  return MakeItem<RenderMeshItem, RenderMeshItem>(pParent, strName);
}
