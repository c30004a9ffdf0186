// The sound library: a resource-only Windows module whose RT_RCDATA resource n holds the
// complete wave file of sound id n. When it is missing or cannot be opened it is built
// from the builder folder: the empty template copied, each wave added as a resource.
//
// Two clients may start at once in one folder. Each builds under a name of its own and
// moves the finished library into place; a client that finds the place taken uses the
// library already there, so nobody reads a half-written library or copies the template
// over one another client reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/sound/sound_set.h"

class SoundLibraryStore {
 public:
  using Module = uintptr_t;  // 0 = not open
  using Update = uintptr_t;  // 0 = refused

  virtual ~SoundLibraryStore() = default;
  virtual Module Open(const std::string& strPath) = 0;
  // The bytes of resource nId, valid until Close; empty when missing, empty or unloadable.
  virtual std::span<const uint8_t> Resource(Module hModule, uint16_t nId) = 0;
  virtual void Close(Module hModule) = 0;

  virtual bool FileExists(const std::string& strPath) = 0;
  virtual bool DuplicateFile(const std::string& strFrom, const std::string& strTo) = 0;
  // The whole file; false when it cannot be opened or read completely.
  virtual bool ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) = 0;
  virtual Update BeginUpdate(const std::string& strPath) = 0;
  virtual bool AddResource(Update hUpdate, uint16_t nId, const std::vector<uint8_t>& arrBytes) = 0;
  // Writes the update's changes; false when the file was not written.
  virtual bool EndUpdate(Update hUpdate) = 0;
  // Renames strFrom to strTo; without bReplace, false when strTo exists.
  virtual bool RenameFile(const std::string& strFrom, const std::string& strTo, bool bReplace) = 0;
  virtual void RemoveFile(const std::string& strPath) = 0;
  // Tells this process's build apart from another's (the process id).
  virtual std::string UniqueTag() = 0;
  virtual void DebugOutput(const std::string& strLine) = 0;
};

// Builds the set's library; true when a complete library stands in place afterwards (this
// client's or another's). Writes "> Add to sound library:" + file name for every wave added.
bool BuildSoundLibrary(SoundLibraryStore& store, const SoundSet& set);
