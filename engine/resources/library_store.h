// The resource-only modules behind the resource library: Windows modules opened as data
// files on Windows (library_store_win32), a map in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LibraryStore {
 public:
  using Module = uintptr_t;  // 0 = not open

  virtual ~LibraryStore() = default;
  virtual bool FileExists(const std::string& strPath) = 0;
  virtual bool DuplicateFile(const std::string& strFrom, const std::string& strTo) = 0;
  virtual Module Open(const std::string& strPath) = 0;
  virtual void Close(Module hModule) = 0;
  // Appends (or replaces) one RT_RCDATA entry, keeping the library's other entries.
  virtual bool AddEntry(const std::string& strLibrary, const std::string& strEntry,
                        const std::vector<uint8_t>& arrBytes) = 0;
  // The whole file; false when it cannot be opened or read completely.
  virtual bool ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) = 0;
};

// What the library needs of the device, the settings and the resource cache.
class LibraryHost {
 public:
  virtual ~LibraryHost() = default;
  virtual bool HasDevice() = 0;
  virtual void EvictManagedResources() = 0;
  virtual uint32_t GetTextureMemoryMB() = 0;
  virtual uint32_t GetLowMemorySetting() = 0;
  virtual void WriteLowMemorySetting(uint32_t nValue) = 0;
  // Calls op on every cached resource in cache order, stopping at the first false.
  virtual bool ForEachResource(bool (*op)(class RenderResource&)) = 0;
};
