/*
 * Carries out the ad link's system calls with Win32 and Direct3D: it maps shared memory for
 * reading, sends messages to the ad service's window and copies mesh data out of locked buffers.
 * FindProvider stores the window handle that SendCommand and SendTrack use, so it has to succeed
 * before them. Mappings and locks last only for a single call, so callers keep copies and not
 * pointers.
 */
#include "engine/advertiser/ad_link_win32.h"

#include <algorithm>
#include <cstring>

#include "engine/adblock/ad_block.h"
#include "engine/adblock/ad_link_protocol.h"
#include "engine/advertiser/advertiser.h"
#include "engine/resources/render_resource_d3d9_win32.h"

namespace {

// Maps a named block read-only for the length of fnRead; the mapped size is what the
// view's region reports, so no size written inside the block is trusted for reading.
bool VisitMapping(const char* szName, const std::function<void(const uint8_t*, uint64_t)>& fnRead) {
  HANDLE hMapping = OpenFileMappingA(FILE_MAP_READ, FALSE, szName);
  if (!hMapping) return false;
  const void* pView = MapViewOfFile(hMapping, FILE_MAP_READ, 0, 0, 0);
  MEMORY_BASIC_INFORMATION info = {};
  // RegionSize counts whole pages, so a 150-byte block reports 4096 where pages are 4 KB. Readers
  // therefore need the sizes inside the block as well, checked against this one.
  bool bMapped = pView && VirtualQuery(pView, &info, sizeof info) == sizeof info;
  if (bMapped) fnRead(static_cast<const uint8_t*>(pView), info.RegionSize);
  // From here on pointers into the view are invalid, so fnRead must copy what it wants to keep.
  if (pView) UnmapViewOfFile(pView);
  CloseHandle(hMapping);
  return bMapped;
}

// Null when the resource is of another class or has no mesh; both readers below then return false.
ID3DXMesh* MeshOf(RenderResource& resource) {
  auto* pD3D = dynamic_cast<RenderResourceMesh*>(&resource);
  return pD3D ? pD3D->GetMesh() : nullptr;
}

}  // namespace

bool AdLinkWin32::ReadCellList(std::vector<uint8_t>& arrBytes) {
  // The bytes are copied because the view is gone on return. They include the padding up to the
  // page's end, which the list's own count tells apart from records.
  return VisitMapping(AD_CELL_LIST_NAME,
                      [&](const uint8_t* p, uint64_t nSize) { arrBytes.assign(p, p + nSize); });
}

bool AdLinkWin32::FindProvider() {
  // Message-only windows are found only by searching under HWND_MESSAGE. The class is left open,
  // so the window's name alone decides.
  m_hWndProvider = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, AD_SERVICE_WINDOW_NAME);
  return m_hWndProvider != nullptr;
}

bool AdLinkWin32::SendCommand(uint32_t nCommand, int32_t& nAnswer) {
  DWORD_PTR nResult = 0;
  // Success and answer travel separately, so an answer of 0 is not taken for a failure. When the
  // call fails or times out, nAnswer keeps its old value.
  if (!SendMessageTimeoutA(m_hWndProvider, WM_PROVIDER_COMMAND, nCommand, 0, SMTO_NORMAL,
                           AD_SERVICE_TIMEOUT_MS, &nResult))
    return false;
  nAnswer = static_cast<int32_t>(nResult);
  return true;
}

bool AdLinkWin32::SendTrack(uint32_t nCellId, uint32_t nPacked) {
  DWORD_PTR nResult = 0;
  // Only delivery is reported; the service's own answer is dropped.
  return SendMessageTimeoutA(m_hWndProvider, WM_PROVIDER_TRACK, nCellId,
                             static_cast<LPARAM>(nPacked), SMTO_NORMAL, AD_SERVICE_TIMEOUT_MS,
                             &nResult) != 0;
}

bool AdLinkWin32::VisitBlock(int nIndex,
                             const std::function<void(const uint8_t*, uint64_t)>& fnRead) {
  return VisitMapping(AdBlockName(nIndex).c_str(), fnRead);
}

RenderResource* AdLinkWin32::GetBlockTexture(const std::string& strName) {
  return GetTexture(strName);
}

// Positions lead every vertex of the room's meshes (D3DFVF_XYZ first).
bool AdLinkWin32::ReadVertices(RenderResource& resource, size_t nMax,
                               std::vector<Vec3>& arrPositions) {
  ID3DXMesh* pMesh = MeshOf(resource);
  void* pData = nullptr;
  if (!pMesh || FAILED(pMesh->LockVertexBuffer(D3DLOCK_READONLY, &pData))) return false;
  DWORD nStride = pMesh->GetNumBytesPerVertex();
  size_t nCount = std::min<size_t>(nMax, pMesh->GetNumVertices());
  // A vertex too small to hold a position yields none, yet the call still returns true, so callers
  // must look at how many they got.
  for (size_t i = 0; i < nCount && nStride >= sizeof(Vec3); ++i) {
    Vec3 position;
    std::memcpy(&position, static_cast<const uint8_t*>(pData) + i * nStride, sizeof position);
    // Positions are added after whatever the vector already holds.
    arrPositions.push_back(position);
  }
  pMesh->UnlockVertexBuffer();
  return true;
}

bool AdLinkWin32::ReadIndices(RenderResource& resource, size_t nMax,
                              std::vector<uint16_t>& arrIndices) {
  ID3DXMesh* pMesh = MeshOf(resource);
  void* pData = nullptr;
  if (!pMesh || FAILED(pMesh->LockIndexBuffer(D3DLOCK_READONLY, &pData))) return false;
  // The mesh's options decide the width of its indices; reading with the wrong one would split or
  // merge them.
  bool b32 = (pMesh->GetOptions() & D3DXMESH_32BIT) != 0;
  size_t nCount = std::min<size_t>(nMax, 3 * static_cast<size_t>(pMesh->GetNumFaces()));
  for (size_t i = 0; i < nCount; ++i) {
    uint32_t nIndex =
        b32 ? static_cast<const uint32_t*>(pData)[i] : static_cast<const uint16_t*>(pData)[i];
    // Capping keeps a large index out of range: 70000 becomes 65535, where a plain cast would give
    // 4464 and might name a real vertex.
    arrIndices.push_back(
        nIndex > 0xFFFF ? 0xFFFF : static_cast<uint16_t>(nIndex));  // out of range either way
  }
  pMesh->UnlockIndexBuffer();
  return true;
}
