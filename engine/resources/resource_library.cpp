// Index: choosing libraries · opening and building · the passes over the resources ·
// loading into a new device with the low-memory retry.
#include "engine/resources/resource_library.h"

#include "engine/resources/render_resource.h"
#include "engine/resources/resource_names.h"
#include "engine/trace/trace_log.h"

void ResourceLibrary::SelectGameLibrary(unsigned nGameKind) {
  GameLibrary library = GameLibraryOfKind(nGameKind);
  m_strGameFolder = library.szFolder;
  m_strGameFile = library.szFile;
}

bool ResourceLibrary::InGameLibrary(const std::string& strPath) const {
  return strPath.find(m_strGameFolder) != std::string::npos;
}

LibraryStore::Module ResourceLibrary::SelectModule(const std::string& strPath) const {
  return InGameLibrary(strPath) ? m_hGame : m_hCommon;
}

// A missing library starts as a copy of the empty template and fills up as resources
// are loaded from their sources.
bool ResourceLibrary::OpenOne(const std::string& strFile, LibraryStore::Module& hModule) {
  if (hModule)
    return true;
  const std::string strPath = m_strFolder + strFile;
  if (!m_Store.FileExists(strPath))
    m_Store.DuplicateFile(m_strFolder + m_strBuilderFolder + std::string(EMPTY_LIBRARY), strPath);
  hModule = m_Store.Open(strPath);
  return hModule != 0;
}

bool ResourceLibrary::OpenLibrary() {
  bool bCommon = OpenOne(m_strCommonFile, m_hCommon);
  bool bGame = OpenOne(m_strGameFile, m_hGame);
  return bCommon && bGame;
}

void ResourceLibrary::FreeLibraries() {
  for (LibraryStore::Module* pModule : {&m_hCommon, &m_hGame}) {
    if (*pModule)
      m_Store.Close(*pModule);
    *pModule = 0;
  }
  WritePending();
}

std::string ResourceLibrary::LibraryFileOf(const std::string& strPath) const {
  return m_strFolder + (InGameLibrary(strPath) ? m_strGameFile : m_strCommonFile);
}

// The same file added twice in a pass (the low-memory retry) is written once.
bool ResourceLibrary::AddFile(const std::string& strPath) {
  std::vector<uint8_t> arrBytes;
  if (!m_Store.ReadFile(m_strFolder + strPath, arrBytes) || arrBytes.empty())
    return false;
  m_mapPending[LibraryFileOf(strPath)][LibraryEntryName(strPath)] = std::move(arrBytes);
  return m_hCommon || m_hGame || WritePending();
}

// A library that cannot be written (in use, read-only) stays as it was; its resources
// came from their sources in this run and are gathered again on the next start, so the
// failed entries are dropped rather than retried at every pass.
bool ResourceLibrary::WritePending() {
  bool bWritten = true;
  for (const auto& [strLibrary, mapEntries] : m_mapPending)
    bWritten = m_Store.AddEntries(strLibrary, mapEntries) && bWritten;
  m_mapPending.clear();
  return bWritten;
}

// The pass stops at the first resource that fails; the trace names it.
bool ResourceLibrary::CreateAll() {
  return m_Host.ForEachResource([](RenderResource& r) {
    if (r.Create()) return true;
    LUDO_TRACE("resource failed %s", r.GetName().c_str());
    return false;
  });
}

bool ResourceLibrary::ReloadResources() {
  if (!m_Host.HasDevice() || !OpenLibrary()) {
    FreeLibraries();
    return false;
  }
  bool bResult = m_Host.ForEachResource([](RenderResource& r) { return r.Restore(); });
  FreeLibraries();
  return bResult;
}

bool ResourceLibrary::ResetResourcesOnLost() {
  return m_Host.ForEachResource([](RenderResource& r) { return r.OnLost(); });
}

bool ResourceLibrary::ReleaseAllResources() {
  return m_Host.ForEachResource([](RenderResource& r) { return r.Release(); });
}

// A device that cannot hold every resource gets a second pass in low-memory mode, which
// excuses failing resources and halves large textures; the registry remembers it. The
// files the first pass added are written before it: only textures read from the library
// are halved.
bool ResourceLibrary::LoadIntoDevice() {
  if (!m_Host.HasDevice() || !OpenLibrary()) {
    FreeLibraries();
    return false;
  }
  m_Host.EvictManagedResources();
  m_bLowMemory = m_bLowMemory || m_Host.GetLowMemorySetting() >= 1 ||
                 m_Host.GetTextureMemoryMB() < LOW_TEXTURE_MEMORY_MB;
  bool bResult = CreateAll();
  if (!bResult && !m_bLowMemory) {
    m_Host.WriteLowMemorySetting(1);
    m_bLowMemory = true;
    m_Errors.SetCode(ERR_RESOURCES_LOW_MEMORY);
    ReleaseAllResources();
    m_Host.EvictManagedResources();
    FreeLibraries();
    OpenLibrary();
    bResult = CreateAll();
    if (!bResult) {
      m_Host.WriteLowMemorySetting(2);
      m_Errors.SetCode(ERR_RESOURCES_FAILED);
    }
  }
  FreeLibraries();
  return bResult;
}
