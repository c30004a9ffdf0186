#include "engine/resources/library_store_win32.h"

#include <windows.h>

std::string FullPathOf(const std::string& strPath) {
  char szFull[MAX_PATH * 2] = {};
  DWORD n = GetFullPathNameA(strPath.c_str(), sizeof(szFull), szFull, nullptr);
  return n > 0 && n < sizeof(szFull) ? std::string(szFull, n) : strPath;
}

bool LibraryStoreWin32::FileExists(const std::string& strPath) {
  return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool LibraryStoreWin32::DuplicateFile(const std::string& strFrom, const std::string& strTo) {
  return CopyFileA(strFrom.c_str(), strTo.c_str(), FALSE) != 0;
}

LibraryStore::Module LibraryStoreWin32::Open(const std::string& strPath) {
  return Module(LoadLibraryExA(FullPathOf(strPath).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

void LibraryStoreWin32::Close(Module hModule) {
  if (hModule)
    FreeLibrary(HMODULE(hModule));
}

bool LibraryStoreWin32::AddEntry(const std::string& strLibrary, const std::string& strEntry,
                                 const std::vector<uint8_t>& arrBytes) {
  HANDLE hUpdate = BeginUpdateResourceA(FullPathOf(strLibrary).c_str(), FALSE);
  if (!hUpdate)
    return false;
  BOOL bWritten = UpdateResourceA(hUpdate, MAKEINTRESOURCEA(10), strEntry.c_str(), 0,
                                  const_cast<uint8_t*>(arrBytes.data()), DWORD(arrBytes.size()));
  return EndUpdateResourceA(hUpdate, !bWritten) && bWritten;
}

bool LibraryStoreWin32::ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) {
  HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE)
    return false;
  LARGE_INTEGER nSize = {};
  bool bRead = GetFileSizeEx(hFile, &nSize) && nSize.QuadPart < 0x40000000;
  if (bRead) {
    arrBytes.resize(size_t(nSize.QuadPart));
    DWORD nDone = 0;
    bRead = arrBytes.empty() ||
            (::ReadFile(hFile, arrBytes.data(), DWORD(arrBytes.size()), &nDone, nullptr) &&
             nDone == arrBytes.size());
  }
  CloseHandle(hFile);
  return bRead;
}
