// Publication of the loaded images: one shared block per distinct image, listing at most
// 32 cells, named "sharedata_N" with N counted from 0 in every publication.

#include "engine/adblock/ad_block.h"
#include "vendalo/service/service_app.h"

void ServiceApp::PublishContent() {
  std::vector<const RADCELL*> arrLoaded;
  if (m_AdSession.SelectAndLoadContent(arrLoaded, m_nLastError)) {
    for (const RADCELL* pCell : arrLoaded) {
      PublishCell(*pCell);
    }
  }
  m_bReady = true;
}

bool ServiceApp::PublishCell(const RADCELL& cell) {
  for (const std::unique_ptr<SharedBlock>& pBlock : m_arrBlocks) {
    if (pBlock->nContentId == cell.content_id && pBlock->pView != nullptr &&
        AddAdBlockCell(pBlock->pView, cell.cell_id)) {
      return true;
    }
  }
  // The size comes from the network: refuse what no client should map.
  if (m_pMemoryPort == nullptr || cell.content_size > MAX_AD_CONTENT_SIZE) {
    return false;
  }
  const uint64_t nBlockSize = AdBlockSize(cell.content_size);
  auto pBlock = std::make_unique<SharedBlock>();
  pBlock->nContentId = cell.content_id;
  // Only a mapping that this call created itself, with the full size, is written; a name
  // still held from before a reload is skipped, and the next new block tries it again.
  if (m_pMemoryPort->CreateBlock(AdBlockName(int(m_arrBlocks.size())), nBlockSize, *pBlock) !=
      BLOCK_CREATED) {
    return false;
  }
  EncodeAdBlock(pBlock->pView, nBlockSize, cell.cell_id, cell.content, cell.content_size);
  m_arrBlocks.push_back(std::move(pBlock));
  return true;
}

void ServiceApp::ReleaseSharedBlocks() {
  for (std::unique_ptr<SharedBlock>& pBlock : m_arrBlocks) {
    if (m_pMemoryPort != nullptr) {
      m_pMemoryPort->ReleaseBlock(*pBlock);
    }
  }
  m_arrBlocks.clear();
  m_bReady = false;
}

void ServiceApp::Reload() {
  m_AdSession.Flush();
  m_AdSession.FreeCells();
  if (!m_AdSession.BuildCells(m_AdSession.GetAppId(), m_arrCellIds)) {
    return;
  }
  ReleaseSharedBlocks();
  PublishContent();
}
