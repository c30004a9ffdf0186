/*
 * Sets up and tears down what the worker and the window thread share: the SDK session record, the
 * flags word and the cell array. BuildCells comes first, since a worker may start only while the
 * flags are exactly ADS_CELLS_BUILT. StopSession goes by the flags, so it has to run before Reset
 * clears them.
 */
#include "vendalo/service/ad_session.h"

#include <cstring>
#include <filesystem>
#include <new>

AdSession::AdSession(std::string strCacheDir) : m_strCacheDir(std::move(strCacheDir)) {
  std::memset(&m_Session, 0, sizeof(m_Session));
  std::error_code ec;
  if (!std::filesystem::exists(m_strCacheDir, ec)) {
    std::filesystem::create_directory(m_strCacheDir, ec);
  }
}

AdSession::~AdSession() { FreeCells(); }

void AdSession::UpdateFlags(uint32_t dwClear, uint32_t dwSet) {
  uint32_t dwOld = m_dwFlags.load();
  // A failed exchange reloads dwOld, so the new value is worked out again and a bit changed by the
  // other thread is not lost.
  while (!m_dwFlags.compare_exchange_weak(dwOld, (dwOld & ~dwClear) | dwSet)) {
  }
}

// A reload builds the cells again while the SDK session stays open: the session bits
// survive, so the shutdown still stops the session.
bool AdSession::BuildCells(int32_t nAppId, const std::vector<int32_t>& arrIds) {
  if (nAppId < 1 || arrIds.empty() || arrIds.size() > size_t(INT32_MAX)) {
    return false;
  }
  m_Session.app_id = nAppId;
  m_pCells.reset(new (std::nothrow) RADCELL[arrIds.size()]);
  if (!m_pCells) {
    m_nCellCount = 0;
    return false;
  }
  m_nCellCount = int32_t(arrIds.size());
  for (int32_t i = 0; i < m_nCellCount; ++i) {
    std::memset(&m_pCells[i], 0, sizeof(RADCELL));
    m_pCells[i].cell_id = uint32_t(arrIds[i]);
  }
  // Content and impression bits fall with the old cells: 0x171 becomes 0x31.
  UpdateFlags(~uint32_t(ADS_SESSION_STARTED | ADS_CACHE_REFRESHED), ADS_CELLS_BUILT);
  return true;
}

void AdSession::FreeCells() {
  m_nCellCount = 0;
  m_pCells.reset();
}

void AdSession::Reset() {
  std::memset(&m_Session, 0, sizeof(m_Session));
  m_dwFlags.store(0);
  FreeCells();
  m_strCacheDir.clear();
}

void AdSession::StopSession() {
  if (GetFlags() & ADS_SESSION_STARTED) {
    rad_stop_session(&m_Session);
  }
}
