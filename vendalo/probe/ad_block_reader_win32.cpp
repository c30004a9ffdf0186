/*
 * Reaches the ad service from another process, through its window for commands and through named
 * mappings for images. The window is looked up again for every send, so a service that has stopped
 * or restarted is noticed. Reading a block needs no window: it is mapped, decoded and copied out
 * within one call.
 */
#include "vendalo/probe/ad_block_reader_win32.h"

#include "engine/adblock/ad_link_protocol.h"

HWND FindAdService() {
  return FindWindowExA(HWND_MESSAGE, nullptr, nullptr, AD_SERVICE_WINDOW_NAME);
}

bool SendAdServiceCommand(uint32_t nCommand, LRESULT& nAnswer) {
  HWND hService = FindAdService();
  DWORD_PTR nResult = 0;
  if (hService == nullptr ||
      SendMessageTimeoutA(hService, WM_PROVIDER_COMMAND, nCommand, 0, SMTO_NORMAL,
                          AD_SERVICE_TIMEOUT_MS, &nResult) == 0) {
    return false;
  }
  // Written only on success; after a failed send the caller's value is unchanged.
  nAnswer = LRESULT(nResult);
  return true;
}

bool SendAdServiceTrack(uint32_t nCellId, uint16_t nShare, uint16_t nAngle) {
  HWND hService = FindAdService();
  DWORD_PTR nResult = 0;
  // The angle fills the upper 16 bits: share 25 and angle 50 pack to 50 * 65536 + 25 = 3276825.
  return hService != nullptr &&
         SendMessageTimeoutA(hService, WM_PROVIDER_TRACK, nCellId,
                             LPARAM(uint32_t(nShare) | uint32_t(nAngle) << 16), SMTO_NORMAL,
                             AD_SERVICE_TIMEOUT_MS, &nResult) != 0;
}

AdBlockStatus ReadAdBlock(int nIndex, AdBlockCopy& block) {
  block = AdBlockCopy();
  HANDLE hMapping = OpenFileMappingA(FILE_MAP_READ, FALSE, AdBlockName(nIndex).c_str());
  if (hMapping == nullptr) {
    return ADBLOCK_TOO_SMALL;
  }
  const void* pView = MapViewOfFile(hMapping, FILE_MAP_READ, 0, 0, 0);
  AdBlockStatus eStatus = ADBLOCK_TOO_SMALL;
  MEMORY_BASIC_INFORMATION info = {};
  // The mapping's own size is not at hand here: the region of the view (whole pages) bounds
  // every read instead.
  if (pView != nullptr && VirtualQuery(pView, &info, sizeof(info)) == sizeof(info)) {
    AdBlockView view;
    // The bound is rounded up to pages, so a 300-byte block is checked against 4096 bytes.
    eStatus = DecodeAdBlock(static_cast<const uint8_t*>(pView), info.RegionSize, view);
    if (eStatus == ADBLOCK_OK) {
      // Copies let the caller keep the data after the view is unmapped below.
      block.arrCellIds.assign(view.arrCellIds, view.arrCellIds + view.nIdCount);
      block.arrImage.assign(view.pContent, view.pContent + view.nContentSize);
    }
  }
  if (pView != nullptr) {
    UnmapViewOfFile(pView);
  }
  CloseHandle(hMapping);
  return eStatus;
}
