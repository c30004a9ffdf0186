/*
 * Holds typed raw values in a map by name and hands one back only if it is a four-byte DWORD, the
 * same rule RegistryStore applies.
 */
#include "engine/settings/memory_store.h"

#include <cstring>

std::optional<uint32_t> MemoryStore::ReadDword(const std::string& strName) const {
  auto it = m_mapValues.find(strName);
  if (it == m_mapValues.end() || it->second.nType != STORE_TYPE_DWORD ||
      it->second.arrBytes.size() != 4)
    return std::nullopt;
  uint32_t nValue;
  std::memcpy(&nValue, it->second.arrBytes.data(), sizeof(nValue));
  return nValue;
}

bool MemoryStore::WriteDwords(std::span<const NamedValue> arrValues) {
  if (!m_bWritable) return false;
  for (const NamedValue& value : arrValues) {
    std::vector<uint8_t> arrBytes(4);
    std::memcpy(arrBytes.data(), &value.nValue, 4);
    // Replaces any earlier value under the name, its type included.
    m_mapValues[value.strName] = {STORE_TYPE_DWORD, std::move(arrBytes)};
    ++m_nWrites;
  }
  return true;
}

void MemoryStore::SetRaw(const std::string& strName, uint32_t nType,
                         std::vector<uint8_t> arrBytes) {
  // Ignores the writable flag and leaves the write count alone, so preparing a test does not
  // disturb its counts.
  m_mapValues[strName] = {nType, std::move(arrBytes)};
}
