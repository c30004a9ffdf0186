#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct NamedValue {
  std::string strName;
  uint32_t nValue;
};

// Where the settings live: the registry in the programs, memory in native tests.
// Values come from outside the program, so a store hands out only values stored
// exactly as a 32-bit DWORD (type REG_DWORD, 4 bytes); any other type or size
// counts as absent and the caller keeps its default.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual std::optional<uint32_t> ReadDword(const std::string& strName) const = 0;
  // Writes all values in one opening of the key; false, with nothing written, when
  // the key cannot be created or opened for writing.
  virtual bool WriteDwords(std::span<const NamedValue> arrValues) = 0;

  bool WriteDword(const std::string& strName, uint32_t nValue) {
    const NamedValue value{strName, nValue};
    return WriteDwords({&value, 1});
  }
};
