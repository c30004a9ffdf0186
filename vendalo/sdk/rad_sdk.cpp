// The eight SDK calls of the stand-in. Each one logs a line "rad_<call> <details> -> <result>".

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vendalo/sdk/rad_sdk.h"
#include "vendalo/sdk/rad_standin_state.h"

namespace {

RadStandin& State() { return *RadStandin::Instance(); }

int32_t Finish(RadCall eCall, const std::string& strDetails, int32_t nResult) {
  char szResult[32];
  std::snprintf(szResult, sizeof(szResult), " -> %d", int(nResult));
  // Log takes its own mutex, so the calls can run this while they hold m_Mutex; their result lines
  // then appear in the order in which they took effect.
  State().Log(RadFunctionName(eCall) + strDetails + szResult);
  return nResult;
}

// Common prologue: checks the arguments, then the scripted stall and failure.
int32_t Enter(RadCall eCall, const RADSESSION* pSession, int32_t nCount = 0) {
  // Refused arguments return before the call is counted and so use up no scripted code: with "fail
  // send 5 6", a null session leaves 5 for the next valid call.
  if (pSession == nullptr || nCount < 0) {
    return RAD_E_ARGUMENT;
  }
  return State().Enter(eCall);
}

// Expects m_Mutex to be held. The session is checked first, so a call without one reports that and
// not the missing refresh.
int32_t ContentReady() {
  RadStandin& state = State();
  if (!state.m_bStarted) {
    return RAD_E_NO_SESSION;
  }
  return state.m_bRefreshed ? RAD_OK : RAD_E_NOT_REFRESHED;
}

void ReleaseContent(RADCELL& cell) {
  // Only pointers recorded in m_setBuffers are freed. A null or unknown pointer is just cleared
  // from the cell, so freeing a cell that never loaded does no harm.
  if (State().m_setBuffers.erase(cell.content) != 0) {
    std::free(const_cast<void*>(cell.content));
  }
  cell.content = nullptr;
  cell.content_size = 0;
}

void LoadCell(RADCELL& cell) {
  RadStandin& state = State();
  const RadContentEntry* pEntry = state.m_Manifest.Find(cell.cell_id);
  if (pEntry == nullptr) {
    cell.result = RAD_E_NO_CONTENT;
    return;
  }
  std::string strBytes;
  // A scripted load result wins before the file is opened. The size limit is there because
  // content_size has 32 bits.
  if (pEntry->nLoadResult != 0 ||
      !ReadWholeFile(state.m_strDir + "/" + pEntry->strFile, strBytes) ||
      strBytes.size() > UINT32_MAX) {
    cell.result = pEntry->nLoadResult != 0 ? pEntry->nLoadResult : RAD_E_IO;
    return;
  }
  // malloc(0) may return null, which would make an empty file look like a failed allocation.
  void* pBuffer = std::malloc(strBytes.empty() ? 1 : strBytes.size());
  if (pBuffer == nullptr) {
    cell.result = RAD_E_IO;
    return;
  }
  std::memcpy(pBuffer, strBytes.data(), strBytes.size());
  // The old buffer goes only when the new one is ready, so a failed load leaves the cell's earlier
  // content in place.
  ReleaseContent(cell);
  state.m_setBuffers.insert(pBuffer);
  cell.content = pBuffer;
  cell.content_size = uint32_t(strBytes.size());
  cell.content_id = pEntry->nContentId;
}

std::string CountText(int32_t nCount) { return " cells=" + std::to_string(nCount); }

}  // namespace

extern "C" {

int32_t rad_start_session(RADSESSION* pSession) {
  // Open must come before Enter: it reads the manifest that holds the scripted faults of this very
  // call.
  int32_t nCode = pSession == nullptr ? RAD_E_ARGUMENT : State().Open(*pSession);
  if (nCode == RAD_OK) {
    nCode = Enter(RAD_CALL_START, pSession);
  }
  // Taken only after Open and Enter, which lock the same non-recursive mutex themselves; holding
  // it earlier would deadlock.
  std::lock_guard<std::mutex> lock(State().m_Mutex);
  // A failed start also ends a session that was running, and a successful one needs a new refresh.
  State().m_bStarted = nCode == RAD_OK;
  State().m_bRefreshed = false;
  const std::string strApp = pSession ? " app=" + std::to_string(pSession->app_id) : "";
  return Finish(RAD_CALL_START, strApp, nCode);
}

int32_t rad_refresh_cache(RADSESSION* pSession) {
  int32_t nCode = Enter(RAD_CALL_REFRESH, pSession);
  std::lock_guard<std::mutex> lock(State().m_Mutex);
  if (nCode == RAD_OK) {
    nCode = !State().m_bStarted       ? RAD_E_NO_SESSION
            : State().m_bManifestRead ? RAD_OK
                                      : RAD_E_NO_MANIFEST;
  }
  // A failed refresh takes back an earlier success, so select and load are refused until one works
  // again.
  State().m_bRefreshed = nCode == RAD_OK;
  return Finish(RAD_CALL_REFRESH, "", nCode);
}

int32_t rad_select_content(RADSESSION* pSession, int32_t nCount, RADCELL* pCells) {
  int32_t nCode = Enter(RAD_CALL_SELECT, pSession, nCount);
  std::lock_guard<std::mutex> lock(State().m_Mutex);
  nCode = nCode != RAD_OK ? nCode : ContentReady();
  for (int32_t i = 0; nCode == RAD_OK && i < nCount; ++i) {
    const RadContentEntry* pEntry = State().m_Manifest.Find(pCells[i].cell_id);
    // Missing content is reported in the cell alone; the call itself still succeeds and goes on to
    // the next cell.
    pCells[i].result = pEntry == nullptr ? RAD_E_NO_CONTENT : pEntry->nSelectResult;
  }
  return Finish(RAD_CALL_SELECT, CountText(nCount), nCode);
}

int32_t rad_load_content(RADSESSION* pSession, int32_t nCount, RADCELL* pCells) {
  int32_t nCode = Enter(RAD_CALL_LOAD, pSession, nCount);
  std::lock_guard<std::mutex> lock(State().m_Mutex);
  nCode = nCode != RAD_OK ? nCode : ContentReady();
  for (int32_t i = 0; nCode == RAD_OK && i < nCount; ++i) {
    // Cells rejected by selection keep their code and get no content. LoadCell writes the result
    // only on failure, so a loaded cell stays at 0.
    if (pCells[i].result == RAD_OK) {
      LoadCell(pCells[i]);
    }
  }
  return Finish(RAD_CALL_LOAD, CountText(nCount), nCode);
}

int32_t rad_free_content(RADSESSION* pSession, int32_t nCount, RADCELL* pCells) {
  int32_t nCode = Enter(RAD_CALL_FREE, pSession, nCount);
  std::lock_guard<std::mutex> lock(State().m_Mutex);
  // No session is needed here, so content can still be released after rad_stop_session, which
  // frees none.
  for (int32_t i = 0; nCode == RAD_OK && i < nCount; ++i) {
    ReleaseContent(pCells[i]);
  }
  return Finish(RAD_CALL_FREE, CountText(nCount), nCode);
}

int32_t rad_track_cell(RADSESSION* pSession, RADCELL* pCell, float fShare, float fAngle) {
  int32_t nCode = pCell == nullptr ? RAD_E_ARGUMENT : Enter(RAD_CALL_TRACK, pSession);
  std::lock_guard<std::mutex> lock(State().m_Mutex);
  nCode = nCode != RAD_OK ? nCode : State().m_bStarted ? RAD_OK : RAD_E_NO_SESSION;
  State().m_nTracked += nCode == RAD_OK ? 1 : 0;
  char szDetails[96] = "";
  if (pCell != nullptr) {
    std::snprintf(szDetails, sizeof(szDetails), " cell=%u share=%.2f angle=%.2f",
                  unsigned(pCell->cell_id), double(fShare), double(fAngle));
  }
  return Finish(RAD_CALL_TRACK, szDetails, nCode);
}

int32_t rad_send_impressions(RADSESSION* pSession) {
  int32_t nCode = Enter(RAD_CALL_SEND, pSession);
  std::lock_guard<std::mutex> lock(State().m_Mutex);
  nCode = nCode != RAD_OK ? nCode : State().m_bStarted ? RAD_OK : RAD_E_NO_SESSION;
  // Taken before the reset below, so the log shows how many were sent. A failed send keeps the
  // count for the next try.
  const std::string strDetails = " tracked=" + std::to_string(State().m_nTracked);
  if (nCode == RAD_OK) {
    State().m_nTracked = 0;
  }
  return Finish(RAD_CALL_SEND, strDetails, nCode);
}

int32_t rad_stop_session(RADSESSION* pSession) {
  int32_t nCode = Enter(RAD_CALL_STOP, pSession);
  std::lock_guard<std::mutex> lock(State().m_Mutex);
  nCode = nCode != RAD_OK ? nCode : State().m_bStarted ? RAD_OK : RAD_E_NO_SESSION;
  // A scripted failure leaves the session running.
  if (nCode == RAD_OK) {
    State().m_bStarted = State().m_bRefreshed = false;
  }
  return Finish(RAD_CALL_STOP, "", nCode);
}

void rad_standin_set_sleep(RAD_SLEEP_FN pfnSleep) { State().SetSleep(pfnSleep); }

void rad_standin_reset(void) { State().Reset(); }

}  // extern "C"
