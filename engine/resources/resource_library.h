// The resource libraries: the common "resources.dat" and one library per game family.
// The library decides which file a path belongs to, opens them while resources are
// created or restored, builds a missing library from the builder folder's sources, and
// falls back to low-memory mode when the device cannot hold every resource.
//
// A library made from the template gets every builder file that belongs to it (the rule
// is in LibraryChoice), not only what this start asks for: a later start of another kind,
// or one that draws another room variant, may find the builder folder gone. A resource
// still missing from an existing library is added when the builder folder has it.
//
// A library update rewrites the whole file, and Windows refuses it while the library is
// open, so the files of a pass are gathered and written when the pass frees the
// libraries: one update per library per pass.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render_base/error_sink.h"
#include "engine/resources/library_choice.h"
#include "engine/resources/library_store.h"

class RenderResource;

// Below this much texture memory the first pass already runs in low-memory mode.
constexpr uint32_t LOW_TEXTURE_MEMORY_MB = 64;

class ResourceLibrary {
 public:
  ResourceLibrary(LibraryStore& store, LibraryHost& host, ErrorSink& errors)
      : m_Store(store), m_Host(host), m_Errors(errors) {}
  ~ResourceLibrary() { FreeLibraries(); }

  // The client's table of game kinds; a start chooses its game library from it.
  void SetGameKinds(GameKindTable arrKinds) { m_Choice = LibraryChoice(std::move(arrKinds)); }
  // A kind the table does not hold keeps the game library chosen before.
  void SelectGameLibrary(unsigned nGameKind);
  std::string GetBuilderFolder() const { return m_strBuilderFolder; }
  std::string GetMeshFolder() const { return m_strBuilderFolder + "Meshes/"; }
  // The open module that holds (or would hold) the path; 0 when that library is closed.
  LibraryStore::Module SelectModule(const std::string& strPath) const;
  bool OpenLibrary();
  // Closes the libraries, then writes the files added while they were open.
  void FreeLibraries();
  // Adds a builder file, read now, to its library: at once when the libraries are closed,
  // else when they are freed. False when the file is missing or empty, or the write failed.
  bool AddFile(const std::string& strPath);

  // A resource that could not be created. Low-memory mode excuses an excusable one, and
  // the trace still names it and the count grows. Otherwise the pass fails; when the data
  // is in neither its library nor the builder folder it fails without the low-memory
  // retry, which could only hide the missing file. True when the pass goes on.
  bool CreateFailed(const std::string& strName, const std::string& strSource,
                    bool bExcusable = true);
  // How many resources were excused; one that a restore excuses again counts once.
  uint32_t GetExcusedCount() const { return uint32_t(m_setExcused.size()); }

  bool LoadIntoDevice();
  bool ReloadResources();
  bool ResetResourcesOnLost();
  bool ReleaseAllResources();

  // Singleton of the programs, over the Windows module store and the resource cache.
  static ResourceLibrary* Instance();

  // The effect whose parameters describe the resources and hold every technique.
  RenderResource* GetCurrentEffect() const { return m_pCurrentEffect; }
  void SetCurrentEffect(RenderResource* pEffect) { m_pCurrentEffect = pEffect; }
  bool IsLowMemory() const { return m_bLowMemory; }
  bool IsLowGraphics() const { return m_bLowGraphics; }
  void SetLowGraphics(bool bLowGraphics) { m_bLowGraphics = bLowGraphics; }
  const std::string& GetGameLibraryFile() const { return m_Game.strFile; }
  // Directory the library files lie in ("" = the working directory), with a slash.
  void SetFolder(const std::string& strFolder) { m_strFolder = strFolder; }

 private:
  std::string LibraryFileOf(const std::string& strPath) const;
  bool OpenOne(const std::string& strFile, LibraryStore::Module& hModule);
  void GatherBuilderFiles(const std::string& strFile);
  bool QueueFile(const std::string& strPath);
  bool WritePending();
  bool SourceMissing(const std::string& strPath) const;
  bool CreateAll();
  bool RetryInLowMemory();

  LibraryStore& m_Store;
  LibraryHost& m_Host;
  ErrorSink& m_Errors;
  std::string m_strFolder;
  std::string m_strBuilderFolder = "BuilderData/";
  std::string m_strCommonFile{COMMON_LIBRARY};
  GameLibrary m_Game{"BoardGames", "resources2.dat"};
  LibraryChoice m_Choice;
  LibraryStore::Module m_hCommon = 0;
  LibraryStore::Module m_hGame = 0;
  // Library file -> the entries waiting for the libraries to be freed.
  std::map<std::string, LibraryEntries> m_mapPending;
  RenderResource* m_pCurrentEffect = nullptr;
  bool m_bLowGraphics = false;
  bool m_bLowMemory = false;
  bool m_bMissing = false;  // this pass found a resource's data nowhere
  std::set<std::string> m_setExcused;
};
