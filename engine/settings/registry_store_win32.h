#pragma once

#include <string>

#include "engine/settings/settings_store.h"

// Settings as REG_DWORD values under one key of HKEY_LOCAL_MACHINE.
class RegistryStore : public SettingsStore {
 public:
  explicit RegistryStore(std::string strKeyPath) : m_strKeyPath(std::move(strKeyPath)) {}

  std::optional<uint32_t> ReadDword(const std::string& strName) const override;
  bool WriteDwords(std::span<const NamedValue> arrValues) override;

  const std::string& KeyPath() const { return m_strKeyPath; }

 private:
  std::string m_strKeyPath;
};

// "Software\<maker>\<product>\Settings", with maker and product from the program's
// string resources 104 and 103 ("Korvane" and "Ludomira" when a module has none).
std::string SettingsKeyPath();

// Makes GameProperty read and write the registry; call before its first use.
bool UseRegistrySettings();
