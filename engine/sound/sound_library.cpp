#include "engine/sound/sound_library.h"

#include "engine/trace/trace_log.h"

namespace {

// Adds every wave of the set that can be read; a missing, empty or unreadable file is
// skipped. The number of waves added.
int AddWaves(SoundLibraryStore& store, SoundLibraryStore::Update hUpdate, const SoundSet& set) {
  int nAdded = 0;
  std::vector<uint8_t> arrWave;
  for (size_t i = 0; i < set.arrSounds.size(); ++i) {
    const char* szFile = set.arrSounds[i].szWaveFile;
    if (!store.ReadFile(std::string(set.szBuilderFolder) + szFile, arrWave) || arrWave.empty() ||
        !store.AddResource(hUpdate, uint16_t(i + 1), arrWave))
      continue;
    store.DebugOutput(std::string("> Add to sound library:") + szFile + "\n");
    ++nAdded;
  }
  return nAdded;
}

// The finished build takes the library's place. A library that is there already was
// either damaged (it could not be opened: replace it) or finished meanwhile by another
// client (keep it).
bool MoveIntoPlace(SoundLibraryStore& store, const std::string& strBuilt,
                   const std::string& strLibrary, bool bDamaged) {
  if (store.RenameFile(strBuilt, strLibrary, bDamaged)) return true;
  store.RemoveFile(strBuilt);
  const bool bThere = store.FileExists(strLibrary);
  LUDO_TRACE("sound library %s: %s", strLibrary.c_str(),
             bThere ? "another client built it first" : "cannot be put in place");
  return bThere;
}

}  // namespace

bool BuildSoundLibrary(SoundLibraryStore& store, const SoundSet& set) {
  const std::string strLibrary = set.szLibrary;
  const std::string strBuilt = strLibrary + "." + store.UniqueTag() + ".tmp";
  const bool bDamaged = store.FileExists(strLibrary);
  if (!store.DuplicateFile(std::string(set.szBuilderFolder) + set.szTemplate, strBuilt))
    return false;
  const SoundLibraryStore::Update hUpdate = store.BeginUpdate(strBuilt);
  if (!hUpdate) {
    store.RemoveFile(strBuilt);
    return false;
  }
  const int nAdded = AddWaves(store, hUpdate, set);
  // An update that was not written leaves the bare template, which would open on every
  // later start and keep the client silent for good: it must not take the library's place.
  if (!store.EndUpdate(hUpdate)) {
    store.RemoveFile(strBuilt);
    return false;
  }
  LUDO_TRACE("sound library %s built: %d of %zu waves", strLibrary.c_str(), nAdded,
             set.arrSounds.size());
  return MoveIntoPlace(store, strBuilt, strLibrary, bDamaged);
}
