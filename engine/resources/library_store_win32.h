// Resource libraries as Windows modules: opened as data files by full path (so the file
// checked or built is the one opened, not another found on the DLL search path) and
// appended to with the resource update functions.
#pragma once

#include "engine/resources/library_store.h"

class LibraryStoreWin32 : public LibraryStore {
 public:
  bool FileExists(const std::string& strPath) override;
  bool DuplicateFile(const std::string& strFrom, const std::string& strTo) override;
  Module Open(const std::string& strPath) override;
  void Close(Module hModule) override;
  bool HoldsEntry(Module hModule, const std::string& strEntry) override;
  bool AddEntries(const std::string& strLibrary, const LibraryEntries& mapEntries) override;
  bool ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) override;
  std::vector<std::string> ListFiles(const std::string& strFolder) override;
};

// The full path of a file relative to the working directory.
std::string FullPathOf(const std::string& strPath);
