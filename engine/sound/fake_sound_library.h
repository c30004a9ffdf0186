// Files and resource-only libraries in memory, for tests of the sound library's build and
// of the player's load. A library is a file whose resources are a map; anything else in
// a file makes it a file that cannot be opened as a library.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/sound/sound_library.h"

struct FakeFile {
  std::vector<uint8_t> arrBytes;  // a plain file's contents
  bool bLibrary = false;
  std::map<uint16_t, std::vector<uint8_t>> mapResources;
};

class FakeSoundLibrary final : public SoundLibraryStore {
 public:
  Module Open(const std::string& strPath) override;
  std::span<const uint8_t> Resource(Module hModule, uint16_t nId) override;
  void Close(Module hModule) override;
  bool FileExists(const std::string& strPath) override { return m_mapFiles.count(strPath) != 0; }
  bool DuplicateFile(const std::string& strFrom, const std::string& strTo) override;
  bool ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) override;
  Update BeginUpdate(const std::string& strPath) override;
  bool AddResource(Update hUpdate, uint16_t nId, const std::vector<uint8_t>& arrBytes) override;
  bool EndUpdate(Update hUpdate) override;
  bool RenameFile(const std::string& strFrom, const std::string& strTo, bool bReplace) override;
  void RemoveFile(const std::string& strPath) override { m_mapFiles.erase(strPath); }
  std::string UniqueTag() override { return m_strTag; }
  void DebugOutput(const std::string& strLine) override { m_arrDebugLines.push_back(strLine); }

  // The builder folder of a set: the empty template and each wave of arrWaves (index i is
  // resource id i + 1); an empty wave is left out.
  void AddBuilderFolder(const SoundSet& set, const std::vector<std::vector<uint8_t>>& arrWaves);

  std::map<std::string, FakeFile> m_mapFiles;
  std::string m_strTag = "7";
  bool m_bEndUpdateFails = false;
  std::function<void()> m_fnBeforeRename;  // another client at work meanwhile
  std::vector<std::string> m_arrDebugLines;
  int m_nOpenModules = 0;

 private:
  std::map<Update, std::pair<std::string, FakeFile>> m_mapUpdates;
  std::map<Module, FakeFile> m_mapModules;  // a module keeps what it read when opened
  Module m_nNextHandle = 1;
};
