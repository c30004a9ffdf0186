/*
 * Implements the library store on Windows files and modules. Libraries are opened as data only,
 * and entries are added in one resource update that is either committed or discarded as a whole.
 * Opening and updating both go through the full path, so they reach the same file; the other calls
 * use the path as given.
 */
#include "engine/resources/library_store_win32.h"

#include <windows.h>

#include "engine/trace/trace_log.h"

std::string FullPathOf(const std::string& strPath) {
  char szFull[MAX_PATH * 2] = {};
  // For a buffer too small the call returns the size it needs, so n must be below the buffer size;
  // otherwise the path is used as it came.
  DWORD n = GetFullPathNameA(strPath.c_str(), sizeof(szFull), szFull, nullptr);
  return n > 0 && n < sizeof(szFull) ? std::string(szFull, n) : strPath;
}

bool LibraryStoreWin32::FileExists(const std::string& strPath) {
  return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool LibraryStoreWin32::DuplicateFile(const std::string& strFrom, const std::string& strTo) {
  // FALSE lets the copy replace a file that already exists.
  return CopyFileA(strFrom.c_str(), strTo.c_str(), FALSE) != 0;
}

LibraryStore::Module LibraryStoreWin32::Open(const std::string& strPath) {
  return Module(LoadLibraryExA(FullPathOf(strPath).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

void LibraryStoreWin32::Close(Module hModule) {
  if (hModule) FreeLibrary(HMODULE(hModule));
}

bool LibraryStoreWin32::HoldsEntry(Module hModule, const std::string& strEntry) {
  // Type 10 is RT_RCDATA, the type AddEntries writes.
  return hModule && FindResourceA(HMODULE(hModule), strEntry.c_str(), MAKEINTRESOURCEA(10));
}

// A failed entry discards the whole update, so the file is never left half written.
bool LibraryStoreWin32::AddEntries(const std::string& strLibrary,
                                   const LibraryEntries& mapEntries) {
  const ULONGLONG nStart = GetTickCount64();
  HANDLE hUpdate = BeginUpdateResourceA(FullPathOf(strLibrary).c_str(), FALSE);
  if (!hUpdate) return false;
  bool bWritten = true;
  for (auto it = mapEntries.begin(); bWritten && it != mapEntries.end(); ++it)
    bWritten =
        UpdateResourceA(hUpdate, MAKEINTRESOURCEA(10), it->first.c_str(), 0,
                        const_cast<uint8_t*>(it->second.data()), DWORD(it->second.size())) != 0;
  // Called after a failure too, since it also ends the update: its second argument is then true
  // and discards the changes.
  bool bDone = EndUpdateResourceA(hUpdate, !bWritten) && bWritten;
  LUDO_TRACE("library update %s %zu %llu ms %s", strLibrary.c_str(), mapEntries.size(),
             GetTickCount64() - nStart, bDone ? "written" : "failed");
  return bDone;
}

bool LibraryStoreWin32::ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) {
  HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER nSize = {};
  // Files of 1 GiB or more are refused, which also keeps the size within the DWORD that ReadFile
  // takes.
  bool bRead = GetFileSizeEx(hFile, &nSize) && nSize.QuadPart < 0x40000000;
  if (bRead) {
    arrBytes.resize(size_t(nSize.QuadPart));
    DWORD nDone = 0;
    // An empty file counts as read; a short read counts as failed, and arrBytes has been resized
    // by then.
    bRead = arrBytes.empty() ||
            (::ReadFile(hFile, arrBytes.data(), DWORD(arrBytes.size()), &nDone, nullptr) &&
             nDone == arrBytes.size());
  }
  CloseHandle(hFile);
  return bRead;
}

namespace {

// strPrefix grows with each level while strFolder stays, so names come out relative to the root:
// "Textures/" and then "Room/" give "Textures/Room/a.jpg".
void ListBelow(const std::string& strFolder, const std::string& strPrefix,
               std::vector<std::string>& arrNames) {
  WIN32_FIND_DATAA found = {};
  HANDLE hFind = FindFirstFileA((strFolder + strPrefix + "*").c_str(), &found);
  if (hFind == INVALID_HANDLE_VALUE) return;
  do {
    const std::string strName = found.cFileName;
    // Following these two entries would list the same folders again without end.
    if (strName == "." || strName == "..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      ListBelow(strFolder, strPrefix + strName + "/", arrNames);
    else
      arrNames.push_back(strPrefix + strName);
  } while (FindNextFileA(hFind, &found));
  FindClose(hFind);
}

}  // namespace

std::vector<std::string> LibraryStoreWin32::ListFiles(const std::string& strFolder) {
  std::vector<std::string> arrNames;
  ListBelow(strFolder, "", arrNames);
  return arrNames;
}
