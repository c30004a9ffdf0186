/*
 * Implements the library store on Win32 files, modules and resource updates. Reading goes through
 * Open, Resource and Close, where the module is mapped as data and its resources are handed out
 * without a copy. Building goes through BeginUpdate, AddResource and EndUpdate on a copied
 * template, which RenameFile then moves into place. The object keeps no state, so the handles that
 * callers pass back carry everything between calls.
 */
#include "engine/sound/sound_library_win32.h"

#include <windows.h>

namespace {

// Larger than any wave the library could hold; a bigger file is not a sound.
constexpr LONGLONG MAX_WAVE_FILE = 0x40000000;

// LoadLibraryEx looks for a bare name such as "sounds.dat" along its search path, while the file
// functions take it from the current folder; a full path makes both mean the same file.
std::string FullPath(const std::string& strPath) {
  char szFull[MAX_PATH * 2] = {};
  const DWORD n = GetFullPathNameA(strPath.c_str(), sizeof(szFull), szFull, nullptr);
  // On success n is the length without the terminator; when the buffer is too small it is the size
  // needed, which is at least sizeof(szFull). A failed or oversized result falls back to the path
  // as given.
  return n > 0 && n < sizeof(szFull) ? std::string(szFull, n) : strPath;
}

}  // namespace

SoundLibraryWin32* SoundLibraryWin32::Instance() {
  static SoundLibraryWin32 s_Instance;
  return &s_Instance;
}

SoundLibraryStore::Module SoundLibraryWin32::Open(const std::string& strPath) {
  // Mapping as a data file runs no code of the module. A failed load gives a null handle, which
  // becomes the 0 that stands for not open.
  return Module(LoadLibraryExA(FullPath(strPath).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

// A data-file module's resource stays mapped, and its bytes valid, until the module is freed.
std::span<const uint8_t> SoundLibraryWin32::Resource(Module hModule, uint16_t nId) {
  HMODULE hLibrary = reinterpret_cast<HMODULE>(hModule);
  HRSRC hResource = FindResourceA(hLibrary, MAKEINTRESOURCEA(nId), MAKEINTRESOURCEA(10));
  // Each step runs only if the one before it succeeded, so a missing or zero-length resource ends
  // as the empty span.
  const DWORD nSize = hResource ? SizeofResource(hLibrary, hResource) : 0;
  HGLOBAL hData = nSize ? LoadResource(hLibrary, hResource) : nullptr;
  const void* pData = hData ? LockResource(hData) : nullptr;
  if (!pData) return {};
  return {static_cast<const uint8_t*>(pData), nSize};
}

void SoundLibraryWin32::Close(Module hModule) { FreeLibrary(reinterpret_cast<HMODULE>(hModule)); }

bool SoundLibraryWin32::FileExists(const std::string& strPath) {
  return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool SoundLibraryWin32::DuplicateFile(const std::string& strFrom, const std::string& strTo) {
  // FALSE lets the copy overwrite an existing target, such as a file left by an earlier process
  // that had the same id.
  return CopyFileA(strFrom.c_str(), strTo.c_str(), FALSE) != 0;
}

bool SoundLibraryWin32::ReadFile(const std::string& strPath, std::vector<uint8_t>& arrBytes) {
  HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER nSize = {};
  // The limit also keeps the size within a DWORD, so the casts below lose nothing.
  bool bRead = GetFileSizeEx(hFile, &nSize) && nSize.QuadPart < MAX_WAVE_FILE;
  if (bRead) {
    arrBytes.resize(size_t(nSize.QuadPart));
    DWORD nDone = 0;
    // An empty file counts as read, with arrBytes empty; AddWaves skips it by its own test. The ::
    // is needed because the member of the same name hides the Win32 function.
    bRead = arrBytes.empty() ||
            (::ReadFile(hFile, arrBytes.data(), DWORD(arrBytes.size()), &nDone, nullptr) &&
             nDone == arrBytes.size());
  }
  CloseHandle(hFile);
  return bRead;
}

SoundLibraryStore::Update SoundLibraryWin32::BeginUpdate(const std::string& strPath) {
  // FALSE keeps the resources already in the file. Additions are only collected until EndUpdate
  // writes them.
  return Update(BeginUpdateResourceA(FullPath(strPath).c_str(), FALSE));
}

bool SoundLibraryWin32::AddResource(Update hUpdate, uint16_t nId,
                                    const std::vector<uint8_t>& arrBytes) {
  return UpdateResourceA(reinterpret_cast<HANDLE>(hUpdate), MAKEINTRESOURCEA(10),
                         MAKEINTRESOURCEA(nId), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                         const_cast<uint8_t*>(arrBytes.data()), DWORD(arrBytes.size())) != 0;
}

bool SoundLibraryWin32::EndUpdate(Update hUpdate) {
  // FALSE writes the collected changes instead of discarding them; the handle is finished either
  // way.
  return EndUpdateResourceA(reinterpret_cast<HANDLE>(hUpdate), FALSE) != 0;
}

bool SoundLibraryWin32::RenameFile(const std::string& strFrom, const std::string& strTo,
                                   bool bReplace) {
  // Without the replace flag the move fails when the target exists, which is how a client learns
  // that another one finished first.
  return MoveFileExA(strFrom.c_str(), strTo.c_str(), bReplace ? MOVEFILE_REPLACE_EXISTING : 0) != 0;
}

void SoundLibraryWin32::RemoveFile(const std::string& strPath) { DeleteFileA(strPath.c_str()); }

// Running processes have distinct ids, so two clients building at once get different temporary
// names.
std::string SoundLibraryWin32::UniqueTag() { return std::to_string(GetCurrentProcessId()); }

void SoundLibraryWin32::DebugOutput(const std::string& strLine) {
  OutputDebugStringA(strLine.c_str());
}
