// Content selection and loading, tracking and the flush of the ad session; all of it on
// the window thread, after the worker has finished.

#include <cstring>
#include <new>

#include "vendalo/service/ad_session.h"

bool AdSession::SelectAndLoadContent(std::vector<const RADCELL*>& arrLoaded, int32_t& nLastError) {
  arrLoaded.clear();
  if (m_nCellCount == 0) {
    return false;
  }
  int32_t nCode = rad_select_content(&m_Session, m_nCellCount, m_pCells.get());
  if (nCode != 0) {
    nLastError = nCode;
    return false;
  }
  DropFailedCells();
  if (m_nCellCount == 0) {
    return false;
  }
  nCode = rad_load_content(&m_Session, m_nCellCount, m_pCells.get());
  if (nCode != 0) {
    nLastError = nCode;
    return false;
  }
  UpdateFlags(0, ADS_CONTENT_LOADED);
  for (int32_t i = 0; i < m_nCellCount; ++i) {
    const RADCELL& cell = m_pCells[i];
    if (cell.result == 0 && cell.content_size != 0 && cell.content != nullptr) {
      arrLoaded.push_back(&cell);
    }
  }
  return !arrLoaded.empty();
}

void AdSession::DropFailedCells() {
  int32_t nKept = 0;
  for (int32_t i = 0; i < m_nCellCount; ++i) {
    nKept += m_pCells[i].result == 0 ? 1 : 0;
  }
  if (nKept == m_nCellCount) {
    return;
  }
  std::unique_ptr<RADCELL[]> pKept(nKept != 0 ? new (std::nothrow) RADCELL[nKept] : nullptr);
  if (nKept != 0 && !pKept) {
    return;  // the rejected cells stay; they are never published, as their result says
  }
  for (int32_t i = 0, j = 0; i < m_nCellCount; ++i) {
    if (m_pCells[i].result == 0) {
      pKept[j++] = m_pCells[i];
    }
  }
  m_pCells = std::move(pKept);
  m_nCellCount = nKept;
}

// Reports from clients while the worker still owns the session are dropped, so the SDK
// is never called from two threads at once.
void AdSession::TrackCell(uint32_t nCellId, float fFirst, float fSecond) {
  if (m_nCellCount == 0 || IsWorkerRunning()) {
    return;
  }
  UpdateFlags(0, ADS_IMPRESSIONS_PENDING);
  for (int32_t i = 0; i < m_nCellCount; ++i) {
    if (m_pCells[i].cell_id == nCellId) {
      rad_track_cell(&m_Session, &m_pCells[i], fFirst, fSecond);
      return;
    }
  }
}

void AdSession::Flush() {
  if ((GetFlags() & ADS_IMPRESSIONS_PENDING) && rad_send_impressions(&m_Session) == 0) {
    UpdateFlags(ADS_IMPRESSIONS_PENDING, 0);
  }
  if ((GetFlags() & ADS_CONTENT_LOADED) &&
      rad_free_content(&m_Session, m_nCellCount, m_pCells.get()) == 0) {
    UpdateFlags(ADS_CONTENT_LOADED, 0);
  }
}
