/*
 * Looks up string resources in the running executable itself, through a fixed 64-byte stack
 * buffer.
 */
#include "engine/settings/resource_string_win32.h"

#include <windows.h>

std::string LoadResourceString(uint32_t nId) {
  char szText[64] = {};
  int nLength = LoadStringA(GetModuleHandleA(nullptr), nId, szText, sizeof(szText));
  return nLength > 0 ? std::string(szText, nLength) : std::string();
}
