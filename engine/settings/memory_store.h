#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/settings/settings_store.h"

// Value types as the registry numbers them, so a test can store what a user might
// have put in the registry by hand.
enum : uint32_t {
  STORE_TYPE_STRING = 1,
  STORE_TYPE_BINARY = 3,
  STORE_TYPE_DWORD = 4,
  STORE_TYPE_QWORD = 11
};

// A settings store in memory, for native tests and for programs without a registry.
class MemoryStore : public SettingsStore {
 public:
  struct RawValue {
    uint32_t nType;
    std::vector<uint8_t> arrBytes;
  };

  std::optional<uint32_t> ReadDword(const std::string& strName) const override;
  bool WriteDwords(std::span<const NamedValue> arrValues) override;

  // Stores a value of any type, as a hand-edited registry could hold it.
  void SetRaw(const std::string& strName, uint32_t nType, std::vector<uint8_t> arrBytes);
  const std::map<std::string, RawValue>& Values() const { return m_mapValues; }
  // Imitates a key that cannot be created: every write fails.
  void SetWritable(bool bWritable) { m_bWritable = bWritable; }
  int WriteCount() const { return m_nWrites; }

 private:
  std::map<std::string, RawValue> m_mapValues;
  bool m_bWritable = true;
  int m_nWrites = 0;
};
