/*
 * Brings up the link to the ad service, hands out cells to boards and turns each frame's view of
 * the boards into track messages and seen time. Init comes first: it stores the port, raises
 * m_bConnected and maps cells to textures. Binding a cell then creates its track record, Start
 * reads the faces of the boards added so far, and Update measures the bound ones. A failed command
 * lowers m_bConnected, after which messages, binding and measuring stop.
 */
#include "engine/advertiser/advertiser.h"

#include <algorithm>
#include <cstring>

#include "engine/adblock/ad_block.h"
#include "engine/adblock/ad_link_protocol.h"
#include "engine/advertiser/ad_link_port.h"
#include "engine/trace/trace_log.h"

// Sections: the list and start-up; commands; cells and boards; per-frame tracking.

namespace {

constexpr size_t BOARD_CORNERS = 4;
constexpr size_t BOARD_INDICES = 6;

}  // namespace

void Advertiser::Init(AdLinkPort& port) {
  // The port is borrowed and used by later calls, so it must outlive them.
  m_pPort = &port;
  std::vector<uint8_t> arrList;
  if (!port.ReadCellList(arrList)) return;
  m_arrPtrCellInfo = ParseAdCellList(arrList.data(), arrList.size());
  if (m_arrPtrCellInfo.empty()) return;
  m_bProviderFound = port.FindProvider();
  // Set before the query, because SendCommand answers 0 without sending while the link is down.
  m_bConnected = m_bProviderFound;
  if (!m_bConnected) return;
  int32_t nCount = SendCommand(PROVIDER_CMD_QUERY);
  if (nCount <= 0) {  // -1 failed, 0 still loading; no other answer below 1 is meaningful
    m_bConnected = false;
    return;
  }
  m_dwShareCount = std::min(nCount, MAX_AD_BLOCKS);
  MapSharedBlocks(m_dwShareCount);
}

// Blocks are numbered without gaps, so the first that does not open ends the list.
void Advertiser::MapSharedBlocks(int32_t nCount) {
  for (int32_t i = 0; i < nCount; ++i) {
    std::string strName = AdBlockName(i);
    bool bOpened = m_pPort->VisitBlock(i, [&](const uint8_t* pBlock, uint64_t nSize) {
      RenderResource* pTexture = m_pPort->GetBlockTexture("mem:" + strName);
      AdBlockView view;
      // This return leaves only the callback: a block that opens but does not decode is skipped,
      // and the loop goes on to the next.
      if (!pTexture || DecodeAdBlock(pBlock, nSize, view) != ADBLOCK_OK) return;
      for (uint32_t n = 0; n < view.nIdCount; ++n) m_mapCellTextures[view.arrCellIds[n]] = pTexture;
    });
    if (!bOpened) return;
  }
}

// Answers 0 without sending while the link is down, and -1 when sending fails, which also takes
// the link down.
int32_t Advertiser::SendCommand(uint32_t nCommand) {
  if (!m_bConnected || !m_bProviderFound) return 0;
  int32_t nAnswer = 0;
  if (m_pPort->SendCommand(nCommand, nAnswer)) return nAnswer;
  m_bConnected = false;
  return -1;
}

// Unlike a command, a failed track leaves the link up. 0 means either sent or not attempted.
int32_t Advertiser::SendTrack(uint32_t nCellId, uint32_t nPacked) {
  if (!m_bConnected || !m_bProviderFound) return 0;
  return m_pPort->SendTrack(nCellId, nPacked) ? 0 : -1;
}

void Advertiser::RequestReload() { SendCommand(PROVIDER_CMD_RELOAD); }

RenderResource* Advertiser::FindCell(uint32_t nCellId) {
  auto it = m_mapCellTextures.find(nCellId);
  return it == m_mapCellTextures.end() ? nullptr : it->second;
}

void Advertiser::AddBoard(RenderResource* pMesh, uint32_t nCellId) {
  auto pBoard = std::make_unique<AdBoard>();
  pBoard->pMesh = pMesh;
  pBoard->nCellId = nCellId;
  m_arrBoards.push_back(std::move(pBoard));
}

uint32_t Advertiser::BindBoardCells(uint16_t nGroup, uint16_t nKind, uint32_t nPreferred) {
  if (!m_bConnected) return 0;
  const AdCellInfo* pChosen = nullptr;
  for (const AdCellInfo& cell : m_arrPtrCellInfo) {
    if (cell.nGroup != nGroup || cell.nKind != nKind || m_mapTrackCell.count(cell.nCellId))
      continue;
    // The first free match is held as a fallback and gives way only to the preferred cell. With 1,
    // 2 and 5 free and 5 preferred, 1 is held first, then 5 replaces it.
    if (!pChosen || cell.nCellId == nPreferred) pChosen = &cell;
    if (cell.nCellId == nPreferred) break;
  }
  if (!pChosen) return 0;
  // The record reserves the cell, since the loop above passes over cells that have one, and it
  // gives the cell its place in the statistics.
  m_mapTrackCell[pChosen->nCellId] = {pChosen->nKind, 0, 0};
  return pChosen->nCellId;
}

// A board whose face cannot be read, or whose indices name corners it does not have,
// stays unbound and is never measured.
void Advertiser::Start(float fCentreX, float fOffsetA, float fOffsetB) {
  Mat4 placement = MatrixTranslation(fCentreX, fOffsetA, fOffsetB);
  for (auto& pBoard : m_arrBoards) {
    if (!pBoard->pMesh || !m_pPort) continue;
    std::vector<Vec3> arrPositions;
    std::vector<uint16_t> arrIndices;
    if (!m_pPort->ReadVertices(*pBoard->pMesh, BOARD_CORNERS, arrPositions)) continue;
    pBoard->nCorners = static_cast<uint32_t>(std::min(arrPositions.size(), BOARD_CORNERS));
    for (uint32_t i = 0; i < pBoard->nCorners; ++i)
      pBoard->arrCorners[i] = TransformCoord(arrPositions[i], placement);
    pBoard->bBound = m_pPort->ReadIndices(*pBoard->pMesh, BOARD_INDICES, arrIndices);
    for (size_t i = 0; i < std::min(arrIndices.size(), BOARD_INDICES); ++i)
      pBoard->arrIndices[i] = arrIndices[i];
    // Must come before the normal, which uses these indices to reach into the corners. With three
    // corners, an index of 3 unbinds the board.
    for (uint16_t nIndex : pBoard->arrIndices)
      if (nIndex >= pBoard->nCorners) pBoard->bBound = false;
    if (!pBoard->bBound) continue;
    const uint16_t* i = pBoard->arrIndices;
    const Vec3* c = pBoard->arrCorners;
    pBoard->normal = Normalize(Cross(c[i[1]] - c[i[0]], c[i[2]] - c[i[0]]));
  }
}

void Advertiser::Update(const AdFrame& frame) {
  if (!m_bConnected) return;
  std::vector<bool> arrWasVisible;
  for (auto& pBoard : m_arrBoards) {
    arrWasVisible.push_back(pBoard->bVisible);
    pBoard->bVisible = false;
  }
  Vec3 toEye = Normalize(frame.eye - frame.target);
  Mat4 matViewProjection = MatrixMultiply(frame.matView, frame.matProjection);
  for (size_t n = 0; n < m_arrBoards.size(); ++n) {
    AdBoard& board = *m_arrBoards[n];
    if (!board.bBound) continue;
    AdView view;
    if (frame.bShown) view = MeasureBoard(board, toEye, matViewProjection);
    board.bVisible = view.bVisible;
    if (view.bVisible) {
      uint32_t a, b;
      // PackTrack also fills a and b, the hundredths that CountSeenTime needs below.
      SendTrack(board.nCellId, PackTrack(view.fCoverage, view.fAngle, a, b));
      LUDO_TRACE("ad track %u %.6f %.6f", static_cast<unsigned>(board.nCellId), view.fCoverage,
                 view.fAngle);
      CountSeenTime(board.nCellId, a, b);
    } else if (arrWasVisible[n]) {
      // Sent once when a board drops out of view. The zero coverage also ends the cell's running
      // stretch.
      SendTrack(board.nCellId, 0);
      CountSeenTime(board.nCellId, 0, 0);
    }
  }
}

// A cell counts as seen while it covers more than its kind's share of the screen at
// less than 80 degrees; each such frame adds the time since the previous one.
void Advertiser::CountSeenTime(uint32_t nCellId, uint32_t a, uint32_t b) {
  auto it = m_mapTrackCell.find(nCellId);
  if (!m_bConnected || it == m_mapTrackCell.end()) return;
  TrackRecord& track = it->second;
  // In percent of the screen: a = 100 is 1.00, enough for kind 1 but not for other kinds.
  float fThreshold = track.nKind == 1 ? 0.75f : 2.0f;
  if (a * 0.01f > fThreshold && b * 0.01f < 80.0f) {
    uint32_t nNow = m_pPort->TickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32 ms.
    if (track.nStretchTick != 0) track.nSeenMs += nNow - track.nStretchTick;
    track.nStretchTick = nNow;
  } else {
    track.nStretchTick = 0;
  }
}

// The first number is 0 with the link up and 1 with it down. The seen times follow without ids, in
// the map's ascending cell order.
void Advertiser::GetStatistics(std::vector<uint32_t>& arrStatistics) const {
  arrStatistics.assign(1, m_bConnected ? 0u : 1u);
  if (!m_bConnected) return;
  for (const auto& [nCellId, track] : m_mapTrackCell) arrStatistics.push_back(track.nSeenMs);
}
