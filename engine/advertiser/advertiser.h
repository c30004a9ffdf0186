// The client's end of the link to the ad service: the cells this room may show, the
// images the service publishes (one texture per block), the boards that show them, and
// per frame how large and how squarely each visible board appears, which goes to the
// service as track messages and into the per-cell seen time reported at exit. Without
// the list, the service's window or a first block, the session shows no ads.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/adblock/ad_cell_list.h"
#include "engine/advertiser/ad_board_binder.h"
#include "engine/advertiser/ad_geometry.h"
#include "engine/base/singleton.h"

class AdLinkPort;

// The service's block count comes from another process.
constexpr int32_t MAX_AD_BLOCKS = 4096;

// What the frame shows of the camera and the window.
struct AdFrame {
  bool bShown = false;  // the render window exists, shows, is in front and no modal window is open
  Vec3 eye, target;
  Mat4 matView, matProjection;
};

class Advertiser : public SingletonBase, public AdBoardBinder {
 public:
  static Advertiser* Instance() {
    static Advertiser s_Instance;
    return &s_Instance;
  }
  Advertiser() = default;

  void Init(AdLinkPort& port);
  int32_t SendCommand(uint32_t nCommand);
  int32_t SendTrack(uint32_t nCellId, uint32_t nPacked);
  void RequestReload();
  RenderResource* FindCell(uint32_t nCellId) override;
  void AddBoard(RenderResource* pMesh, uint32_t nCellId) override;
  uint32_t BindBoardCells(uint16_t nGroup, uint16_t nKind, uint32_t nPreferred) override;
  // Reads the boards' faces, placed by the board centre's x and the room offsets.
  void Start(float fCentreX, float fOffsetA, float fOffsetB);
  void Update(const AdFrame& frame);
  void GetStatistics(std::vector<uint32_t>& arrStatistics) const;

  bool IsConnected() const { return m_bConnected; }
  int32_t GetShareCount() const { return m_dwShareCount; }
  const std::vector<std::unique_ptr<AdBoard>>& GetBoards() const { return m_arrBoards; }

 private:
  struct TrackRecord {
    uint16_t nKind = 0;
    uint32_t nStretchTick = 0;  // 0: no visible stretch running
    uint32_t nSeenMs = 0;
  };
  void MapSharedBlocks(int32_t nCount);
  void CountSeenTime(uint32_t nCellId, uint32_t a, uint32_t b);

  bool m_bConnected = false;
  std::string m_strListName = AD_CELL_LIST_NAME;
  std::vector<AdCellInfo> m_arrPtrCellInfo;
  AdLinkPort* m_pPort = nullptr;  // the service's window is known through the port
  bool m_bProviderFound = false;
  int32_t m_dwShareCount = 0;
  std::map<uint32_t, RenderResource*> m_mapCellTextures;
  std::vector<std::unique_ptr<AdBoard>> m_arrBoards;
  std::map<uint32_t, TrackRecord> m_mapTrackCell;
};
