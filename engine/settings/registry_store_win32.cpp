/*
 * Reads and writes settings as DWORD values under one machine-wide registry key, whose path is
 * built from the program's string resources. Every read or write opens the key and closes it
 * again, so no handle is kept between calls. UseRegistrySettings passes such a store to
 * GameProperty, which accepts it only before its singleton exists.
 */
#include "engine/settings/registry_store_win32.h"

#include <windows.h>

#include <memory>

#include "engine/settings/game_property.h"
#include "engine/settings/resource_string_win32.h"

namespace {

constexpr UINT IDS_PRODUCT = 103;
constexpr UINT IDS_MAKER = 104;

std::string ResourceStringOr(UINT nId, const char* szFallback) {
  std::string str = LoadResourceString(nId);
  return str.empty() ? szFallback : str;
}

}  // namespace

std::optional<uint32_t> RegistryStore::ReadDword(const std::string& strName) const {
  HKEY hKey = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, m_strKeyPath.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
    return std::nullopt;
  // cbValue goes in as the buffer's size and comes back as the size of the stored data.
  DWORD dwType = 0, dwValue = 0, cbValue = sizeof(dwValue);
  // A longer value fails with ERROR_MORE_DATA, a shorter one is caught by the size.
  LONG nResult = RegQueryValueExA(hKey, strName.c_str(), nullptr, &dwType,
                                  reinterpret_cast<BYTE*>(&dwValue), &cbValue);
  // Closed before the result is judged, so both returns below leave no open handle.
  RegCloseKey(hKey);
  if (nResult != ERROR_SUCCESS || dwType != REG_DWORD || cbValue != sizeof(DWORD))
    return std::nullopt;
  return dwValue;
}

bool RegistryStore::WriteDwords(std::span<const NamedValue> arrValues) {
  HKEY hKey = nullptr;
  // Opens the key, or creates it when absent.
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, m_strKeyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_WRITE, nullptr, &hKey, nullptr) != ERROR_SUCCESS)
    return false;
  bool bAllWritten = true;
  for (const NamedValue& value : arrValues) {
    DWORD dwValue = value.nValue;
    // One failure makes the result false, but the remaining values are still written.
    bAllWritten &=
        RegSetValueExA(hKey, value.strName.c_str(), 0, REG_DWORD,
                       reinterpret_cast<const BYTE*>(&dwValue), sizeof(dwValue)) == ERROR_SUCCESS;
  }
  RegCloseKey(hKey);
  return bAllWritten;
}

std::string SettingsKeyPath() {
  return "Software\\" + ResourceStringOr(IDS_MAKER, "Korvane") + "\\" +
         ResourceStringOr(IDS_PRODUCT, "Ludomira") + "\\Settings";
}

bool UseRegistrySettings() {
  return GameProperty::UseStore(std::make_unique<RegistryStore>(SettingsKeyPath()));
}
