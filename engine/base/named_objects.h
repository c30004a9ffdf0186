#pragma once

#include <string>

#include "engine/base/cache.h"
#include "engine/base/cache_report.h"

inline constexpr const char* RESOURCE_ID_UNDEFINED_TEXT = "Resource identifier must be defined.";

// The form every resource getter takes (textures, fonts, meshes, effects, sprites):
// the resource of that name from Cache<TBase>, else a new TKind made with the name
// and stored there. A getter only records the name; the resource library creates
// the Direct3D objects of all stored resources when it loads into the device.
// A hit is returned whatever its kind. An empty name gives null and stores nothing.
// The resources are the cache's to delete (the resource library makes it the owner).
template <class TBase, class TKind>
TBase* GetNamedResource(const std::string& strName, bool bAtFront = false) {
  if (strName.empty()) {
    ReportCacheRefusal(RESOURCE_ID_UNDEFINED_TEXT);
    return nullptr;
  }
  Cache<TBase>* pCache = Cache<TBase>::Instance();
  if (TBase* pFound = pCache->Find(strName)) return pFound;
  TBase* pResource = new TKind(strName);
  pCache->Store(pResource, strName, bAtFront);  // the hash is free and the object new
  return pResource;
}

// The last step of every item getter: a new item, already attached to its parent
// by the getter, is registered under a non-empty name at the end of the cache of
// its kind. It is returned also when the name was refused: it stays in the tree,
// unregistered. Items are never looked up by the getter; each call makes a new one.
template <class TItem>
TItem* RegisterNamedItem(TItem* pItem, const std::string& strName) {
  if (!strName.empty()) Cache<TItem>::Instance()->Store(pItem, strName);
  return pItem;
}
