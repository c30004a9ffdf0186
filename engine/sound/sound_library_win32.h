// The sound library as a Windows module: opened as a data file by full path (so the file
// built is the one opened, not another found on the DLL search path), built with the
// resource update functions and moved into place by rename.
#pragma once

#include "engine/sound/sound_library.h"

class SoundLibraryWin32 final : public SoundLibraryStore {
 public:
  static SoundLibraryWin32* Instance();

  Module Open(const std::string& strPath) override;
  std::span<const uint8_t> Resource(Module hModule, uint16_t nId) override;
  void Close(Module hModule) override;
  bool FileExists(const std::string& strPath) override;
  bool DuplicateFile(const std::string& strFrom, const std::string& strTo) override;
  bool ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) override;
  Update BeginUpdate(const std::string& strPath) override;
  bool AddResource(Update hUpdate, uint16_t nId, const std::vector<uint8_t>& arrBytes) override;
  bool EndUpdate(Update hUpdate) override;
  bool RenameFile(const std::string& strFrom, const std::string& strTo, bool bReplace) override;
  void RemoveFile(const std::string& strPath) override;
  std::string UniqueTag() override;
  void DebugOutput(const std::string& strLine) override;
};
