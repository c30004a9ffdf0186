// What the ad link needs of the system: the ad-cell list, the service's window and
// messages, the published blocks, the board meshes and the tick count. The Win32
// version is ad_link_win32; tests script a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/vecmath/vec_math.h"

class RenderResource;

class AdLinkPort {
 public:
  virtual ~AdLinkPort() = default;
  // The ad-cell list's bytes as mapped; false when the list does not exist.
  virtual bool ReadCellList(std::vector<uint8_t>& arrBytes) = 0;
  virtual bool FindProvider() = 0;
  // False when the call failed or timed out.
  virtual bool SendCommand(uint32_t nCommand, int32_t& nAnswer) = 0;
  virtual bool SendTrack(uint32_t nCellId, uint32_t nPacked) = 0;
  // Calls fnRead with block nIndex mapped read-only; false when the block does not open.
  virtual bool VisitBlock(int nIndex,
                          const std::function<void(const uint8_t*, uint64_t)>& fnRead) = 0;
  // The texture resource of that name ("mem:" + block name), created when new.
  virtual RenderResource* GetBlockTexture(const std::string& strName) = 0;
  // The first positions (at most nMax) of a mesh's vertex buffer; false when it cannot be read.
  virtual bool ReadVertices(RenderResource& mesh, size_t nMax, std::vector<Vec3>& arrPositions) = 0;
  // The first 16-bit indices (at most nMax, and at most 3 per face); false when unreadable.
  virtual bool ReadIndices(RenderResource& mesh, size_t nMax,
                           std::vector<uint16_t>& arrIndices) = 0;
  virtual uint32_t TickCount() = 0;
};
