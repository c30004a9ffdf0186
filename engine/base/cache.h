#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/cache_report.h"
#include "engine/base/name_hash.h"
#include "engine/base/singleton.h"

// One registry of named objects per stored kind (render resources, render items,
// interface elements). Objects are found by the hash of their name, and visited in
// list order: insertion order, except that an object stored "at front" goes first
// (effects are stored at front so they load before the textures they describe).
//
// Only a cache whose owner flag is set deletes its objects when it is destroyed;
// item caches merely register names, the scene tree owns the items.
template <class T>
class Cache : public SingletonBase {
 public:
  static Cache* Instance() {
    static Cache s_Instance;
    return &s_Instance;
  }

  Cache() = default;
  ~Cache() override { Clear(); }

  // Refused (false, nothing changes) for a null pointer, a pointer already stored,
  // or a name whose hash is taken -- also by a different name with the same hash.
  bool Store(T* p, const std::string& strId, bool bAtFront = false) {
    if (!p) return Refuse(CACHE_NULL_POINTER_TEXT);
    if (m_setStored.count(p)) return Refuse(CACHE_POINTER_STORED_TEXT);
    if (!m_mapIds.try_emplace(NameHash::OfString(strId), p).second)
      return Refuse(CACHE_ID_DUPLICATED_TEXT);
    m_setStored.insert(p);
    m_arrItems.insert(bAtFront ? m_arrItems.begin() : m_arrItems.end(), p);
    return true;
  }

  T* Find(const std::string& strId) const { return FindByHash(NameHash::OfString(strId)); }

  T* FindByHash(uint32_t nHash) const {
    auto it = m_mapIds.find(nHash);
    return it == m_mapIds.end() ? nullptr : it->second;
  }

  // Calls op on the objects in list order and stops at the first that answers false.
  bool ForEach(bool (T::*op)()) {
    for (T* p : m_arrItems)
      if (!(p->*op)()) return false;
    return true;
  }

  void SetOwner(bool bOwner) { m_bOwner = bOwner; }
  bool IsOwner() const { return m_bOwner; }
  size_t Count() const { return m_arrItems.size(); }
  const std::vector<T*>& Items() const { return m_arrItems; }

  // Forgets every object; an owning cache deletes them, last stored first.
  void Clear() {
    if (m_bOwner)
      for (auto it = m_arrItems.rbegin(); it != m_arrItems.rend(); ++it) delete *it;
    m_arrItems.clear();
    m_mapIds.clear();
    m_setStored.clear();
  }

 private:
  static bool Refuse(const char* szText) {
    ReportCacheRefusal(szText);
    return false;
  }

  std::unordered_map<uint32_t, T*> m_mapIds;
  std::vector<T*> m_arrItems;
  std::unordered_set<const T*> m_setStored;
  bool m_bOwner = false;
};
