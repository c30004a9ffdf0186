// The resource-only modules behind the resource library: Windows modules opened as data
// files on Windows (library_store_win32), a map in tests.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Entry name -> bytes: what one update adds to (or replaces in) a library.
using LibraryEntries = std::map<std::string, std::vector<uint8_t>>;

class LibraryStore {
 public:
  using Module = uintptr_t;  // 0 = not open

  virtual ~LibraryStore() = default;
  virtual bool FileExists(const std::string& strPath) = 0;
  virtual bool DuplicateFile(const std::string& strFrom, const std::string& strTo) = 0;
  virtual Module Open(const std::string& strPath) = 0;
  virtual void Close(Module hModule) = 0;
  // Whether an open module holds an RT_RCDATA entry of that name.
  virtual bool HoldsEntry(Module hModule, const std::string& strEntry) = 0;
  // Writes every entry as RT_RCDATA in one update, keeping the library's other entries.
  // All or nothing: when any part fails the library is left as it was.
  virtual bool AddEntries(const std::string& strLibrary, const LibraryEntries& mapEntries) = 0;
  // The whole file; false when it cannot be opened or read completely.
  virtual bool ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) = 0;
  // Every file below a folder (ending in "/"), as paths relative to it with "/" between
  // names; nothing when the folder is missing.
  virtual std::vector<std::string> ListFiles(const std::string& strFolder) = 0;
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
