#include "engine/resources/resource_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/render_base/recording_error_sink.h"
#include "engine/resources/render_resource.h"
#include "engine/resources/resource_names.h"
#include "engine/trace/trace_log.h"

namespace {

// Files on a disk and modules as maps of entry name to bytes.
class MemoryStore : public LibraryStore {
 public:
  bool FileExists(const std::string& strPath) override { return m_mapFiles.count(strPath) > 0; }
  bool DuplicateFile(const std::string& strFrom, const std::string& strTo) override {
    if (!FileExists(strFrom)) return false;
    m_mapFiles[strTo] = m_mapFiles[strFrom];
    m_mapEntries[strTo] = m_mapEntries[strFrom];
    return true;
  }
  Module Open(const std::string& strPath) override {
    if (!FileExists(strPath)) return 0;
    m_arrOpen.push_back(strPath);
    return m_arrOpen.size();
  }
  void Close(Module hModule) override { m_arrOpen.at(hModule - 1).clear(); }
  bool HoldsEntry(Module hModule, const std::string& strEntry) override {
    return hModule && m_mapEntries[m_arrOpen.at(hModule - 1)].count(strEntry) > 0;
  }
  bool AddEntries(const std::string& strLibrary, const LibraryEntries& mapEntries) override {
    ++m_mapUpdates[strLibrary];
    for (const std::string& strOpen : m_arrOpen)
      if (strOpen == strLibrary) return false;  // Windows refuses to update a loaded module
    if (m_setReadOnly.count(strLibrary) || !FileExists(strLibrary)) return false;
    for (const auto& [strEntry, arrBytes] : mapEntries)
      m_mapEntries[strLibrary][strEntry] = arrBytes;
    return true;
  }
  bool ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) override {
    auto it = m_mapFiles.find(strPath);
    if (it == m_mapFiles.end()) return false;
    arrBytes = it->second;
    return true;
  }
  std::vector<std::string> ListFiles(const std::string& strFolder) override {
    std::vector<std::string> arrNames;
    for (const auto& file : m_mapFiles)
      if (file.first.rfind(strFolder, 0) == 0)
        arrNames.push_back(file.first.substr(strFolder.size()));
    return arrNames;
  }
  void RemoveFiles(const std::string& strFolder) {
    for (const std::string& strName : ListFiles(strFolder)) m_mapFiles.erase(strFolder + strName);
  }
  int OpenCount() const {
    int n = 0;
    for (const std::string& str : m_arrOpen) n += !str.empty();
    return n;
  }

  std::map<std::string, std::vector<uint8_t>> m_mapFiles;
  std::map<std::string, LibraryEntries> m_mapEntries;
  std::map<std::string, int> m_mapUpdates;  // update calls, failed ones included
  std::set<std::string> m_setReadOnly;
  std::vector<std::string> m_arrOpen;
};

// A resource whose creation fails a scripted number of times unless the library is in
// low-memory mode and the resource is excused there. One with a source file not yet in
// its library is created from that file and adds it, and fails when the file is missing
// too, as the Direct3D kinds do.
class ScriptedResource : public RenderResource {
 public:
  ScriptedResource(std::string strName, int nFailures, bool bExcusedInLowMemory,
                   ResourceLibrary*& pLibrary, MemoryStore& store)
      : RenderResource(std::move(strName)),
        m_nFailures(nFailures),
        m_bExcused(bExcusedInLowMemory),
        m_pLibrary(pLibrary),
        m_Store(store) {}
  bool Create() override {
    ++m_nCreates;
    if (!m_strSource.empty() &&
        !m_Store.HoldsEntry(m_pLibrary->SelectModule(m_strSource), LibraryEntryName(m_strSource))) {
      if (!m_Store.FileExists(m_strSource))
        return m_pLibrary->CreateFailed(m_strName, m_strSource, m_bExcused);
      ++m_nFromSource;
      m_pLibrary->AddFile(m_strSource);
    }
    if (m_nFailures > 0) {
      --m_nFailures;
      return m_pLibrary->CreateFailed(m_strName, m_strSource, m_bExcused);
    }
    m_bCreated = true;
    return true;
  }
  bool Restore() override { return true; }
  bool OnLost() override { return true; }
  bool Release() override {
    m_bCreated = false;
    ++m_nReleases;
    return true;
  }
  bool IsCreated() const override { return m_bCreated; }

  int m_nFailures, m_nCreates = 0, m_nReleases = 0, m_nFromSource = 0;
  bool m_bExcused, m_bCreated = false;
  std::string m_strSource;
  ResourceLibrary*& m_pLibrary;
  MemoryStore& m_Store;
};

class FakeHost : public LibraryHost {
 public:
  bool HasDevice() override { return m_bDevice; }
  void EvictManagedResources() override { ++m_nEvictions; }
  uint32_t GetTextureMemoryMB() override { return m_nTextureMB; }
  uint32_t GetLowMemorySetting() override { return m_nLowMemory; }
  void WriteLowMemorySetting(uint32_t n) override {
    m_nLowMemory = n;
    m_arrWrites.push_back(n);
  }
  bool ForEachResource(bool (*op)(RenderResource&)) override {
    for (auto& p : m_arrResources)
      if (!op(*p)) return false;
    return true;
  }

  bool m_bDevice = true;
  uint32_t m_nTextureMB = 256, m_nLowMemory = 0;
  int m_nEvictions = 0;
  std::vector<uint32_t> m_arrWrites;
  std::vector<std::unique_ptr<ScriptedResource>> m_arrResources;
};

struct Fixture {
  MemoryStore store;
  FakeHost host;
  RecordingErrorSink errors;
  ResourceLibrary library{store, host, errors};
  ResourceLibrary* pLibrary = &library;

  Fixture() { store.m_mapFiles["BuilderData/resources_empty.dat"] = {'M', 'Z'}; }
  ScriptedResource& Add(const char* szName, int nFailures, bool bExcused = true,
                        const char* szSource = "") {
    host.m_arrResources.push_back(
        std::make_unique<ScriptedResource>(szName, nFailures, bExcused, pLibrary, store));
    host.m_arrResources.back()->m_strSource = szSource;
    return *host.m_arrResources.back();
  }
};

// Three kinds as a client's table has them: two share a game library, one has its own.
const GameKindTable KINDS = {{1, "BoardGames", "resources2.dat"},
                             {2, "BoardGames", "resources2.dat"},
                             {3, "Backgammon", "resources8.dat"}};

// One start of a client in a folder: a fresh library over the same disk, asking for the
// given builder files.
struct Start {
  FakeHost host;
  RecordingErrorSink errors;
  ResourceLibrary library;
  ResourceLibrary* pLibrary = &library;

  Start(MemoryStore& store, uint32_t nKind, std::initializer_list<const char*> arrSources)
      : library(store, host, errors) {
    library.SetGameKinds(KINDS);
    library.SelectGameLibrary(nKind);
    for (const char* szSource : arrSources) {
      host.m_arrResources.push_back(
          std::make_unique<ScriptedResource>(szSource, 0, true, pLibrary, store));
      host.m_arrResources.back()->m_strSource = szSource;
    }
  }
  int FromSource() const {
    int n = 0;
    for (const auto& p : host.m_arrResources) n += p->m_nFromSource;
    return n;
  }
};

// The builder folder of the tests below: two stock poster sets, a game file of each
// library, and files that belong to no resource library.
void FillBuilderFolder(MemoryStore& store) {
  for (const char* szPath :
       {"BuilderData/Textures/Room/poster_01.jpg", "BuilderData/Textures/Room/poster_05.jpg",
        "BuilderData/Meshes/Cup.x", "BuilderData/BoardGames/boardgames_pubhall.fx",
        "BuilderData/BoardGames/Textures/board.png", "BuilderData/Backgammon/chip.x",
        "BuilderData/Meshes/Backgammon_dice.x", "BuilderData/Sounds/CUE_CHALKING.wav",
        "BuilderData/Sounds/sounds.dat", "BuilderData/.meshes.stamp"})
    store.m_mapFiles[szPath] = {uint8_t(store.m_mapFiles.size() + 1)};
}

std::vector<std::string> EntriesOf(MemoryStore& store, const std::string& strLibrary) {
  std::vector<std::string> arrNames;
  for (const auto& entry : store.m_mapEntries[strLibrary]) arrNames.push_back(entry.first);
  return arrNames;
}

std::string ReadText(const std::string& strPath) {
  std::ifstream file(strPath);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A first start that draws one poster set and asks for one game file still builds each
// of its libraries with every builder file that belongs there, and the trace names them.
TEST(ResourceLibrary, LibraryMadeFromTheTemplateGetsEveryBuilderFileThatBelongsToIt) {
  MemoryStore store;
  FillBuilderFolder(store);
  store.m_mapFiles["BuilderData/resources_empty.dat"] = {'M', 'Z'};
  std::string strTrace = ::testing::TempDir() + "resource_library_test_trace.txt";
  std::remove(strTrace.c_str());
  ASSERT_TRUE(TraceLog::Instance()->Open(strTrace));
  {
    Start first(store, 1, {"BuilderData/Textures/Room/poster_01.jpg"});
    ASSERT_TRUE(first.library.LoadIntoDevice());
  }
  TraceLog::Instance()->Close();
  EXPECT_EQ(EntriesOf(store, "resources.dat"),
            (std::vector<std::string>{"BUILDERDATA/MESHES/CUP.X",
                                      "BUILDERDATA/TEXTURES/ROOM/POSTER_01.JPG",
                                      "BUILDERDATA/TEXTURES/ROOM/POSTER_05.JPG"}));
  EXPECT_EQ(EntriesOf(store, "resources2.dat"),
            (std::vector<std::string>{"BUILDERDATA/BOARDGAMES/BOARDGAMES_PUBHALL.FX",
                                      "BUILDERDATA/BOARDGAMES/TEXTURES/BOARD.PNG"}));
  EXPECT_FALSE(store.FileExists("resources8.dat"));
  EXPECT_EQ(store.m_mapUpdates,
            (std::map<std::string, int>{{"resources.dat", 1}, {"resources2.dat", 1}}));
  std::string strLines = ReadText(strTrace);
  EXPECT_NE(strLines.find("library new resources.dat: 3 builder files"), std::string::npos);
  EXPECT_NE(strLines.find("library added resources.dat BUILDERDATA/TEXTURES/ROOM/POSTER_05.JPG"),
            std::string::npos);
  EXPECT_NE(strLines.find("library added resources2.dat BUILDERDATA/BOARDGAMES/TEXTURES/BOARD.PNG"),
            std::string::npos);
}

// The fault this guards against: a library written from what one start touched lacked
// the poster set, game files and kinds that start did not draw.
TEST(ResourceLibrary, LaterStartsOfOtherKindsAndVariantsRunFromTheLibrariesAlone) {
  MemoryStore store;
  FillBuilderFolder(store);
  store.m_mapFiles["BuilderData/resources_empty.dat"] = {'M', 'Z'};
  {
    Start first(store, 1, {"BuilderData/Textures/Room/poster_01.jpg"});
    ASSERT_TRUE(first.library.LoadIntoDevice());
  }
  store.RemoveFiles("BuilderData/Textures/");
  store.RemoveFiles("BuilderData/BoardGames/");
  store.RemoveFiles("BuilderData/Meshes/Cup.x");
  Start other(store, 2,
              {"BuilderData/Textures/Room/poster_05.jpg", "BuilderData/Meshes/Cup.x",
               "BuilderData/BoardGames/Textures/board.png"});
  EXPECT_TRUE(other.library.LoadIntoDevice());
  EXPECT_EQ(other.FromSource(), 0);
  EXPECT_TRUE(other.errors.m_arrCodes.empty());

  // Backgammon shares only the common library: its own is built from its own files.
  Start backgammon(store, 3,
                   {"BuilderData/Textures/Room/poster_05.jpg", "BuilderData/Backgammon/chip.x",
                    "BuilderData/Meshes/Backgammon_dice.x"});
  EXPECT_TRUE(backgammon.library.LoadIntoDevice());
  EXPECT_EQ(backgammon.FromSource(), 2);
  EXPECT_EQ(EntriesOf(store, "resources8.dat"),
            (std::vector<std::string>{"BUILDERDATA/BACKGAMMON/CHIP.X",
                                      "BUILDERDATA/MESHES/BACKGAMMON_DICE.X"}));
  EXPECT_EQ(store.m_mapUpdates["resources.dat"], 1);  // never written again
}

// A library that exists, made by an older client, still gets what a start finds missing
// there while the builder folder has it; it is not filled up with everything else.
TEST(ResourceLibrary, ExistingLibraryGetsOnlyWhatAStartFindsMissing) {
  MemoryStore store;
  FillBuilderFolder(store);
  store.m_mapFiles["BuilderData/resources_empty.dat"] = {'M', 'Z'};
  store.m_mapFiles["resources.dat"] = {'M', 'Z'};
  store.m_mapFiles["resources2.dat"] = {'M', 'Z'};
  Start start(store, 1, {"BuilderData/Textures/Room/poster_05.jpg"});
  EXPECT_TRUE(start.library.LoadIntoDevice());
  EXPECT_EQ(EntriesOf(store, "resources.dat"),
            (std::vector<std::string>{"BUILDERDATA/TEXTURES/ROOM/POSTER_05.JPG"}));
  EXPECT_TRUE(EntriesOf(store, "resources2.dat").empty());
}

TEST(ResourceLibrary, FilesAddedWhileOpenAreWrittenOnceEachLibraryWhenFreed) {
  Fixture f;
  f.store.m_mapFiles["BuilderData/Room/floor.dds"] = {1, 2, 3};
  f.store.m_mapFiles["BuilderData/Room/wall.dds"] = {5};
  f.store.m_mapFiles["BuilderData/BoardGames/board.x"] = {4};
  ASSERT_TRUE(f.library.OpenLibrary());
  EXPECT_TRUE(f.store.FileExists("resources.dat"));
  EXPECT_TRUE(f.store.FileExists("resources2.dat"));
  EXPECT_TRUE(f.library.AddFile("BuilderData/Room/floor.dds"));
  EXPECT_TRUE(f.library.AddFile("BuilderData/Room/wall.dds"));
  EXPECT_TRUE(f.library.AddFile("BuilderData/BoardGames/board.x"));
  EXPECT_FALSE(f.library.AddFile("BuilderData/missing.x"));
  EXPECT_EQ(f.store.OpenCount(), 2);  // the libraries stay open through the pass
  EXPECT_TRUE(f.store.m_mapUpdates.empty());
  f.library.FreeLibraries();
  EXPECT_EQ(f.store.OpenCount(), 0);
  EXPECT_EQ(f.store.m_mapUpdates,
            (std::map<std::string, int>{{"resources.dat", 1}, {"resources2.dat", 1}}));
  EXPECT_EQ(f.store.m_mapEntries["resources.dat"],
            (LibraryEntries{{"BUILDERDATA/ROOM/FLOOR.DDS", {1, 2, 3}},
                            {"BUILDERDATA/ROOM/WALL.DDS", {5}}}));
  EXPECT_EQ(f.store.m_mapEntries["resources2.dat"].count("BUILDERDATA/BOARDGAMES/BOARD.X"), 1u);
  f.library.FreeLibraries();
  EXPECT_EQ(f.store.m_mapUpdates["resources.dat"], 1);  // nothing left to write
}

TEST(ResourceLibrary, FileAddedWhileClosedIsWrittenAtOnce) {
  Fixture f;
  f.store.m_mapFiles["resources.dat"] = {'M', 'Z'};
  f.store.m_mapFiles["BuilderData/Room/floor.dds"] = {1};
  EXPECT_TRUE(f.library.AddFile("BuilderData/Room/floor.dds"));
  EXPECT_EQ(f.store.m_mapEntries["resources.dat"].count("BUILDERDATA/ROOM/FLOOR.DDS"), 1u);
  EXPECT_EQ(f.store.OpenCount(), 0);
  f.store.m_setReadOnly.insert("resources.dat");
  EXPECT_FALSE(f.library.AddFile("BuilderData/Room/floor.dds"));
}

TEST(ResourceLibrary, EmptyAndClosedFilesAddNothingAndLeaveLibrariesClosed) {
  Fixture f;
  f.store.m_mapFiles["BuilderData/empty.png"] = {};
  EXPECT_FALSE(f.library.AddFile("BuilderData/empty.png"));
  EXPECT_EQ(f.store.OpenCount(), 0);
  EXPECT_TRUE(f.store.m_mapUpdates.empty());
}

// A pass writes each library once, after closing it, and only when it added files. The
// low-memory retry is a pass of its own that reads the first pass's files from the
// library, where large textures are halved.
TEST(ResourceLibrary, PassesWriteEachLibraryOnceAndOnlyWhenSomethingWasMissing) {
  Fixture f;
  f.store.m_mapFiles["BuilderData/effect.fx"] = {1};
  f.store.m_mapFiles["BuilderData/BoardGames/board.x"] = {2};
  ScriptedResource& effect = f.Add("effect.fx", 0, true, "BuilderData/effect.fx");
  ScriptedResource& board = f.Add("board", 0, true, "BuilderData/BoardGames/board.x");
  f.Add("txtr_big", 1, true);
  ASSERT_TRUE(f.library.LoadIntoDevice());
  EXPECT_EQ(f.store.m_mapUpdates,
            (std::map<std::string, int>{{"resources.dat", 1}, {"resources2.dat", 1}}));
  EXPECT_EQ(f.store.m_mapEntries["resources.dat"].size(), 1u);
  EXPECT_EQ(f.store.m_mapEntries["resources2.dat"].size(), 1u);
  EXPECT_EQ(effect.m_nCreates, 2);
  EXPECT_EQ(effect.m_nFromSource, 1);
  EXPECT_EQ(board.m_nFromSource, 1);

  ASSERT_TRUE(f.library.ReloadResources());
  ASSERT_TRUE(f.library.LoadIntoDevice());
  EXPECT_EQ(effect.m_nFromSource, 1);
  EXPECT_EQ(f.store.m_mapUpdates["resources.dat"], 1);
  EXPECT_EQ(f.store.m_mapUpdates["resources2.dat"], 1);
}

// A library that cannot be written stays as it was, the other library is written, and
// the refused entries are not tried again at the next pass.
TEST(ResourceLibrary, UnwritableLibraryIsLeftAsItWasAndTheOtherIsWritten) {
  Fixture f;
  f.store.m_mapFiles["BuilderData/effect.fx"] = {1};
  f.store.m_mapFiles["BuilderData/BoardGames/board.x"] = {2};
  f.store.m_mapFiles["resources.dat"] = {'M', 'Z'};
  f.store.m_mapEntries["resources.dat"]["BUILDERDATA/OLD.X"] = {9};
  f.store.m_setReadOnly.insert("resources.dat");
  ScriptedResource& effect = f.Add("effect.fx", 0, true, "BuilderData/effect.fx");
  f.Add("board", 0, true, "BuilderData/BoardGames/board.x");
  EXPECT_TRUE(f.library.LoadIntoDevice());  // created from the sources all the same
  EXPECT_TRUE(effect.IsCreated());
  EXPECT_EQ(f.store.m_mapEntries["resources.dat"], (LibraryEntries{{"BUILDERDATA/OLD.X", {9}}}));
  EXPECT_EQ(f.store.m_mapEntries["resources2.dat"].count("BUILDERDATA/BOARDGAMES/BOARD.X"), 1u);
  f.library.FreeLibraries();
  EXPECT_EQ(f.store.m_mapUpdates["resources.dat"], 1);
}

// Another game's file lies in its own library, which this start does not open; a kind
// the table does not hold keeps the library chosen before.
TEST(ResourceLibrary, GameFolderAnywhereInThePathSelectsTheGameLibrary) {
  Fixture f;
  f.library.SetGameKinds(KINDS);
  f.library.SelectGameLibrary(3);
  f.library.SelectGameLibrary(99);
  ASSERT_TRUE(f.library.OpenLibrary());
  EXPECT_TRUE(f.store.FileExists("resources8.dat"));
  EXPECT_FALSE(f.store.FileExists("resources2.dat"));
  LibraryStore::Module hGame = f.library.SelectModule("BuilderData/Backgammon/chip.x");
  EXPECT_NE(hGame, 0u);
  EXPECT_EQ(f.library.SelectModule("BuilderData/Meshes/Backgammon_chip.x"), hGame);
  EXPECT_EQ(f.library.SelectModule("BuilderData/BoardGames/x.x"), 0u);
  EXPECT_NE(f.library.SelectModule("BuilderData/Meshes/Cup.x"), 0u);
  f.store.m_mapFiles["BuilderData/BoardGames/x.x"] = {1};
  EXPECT_FALSE(f.library.AddFile("BuilderData/BoardGames/x.x"));
  f.library.FreeLibraries();
  EXPECT_EQ(f.library.SelectModule("BuilderData/Backgammon/chip.x"), 0u);
  EXPECT_FALSE(f.store.FileExists("resources2.dat"));
}

TEST(ResourceLibrary, NoTemplateAndNoDeviceLoadNothing) {
  Fixture f;
  f.store.m_mapFiles.clear();
  ScriptedResource& r = f.Add("txtr_a", 0);
  EXPECT_FALSE(f.library.LoadIntoDevice());
  f.store.m_mapFiles["BuilderData/resources_empty.dat"] = {};
  f.host.m_bDevice = false;
  EXPECT_FALSE(f.library.LoadIntoDevice());
  EXPECT_EQ(r.m_nCreates, 0);
}

TEST(ResourceLibrary, LowMemoryRetryTable) {
  struct Case {
    const char* szName;
    uint32_t nSettingBefore, nTextureMB;
    int nFailures;
    bool bExcused;
    bool bResult;
    std::vector<uint32_t> arrCodes, arrWrites;
    int nCreates;
  };
  const Case cases[] = {
      {"everything loads", 0, 256, 0, true, true, {}, {}, 1},
      {"failure retried in low-memory mode", 0, 256, 1, true, true, {0x40000100}, {1}, 2},
      {"failure that low memory does not excuse",
       0,
       256,
       2,
       false,
       false,
       {0x40000100, 0x40000200},
       {1, 2},
       2},
      {"setting already 1 excuses at once", 1, 256, 1, true, true, {}, {}, 1},
      {"setting 2 also starts in low memory", 2, 256, 1, true, true, {}, {}, 1},
      {"small texture memory starts in low memory", 0, 63, 1, true, true, {}, {}, 1},
      {"64 MB is enough", 0, 64, 1, true, true, {0x40000100}, {1}, 2},
      {"failure in low memory stops there, and says so",
       1,
       256,
       1,
       false,
       false,
       {0x40000200},
       {},
       1},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.host.m_nLowMemory = c.nSettingBefore;
    f.host.m_nTextureMB = c.nTextureMB;
    ScriptedResource& effect = f.Add("fx", 0);
    ScriptedResource& texture = f.Add("txtr_big", c.nFailures, c.bExcused);
    EXPECT_EQ(f.library.LoadIntoDevice(), c.bResult) << c.szName;
    EXPECT_EQ(f.errors.m_arrCodes, c.arrCodes) << c.szName;
    EXPECT_EQ(f.host.m_arrWrites, c.arrWrites) << c.szName;
    EXPECT_EQ(texture.m_nCreates, c.nCreates) << c.szName;
    EXPECT_EQ(effect.m_nReleases, c.nCreates - 1) << c.szName;
    EXPECT_EQ(f.host.m_nEvictions, c.nCreates) << c.szName;
    EXPECT_EQ(f.store.OpenCount(), 0) << c.szName;
  }
}

TEST(ResourceLibrary, PassesStopAtTheFirstFailingResource) {
  Fixture f;
  f.host.m_nLowMemory = 1;
  f.Add("a", 0);
  f.Add("b", 1, false);
  ScriptedResource& c = f.Add("c", 0);
  EXPECT_FALSE(f.library.LoadIntoDevice());
  EXPECT_EQ(c.m_nCreates, 0);
}

// A resource whose data is nowhere cannot come back in low-memory mode: the start fails
// at once with its code and without touching the setting, unless low-memory mode is
// already on, where it is excused like any failure but named in the trace and counted.
TEST(ResourceLibrary, MissingResourceFailsTheStartUnlessLowMemoryExcusesItAloud) {
  struct Case {
    const char* szName;
    uint32_t nSettingBefore;
    bool bInLibrary, bExcusable;
    bool bResult;
    std::vector<uint32_t> arrCodes, arrWrites;
    uint32_t nExcused;
    const char* szTrace;
  };
  const Case cases[] = {
      {"missing, full memory: fails with no retry",
       0,
       false,
       true,
       false,
       {0x40000200},
       {},
       0,
       "resource missing txtr_gone BuilderData/Textures/gone.png"},
      {"missing in low-memory mode: excused aloud",
       1,
       false,
       true,
       true,
       {},
       {},
       1,
       "resource excused txtr_gone missing BuilderData/Textures/gone.png"},
      {"missing and never excusable (an effect)",
       1,
       false,
       false,
       false,
       {0x40000200},
       {},
       0,
       "resource missing txtr_gone"},
      {"in the library but failing: the memory retry",
       0,
       true,
       true,
       true,
       {0x40000100},
       {1},
       1,
       "resource excused txtr_gone\n"},
  };
  std::string strTrace = ::testing::TempDir() + "resource_library_missing_trace.txt";
  for (const Case& c : cases) {
    std::remove(strTrace.c_str());
    ASSERT_TRUE(TraceLog::Instance()->Open(strTrace));
    Fixture f;
    f.store.m_mapFiles["resources.dat"] = {'M', 'Z'};
    if (c.bInLibrary) f.store.m_mapEntries["resources.dat"]["BUILDERDATA/TEXTURES/GONE.PNG"] = {1};
    f.host.m_nLowMemory = c.nSettingBefore;
    f.Add("txtr_gone", c.bInLibrary ? 2 : 0, c.bExcusable, "BuilderData/Textures/gone.png");
    EXPECT_EQ(f.library.LoadIntoDevice(), c.bResult) << c.szName;
    TraceLog::Instance()->Close();
    EXPECT_EQ(f.errors.m_arrCodes, c.arrCodes) << c.szName;
    EXPECT_EQ(f.host.m_arrWrites, c.arrWrites) << c.szName;
    EXPECT_EQ(f.library.GetExcusedCount(), c.nExcused) << c.szName;
    std::string strLines = ReadText(strTrace);
    EXPECT_NE(strLines.find(c.szTrace), std::string::npos) << c.szName << "\n" << strLines;
    EXPECT_EQ(strLines.find("resource failed txtr_gone") != std::string::npos, !c.arrCodes.empty())
        << c.szName;
  }
}

}  // namespace
