#pragma once
// The stand-in SDK's manifest, "manifest.txt" in its cache folder: which image each ad cell
// shows, and how each SDK call should misbehave. One statement a line, '#' starts a comment:
//   cell ID FILE CONTENT_ID [SELECT_RESULT [LOAD_RESULT]]   content of one cell
//   default FILE CONTENT_ID                                  content of every other cell
//   fail CALL CODE...         the k-th call of CALL fails with the k-th code, later ones work
//   fail CALL always CODE     every call of CALL fails with CODE
//   stall CALL [MS]           every call of CALL pauses MS ms (default an hour) first
//   crash CALL                every call of CALL writes through a null pointer (Windows
//                             tests of the service's structured-exception guards)
// CALL is start, refresh, select, load, free, track, send or stop. Numbers are decimal or
// 0x hex. FILE is a plain file name inside the cache folder. The environment variable
// RAD_STANDIN_FAULTS adds statements, separated by ';'.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum RadCall {
  RAD_CALL_START,
  RAD_CALL_REFRESH,
  RAD_CALL_SELECT,
  RAD_CALL_LOAD,
  RAD_CALL_FREE,
  RAD_CALL_TRACK,
  RAD_CALL_SEND,
  RAD_CALL_STOP,
  NUM_RAD_CALLS
};

constexpr uint32_t RAD_DEFAULT_STALL_MS = 3600 * 1000;

struct RadContentEntry {
  std::string strFile;
  uint64_t nContentId = 0;
  int32_t nSelectResult = 0;
  int32_t nLoadResult = 0;
};

struct RadFault {
  std::vector<int32_t> arrCodes;  // codes of the first calls, in order
  bool bAlways = false;
  int32_t nAlwaysCode = 0;
  uint32_t nStallMs = 0;
  bool bCrash = false;
};

struct RadManifest {
  std::map<uint32_t, RadContentEntry> mapCells;
  bool bHasDefault = false;
  RadContentEntry defaultEntry;
  std::array<RadFault, NUM_RAD_CALLS> arrFaults;

  // The content booked for a cell; null when none.
  const RadContentEntry* Find(uint32_t nCellId) const;
  // The code that call number nCall (1 for the first) of eCall answers with; 0 for none.
  int32_t FaultCode(RadCall eCall, uint32_t nCall) const;
};

const char* RadCallName(RadCall eCall);      // as the manifest spells it: "refresh"
const char* RadFunctionName(RadCall eCall);  // "rad_refresh_cache"

// Adds the statements of strText (lines split at '\n' or cSeparator) to the manifest.
// False at the first statement that cannot be read, with its line and reason in strError.
bool ParseRadManifest(std::string_view strText, char cSeparator, RadManifest& manifest,
                      std::string& strError);
