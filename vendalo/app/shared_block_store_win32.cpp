/*
 * Creates named shared-memory blocks and releases them. The store keeps no record of its blocks:
 * the handle and the writable view live in the caller's SharedBlock, which must come back to
 * ReleaseBlock.
 */
#include "vendalo/app/shared_block_store_win32.h"

#include <windows.h>

SharedBlockStore* SharedBlockStore::Instance() {
  static SharedBlockStore instance;
  return &instance;
}

BlockCreateResult SharedBlockStore::CreateBlock(const std::string& strName, uint64_t nSize,
                                                SharedBlock& block) {
  // The size goes in as two 32-bit halves, so 300 becomes 0 and 300. A size of 0 fails, as no file
  // supplies a length.
  HANDLE hMapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE,
                                       DWORD(nSize >> 32), DWORD(nSize), strName.c_str());
  if (hMapping == nullptr) {
    return BLOCK_FAILED;
  }
  // An existing mapping may be smaller than this image, or belong to someone else.
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(hMapping);
    return BLOCK_NAME_IN_USE;
  }
  void* pView = MapViewOfFile(hMapping, FILE_MAP_WRITE, 0, 0, 0);
  if (pView == nullptr) {
    CloseHandle(hMapping);
    return BLOCK_FAILED;
  }
  // The caller's block is written only on success; the failure paths leave it as it was.
  block.hMapping = hMapping;
  block.pView = static_cast<uint8_t*>(pView);
  return BLOCK_CREATED;
}

void SharedBlockStore::ReleaseBlock(SharedBlock& block) {
  if (block.pView != nullptr) {
    UnmapViewOfFile(block.pView);
  }
  if (block.hMapping != nullptr) {
    CloseHandle(block.hMapping);
  }
  // Cleared fields make a second release of the same block do nothing.
  block.pView = nullptr;
  block.hMapping = nullptr;
}
