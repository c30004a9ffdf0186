// The Windows module store on a real library file: a batch of entries lands in one
// update under the names given, readable as RT_RCDATA once the library is opened; a
// library that cannot be written is left byte for byte as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/resources/library_store_win32.h"

namespace {

const std::string TEMPLATE =
    std::string("Z:") + LUDO_RENDER_FIXTURE + "/BuilderData/resources_empty.dat";

// The process id in the name keeps test programs that run side by side off each other's files; a
// leftover of the same name is overwritten.
std::string FreshLibrary(const char* szName) {
  char szTemp[MAX_PATH];
  GetTempPathA(MAX_PATH, szTemp);
  std::string strPath =
      std::string(szTemp) + "ludo_store_" + std::to_string(GetCurrentProcessId()) + "_" + szName;
  // An ASSERT would not compile here, as it can only return from a void function.
  EXPECT_TRUE(CopyFileA(TEMPLATE.c_str(), strPath.c_str(), FALSE));
  return strPath;
}

// Reads the entry with the Windows calls themselves, so the test does not lean on the store's own
// lookup. The bytes are copied and outlive the module; a missing entry gives an empty vector.
std::vector<uint8_t> EntryOf(LibraryStore::Module hModule, const std::string& strName) {
  HRSRC hInfo = FindResourceA(HMODULE(hModule), strName.c_str(), MAKEINTRESOURCEA(10));
  HGLOBAL hData = hInfo ? LoadResource(HMODULE(hModule), hInfo) : nullptr;
  if (!hData) return {};
  auto* pBytes = static_cast<const uint8_t*>(LockResource(hData));
  return std::vector<uint8_t>(pBytes, pBytes + SizeofResource(HMODULE(hModule), hInfo));
}

TEST(LibraryStoreWin32, BatchOfEntriesIsReadableAfterOneUpdateAndLaterUpdatesKeepIt) {
  LibraryStoreWin32 store;
  const std::string strLibrary = FreshLibrary("batch.dat");
  std::vector<uint8_t> arrBig(300000);
  // The factor 7 is odd, so the pattern runs through all 256 byte values before it repeats, and
  // shifted or cut data would show.
  for (size_t i = 0; i < arrBig.size(); ++i) arrBig[i] = uint8_t(i * 7);
  ASSERT_TRUE(store.AddEntries(strLibrary, {{"BUILDERDATA/ROOM/FLOOR.DDS", {1, 2, 3}},
                                            {"BUILDERDATA/MESHES/BIG.X", arrBig}}));
  // A second update on the same file: the entries of the first must still be there when the
  // library is opened below.
  ASSERT_TRUE(store.AddEntries(strLibrary, {{"BUILDERDATA/A.FX", {9}}}));
  LibraryStore::Module hModule = store.Open(strLibrary);
  ASSERT_NE(hModule, 0u);
  EXPECT_EQ(EntryOf(hModule, "BUILDERDATA/ROOM/FLOOR.DDS"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(EntryOf(hModule, "BUILDERDATA/MESHES/BIG.X"), arrBig);
  EXPECT_EQ(EntryOf(hModule, "BUILDERDATA/A.FX"), (std::vector<uint8_t>{9}));
  EXPECT_TRUE(store.HoldsEntry(hModule, "BUILDERDATA/A.FX"));
  EXPECT_FALSE(store.HoldsEntry(hModule, "BUILDERDATA/B.FX"));
  // Module 0 means not open, and the lookup must answer false for it.
  EXPECT_FALSE(store.HoldsEntry(0, "BUILDERDATA/A.FX"));
  // Closed before the delete, because Windows does not delete a file that is still mapped.
  store.Close(hModule);
  DeleteFileA(strLibrary.c_str());
}

// Another program holding the file (a second client) makes the update fail at once.
TEST(LibraryStoreWin32, LibraryInUseOrMissingIsRefusedAndLeftAsItWas) {
  LibraryStoreWin32 store;
  const std::string strLibrary = FreshLibrary("in_use.dat");
  std::vector<uint8_t> arrBefore, arrAfter;
  ASSERT_TRUE(store.ReadFile(strLibrary, arrBefore));
  // Share mode 0 denies every other open for as long as this handle lives.
  HANDLE hHolder = CreateFileA(strLibrary.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(hHolder, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(store.AddEntries(strLibrary, {{"BUILDERDATA/A.FX", {9}}}));
  // Released before the second read, which the holder would otherwise block as well.
  CloseHandle(hHolder);
  ASSERT_TRUE(store.ReadFile(strLibrary, arrAfter));
  EXPECT_EQ(arrAfter, arrBefore);
  DeleteFileA(strLibrary.c_str());
  // The file is gone by now, and an update does not create one.
  EXPECT_FALSE(store.AddEntries(strLibrary, {{"BUILDERDATA/A.FX", {9}}}));
}

// A builder folder is listed whole, nested folders included, as paths below it.
TEST(LibraryStoreWin32, ListsEveryFileBelowAFolder) {
  char szTemp[MAX_PATH];
  GetTempPathA(MAX_PATH, szTemp);
  const std::string strRoot =
      std::string(szTemp) + "ludo_list_" + std::to_string(GetCurrentProcessId()) + "/";
  // Written in sorted order ('.' before 'M' before 'T'), so the sorted listing can be compared
  // directly.
  const std::vector<std::string> arrFiles = {".stamp", "Meshes/Cup.x", "Textures/Room/a.jpg",
                                             "Textures/Room/b.png"};
  // Parents come before their children, and "" makes the root itself. "Empty" holds no file and so
  // must add nothing to the listing.
  for (const char* szFolder : {"", "Meshes", "Textures", "Textures/Room", "Empty"})
    CreateDirectoryA((strRoot + szFolder).c_str(), nullptr);
  for (const std::string& strFile : arrFiles) {
    HANDLE hFile = CreateFileA((strRoot + strFile).c_str(), GENERIC_WRITE, 0, nullptr,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE) << strFile;
    CloseHandle(hFile);
  }
  LibraryStoreWin32 store;
  std::vector<std::string> arrListed = store.ListFiles(strRoot);
  // Windows promises no order for a folder search, so the names are sorted first.
  std::sort(arrListed.begin(), arrListed.end());
  EXPECT_EQ(arrListed, arrFiles);
  EXPECT_TRUE(store.ListFiles(strRoot + "Missing/").empty());
  for (const std::string& strFile : arrFiles) DeleteFileA((strRoot + strFile).c_str());
  // Children go before their parents, since only an empty folder can be removed.
  for (const char* szFolder : {"Textures/Room", "Textures", "Meshes", "Empty", ""})
    RemoveDirectoryA((strRoot + szFolder).c_str());
}

}  // namespace
