// Index: choosing libraries · opening and building · a resource that fails · the passes
// over the resources · loading into a new device with the low-memory retry.
#include "engine/resources/resource_library.h"

#include "engine/resources/render_resource.h"
#include "engine/resources/resource_names.h"
#include "engine/trace/trace_log.h"

void ResourceLibrary::SelectGameLibrary(unsigned nGameKind) {
  if (std::optional<GameLibrary> library = m_Choice.GameLibraryOf(nGameKind)) m_Game = *library;
}

std::string ResourceLibrary::LibraryFileOf(const std::string& strPath) const {
  return m_Choice.LibraryFileOf(strPath, m_Game);
}

// Another game's file lies in a library this start does not open.
LibraryStore::Module ResourceLibrary::SelectModule(const std::string& strPath) const {
  std::string strFile = LibraryFileOf(strPath);
  return strFile == m_strCommonFile ? m_hCommon : strFile == m_Game.strFile ? m_hGame : 0;
}

// A missing library starts as a copy of the empty template and gets every builder file
// that belongs to it, written when the pass frees the libraries.
bool ResourceLibrary::OpenOne(const std::string& strFile, LibraryStore::Module& hModule) {
  if (hModule) return true;
  const std::string strPath = m_strFolder + strFile;
  if (!m_Store.FileExists(strPath) &&
      m_Store.DuplicateFile(m_strFolder + m_strBuilderFolder + std::string(EMPTY_LIBRARY), strPath))
    GatherBuilderFiles(strFile);
  hModule = m_Store.Open(strPath);
  return hModule != 0;
}

void ResourceLibrary::GatherBuilderFiles(const std::string& strFile) {
  int nFiles = 0;
  for (const std::string& strName : m_Store.ListFiles(m_strFolder + m_strBuilderFolder)) {
    const std::string strPath = m_strBuilderFolder + strName;
    if (LibraryChoice::IsResourceFile(strPath) && LibraryFileOf(strPath) == strFile)
      nFiles += QueueFile(strPath);
  }
  LUDO_TRACE("library new %s: %d builder files", strFile.c_str(), nFiles);
}

bool ResourceLibrary::OpenLibrary() {
  bool bCommon = OpenOne(m_strCommonFile, m_hCommon);
  bool bGame = OpenOne(m_Game.strFile, m_hGame);
  return bCommon && bGame;
}

void ResourceLibrary::FreeLibraries() {
  for (LibraryStore::Module* pModule : {&m_hCommon, &m_hGame}) {
    if (*pModule) m_Store.Close(*pModule);
    *pModule = 0;
  }
  WritePending();
}

// The same file added twice in a pass (the low-memory retry) is written once.
bool ResourceLibrary::QueueFile(const std::string& strPath) {
  std::vector<uint8_t> arrBytes;
  if (!m_Store.ReadFile(m_strFolder + strPath, arrBytes) || arrBytes.empty()) return false;
  m_mapPending[m_strFolder + LibraryFileOf(strPath)][LibraryEntryName(strPath)] =
      std::move(arrBytes);
  return true;
}

bool ResourceLibrary::AddFile(const std::string& strPath) {
  const std::string strFile = LibraryFileOf(strPath);
  if (strFile != m_strCommonFile && strFile != m_Game.strFile)
    return false;  // another game's library is not this start's to write
  return QueueFile(strPath) && (m_hCommon || m_hGame || WritePending());
}

// A library that cannot be written (in use, read-only) stays as it was; its resources
// came from their sources in this run and are gathered again on the next start, so the
// failed entries are dropped rather than retried at every pass.
bool ResourceLibrary::WritePending() {
  bool bWritten = true;
  for (const auto& [strLibrary, mapEntries] : m_mapPending) {
    bool bAdded = m_Store.AddEntries(strLibrary, mapEntries);
    if (bAdded)
      for (const auto& entry : mapEntries)
        LUDO_TRACE("library added %s %s", strLibrary.c_str(), entry.first.c_str());
    bWritten = bAdded && bWritten;
  }
  m_mapPending.clear();
  return bWritten;
}

bool ResourceLibrary::SourceMissing(const std::string& strPath) const {
  return !strPath.empty() &&
         !m_Store.HoldsEntry(SelectModule(strPath), LibraryEntryName(strPath)) &&
         !m_Store.FileExists(m_strFolder + strPath);
}

bool ResourceLibrary::CreateFailed(const std::string& strName, const std::string& strSource,
                                   bool bExcusable) {
  bool bMissing = SourceMissing(strSource);
  if (bExcusable && m_bLowMemory) {
    m_setExcused.insert(strName);
    LUDO_TRACE("resource excused %s%s%s", strName.c_str(), bMissing ? " missing " : "",
               bMissing ? strSource.c_str() : "");
    return true;
  }
  if (bMissing) LUDO_TRACE("resource missing %s %s", strName.c_str(), strSource.c_str());
  m_bMissing = m_bMissing || bMissing;
  return false;
}

// The pass stops at the first resource that fails; the trace names it.
bool ResourceLibrary::CreateAll() {
  m_bMissing = false;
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
bool ResourceLibrary::RetryInLowMemory() {
  m_Host.WriteLowMemorySetting(1);
  m_bLowMemory = true;
  m_Errors.SetCode(ERR_RESOURCES_LOW_MEMORY);
  ReleaseAllResources();
  m_Host.EvictManagedResources();
  FreeLibraries();
  OpenLibrary();
  bool bResult = CreateAll();
  if (!bResult) m_Host.WriteLowMemorySetting(2);
  return bResult;
}

// A missing resource gets no retry: low-memory mode cannot bring it back, only excuse
// it and show a room without it. Every failed load leaves its code, so that a start
// that shows nothing never ends as a success.
bool ResourceLibrary::LoadIntoDevice() {
  if (!m_Host.HasDevice()) return false;
  if (!OpenLibrary()) {
    LUDO_TRACE("libraries cannot be opened");
    FreeLibraries();
    m_Errors.SetCode(ERR_RESOURCES_FAILED);
    return false;
  }
  m_Host.EvictManagedResources();
  m_bLowMemory = m_bLowMemory || m_Host.GetLowMemorySetting() >= 1 ||
                 m_Host.GetTextureMemoryMB() < LOW_TEXTURE_MEMORY_MB;
  LUDO_TRACE("resources load%s", m_bLowMemory ? " in low-memory mode" : "");
  bool bResult = CreateAll();
  if (!bResult && !m_bLowMemory && !m_bMissing) bResult = RetryInLowMemory();
  if (!bResult) m_Errors.SetCode(ERR_RESOURCES_FAILED);
  if (!m_setExcused.empty()) LUDO_TRACE("resources excused %u", GetExcusedCount());
  FreeLibraries();
  LUDO_TRACE("resources %s", bResult ? "loaded" : "failed");
  return bResult;
}
