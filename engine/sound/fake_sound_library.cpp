/*
 * Keeps files, open modules and pending updates in maps, so that building and loading a sound
 * library needs no disk. Open and BeginUpdate copy a library file under a new handle, and
 * resources added to an update reach the path only when EndUpdate puts the copy back. Modules and
 * updates draw their handles from one counter that starts at 1, which leaves 0 to mean failure.
 */
#include "engine/sound/fake_sound_library.h"

SoundLibraryStore::Module FakeSoundLibrary::Open(const std::string& strPath) {
  auto it = m_mapFiles.find(strPath);
  if (it == m_mapFiles.end() || !it->second.bLibrary) return 0;
  m_mapModules[m_nNextHandle] = it->second;
  ++m_nOpenModules;
  return m_nNextHandle++;
}

std::span<const uint8_t> FakeSoundLibrary::Resource(Module hModule, uint16_t nId) {
  // at() throws for a handle that is not open, so use after Close cannot pass unnoticed.
  const auto& mapResources = m_mapModules.at(hModule).mapResources;
  auto it = mapResources.find(nId);
  // The span points into the module's own copy and is valid only until Close.
  return it == mapResources.end() ? std::span<const uint8_t>() : std::span(it->second);
}

void FakeSoundLibrary::Close(Module hModule) {
  m_mapModules.erase(hModule);
  --m_nOpenModules;
}

bool FakeSoundLibrary::DuplicateFile(const std::string& strFrom, const std::string& strTo) {
  auto it = m_mapFiles.find(strFrom);
  if (it == m_mapFiles.end()) return false;
  m_mapFiles[strTo] = it->second;
  return true;
}

bool FakeSoundLibrary::ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) {
  auto it = m_mapFiles.find(strPath);
  if (it == m_mapFiles.end()) return false;
  arrBytes = it->second.arrBytes;
  return true;
}

SoundLibraryStore::Update FakeSoundLibrary::BeginUpdate(const std::string& strPath) {
  auto it = m_mapFiles.find(strPath);
  if (it == m_mapFiles.end() || !it->second.bLibrary) return 0;
  m_mapUpdates[m_nNextHandle] = {strPath, it->second};
  return m_nNextHandle++;
}

bool FakeSoundLibrary::AddResource(Update hUpdate, uint16_t nId,
                                   const std::vector<uint8_t>& arrBytes) {
  m_mapUpdates.at(hUpdate).second.mapResources[nId] = arrBytes;
  return true;
}

bool FakeSoundLibrary::EndUpdate(Update hUpdate) {
  // The update is taken out in either case: a failed end discards the added resources and leaves
  // the file as it was. The handle must be one that has not been ended yet.
  auto update = m_mapUpdates.extract(hUpdate);
  if (m_bEndUpdateFails) return false;
  m_mapFiles[update.mapped().first] = update.mapped().second;
  return true;
}

bool FakeSoundLibrary::RenameFile(const std::string& strFrom, const std::string& strTo,
                                  bool bReplace) {
  // Runs before the checks, so a test can let strTo appear at the last moment and make a rename
  // without bReplace fail.
  if (m_fnBeforeRename) m_fnBeforeRename();
  if (!m_mapFiles.count(strFrom) || (!bReplace && m_mapFiles.count(strTo))) return false;
  m_mapFiles[strTo] = m_mapFiles[strFrom];
  m_mapFiles.erase(strFrom);
  return true;
}

void FakeSoundLibrary::AddBuilderFolder(const SoundSet& set,
                                        const std::vector<std::vector<uint8_t>>& arrWaves) {
  const std::string strFolder = set.szBuilderFolder;
  m_mapFiles[strFolder + set.szTemplate].bLibrary = true;
  // Stops at the shorter of the two lists.
  for (size_t i = 0; i < arrWaves.size() && i < set.arrSounds.size(); ++i)
    if (!arrWaves[i].empty())
      m_mapFiles[strFolder + set.arrSounds[i].szWaveFile].arrBytes = arrWaves[i];
}
