// The ad link's system calls: the ad-cell list and the image blocks in named shared
// memory (opened read-only), the service's message-only window, the board meshes'
// buffers and the tick count.
#pragma once

#include <windows.h>

#include "engine/advertiser/ad_link_port.h"
#include "engine/base/singleton.h"

class AdLinkWin32 : public SingletonBase, public AdLinkPort {
 public:
  static AdLinkWin32* Instance() {
    static AdLinkWin32 s_Instance;
    return &s_Instance;
  }
  AdLinkWin32() = default;

  bool ReadCellList(std::vector<uint8_t>& arrBytes) override;
  bool FindProvider() override;
  bool SendCommand(uint32_t nCommand, int32_t& nAnswer) override;
  bool SendTrack(uint32_t nCellId, uint32_t nPacked) override;
  bool VisitBlock(int nIndex, const std::function<void(const uint8_t*, uint64_t)>& fnRead) override;
  RenderResource* GetBlockTexture(const std::string& strName) override;
  bool ReadVertices(RenderResource& mesh, size_t nMax, std::vector<Vec3>& arrPositions) override;
  bool ReadIndices(RenderResource& mesh, size_t nMax, std::vector<uint16_t>& arrIndices) override;
  uint32_t TickCount() override { return GetTickCount(); }

 private:
  HWND m_hWndProvider = nullptr;
};
