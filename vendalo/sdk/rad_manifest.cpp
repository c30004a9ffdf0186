/*
 * Turns manifest text into a RadManifest and answers lookups in it. ParseRadManifest cuts the text
 * into lines, and ReadStatement picks a reader by the first word; the readers return null on
 * success or a reason, which the parser puts behind the line number. Statements add to the
 * manifest passed in, so text from a second source can be parsed on top of the first. Afterwards
 * Find gives the content of a cell and FaultCode the scripted code for a numbered call.
 */
#include "vendalo/sdk/rad_manifest.h"

#include <charconv>
#include <limits>
#include <type_traits>

namespace {

// Indexed by RadCall, so the order must match the enum: ReadCall turns a position found here
// straight into a RadCall.
constexpr const char* CALL_NAMES[NUM_RAD_CALLS] = {"start", "refresh", "select", "load",
                                                   "free",  "track",   "send",   "stop"};

std::vector<std::string_view> SplitWords(std::string_view strLine) {
  std::vector<std::string_view> arrWords;
  size_t nPos = 0;
  while (nPos < strLine.size()) {
    while (nPos < strLine.size() && (strLine[nPos] == ' ' || strLine[nPos] == '\t')) {
      ++nPos;
    }
    size_t nEnd = nPos;
    while (nEnd < strLine.size() && strLine[nEnd] != ' ' && strLine[nEnd] != '\t') {
      ++nEnd;
    }
    // Trailing blanks leave nEnd equal to nPos; without this test they would add an empty word.
    if (nEnd > nPos) {
      arrWords.push_back(strLine.substr(nPos, nEnd - nPos));
    }
    nPos = nEnd;
  }
  return arrWords;
}

// Reads a decimal or 0x-hex number that fits T; a leading '-' only for signed T.
template <class T>
bool ReadNumber(std::string_view strWord, T& nValue) {
  int nBase = 10;
  bool bNegative = !strWord.empty() && strWord[0] == '-';
  std::string_view strDigits = bNegative ? strWord.substr(1) : strWord;
  // "0x" alone does not count as hex: it is read as decimal, stops at the x and is refused below.
  if (strDigits.size() > 2 && strDigits[0] == '0' && (strDigits[1] == 'x' || strDigits[1] == 'X')) {
    nBase = 16;
    strDigits.remove_prefix(2);
  }
  // from_chars takes no minus sign for an unsigned type, so "--5" fails here after its first sign
  // was cut off.
  uint64_t nMagnitude = 0;
  auto [pEnd, ec] =
      std::from_chars(strDigits.data(), strDigits.data() + strDigits.size(), nMagnitude, nBase);
  // The whole word must be used up, so "12ab" is refused and not read as 12.
  if (strDigits.empty() || ec != std::errc() || pEnd != strDigits.data() + strDigits.size()) {
    return false;
  }
  if constexpr (std::is_signed_v<T>) {
    // Hex codes may be written as their 32-bit pattern (0x80004005).
    if (!bNegative && nBase == 16 && sizeof(T) == 4 && nMagnitude <= UINT32_MAX) {
      // 0x80004005 is 2147500037, too big for int32_t; going through uint32_t keeps the bits and
      // gives -2147467259.
      nValue = T(int32_t(uint32_t(nMagnitude)));
      return true;
    }
    // The negative range reaches one further: for int32_t, 2147483648 passes with a minus sign and
    // fails without it.
    const uint64_t nLimit = uint64_t(std::numeric_limits<T>::max()) + (bNegative ? 1 : 0);
    if (nMagnitude > nLimit) {
      return false;
    }
    nValue = bNegative ? T(-int64_t(nMagnitude)) : T(nMagnitude);
    return true;
  } else {
    if (bNegative || nMagnitude > std::numeric_limits<T>::max()) {
      return false;
    }
    nValue = T(nMagnitude);
    return true;
  }
}

bool ReadCall(std::string_view strWord, RadCall& eCall) {
  for (int i = 0; i < NUM_RAD_CALLS; ++i) {
    if (strWord == CALL_NAMES[i]) {
      eCall = RadCall(i);
      return true;
    }
  }
  return false;
}

// Content files live in the cache folder itself: no path may lead out of it.
bool IsPlainFileName(std::string_view strName) {
  // The colon is refused too, because on Windows a name such as "C:evil.png" refers to a drive.
  return !strName.empty() && strName != "." && strName != ".." &&
         strName.find_first_of("/\\:") == std::string_view::npos;
}

bool ReadContent(const std::vector<std::string_view>& arrWords, size_t nFirst,
                 RadContentEntry& entry) {
  if (arrWords.size() < nFirst + 2 || !IsPlainFileName(arrWords[nFirst])) {
    return false;
  }
  entry.strFile = std::string(arrWords[nFirst]);
  return ReadNumber(arrWords[nFirst + 1], entry.nContentId);
}

const char* ReadCellStatement(const std::vector<std::string_view>& arrWords,
                              RadManifest& manifest) {
  uint32_t nCellId = 0;
  RadContentEntry entry;
  if (arrWords.size() > 6 || !ReadNumber(arrWords[1], nCellId) ||
      !ReadContent(arrWords, 2, entry)) {
    return "expected: cell ID FILE CONTENT_ID [SELECT_RESULT [LOAD_RESULT]]";
  }
  if ((arrWords.size() > 4 && !ReadNumber(arrWords[4], entry.nSelectResult)) ||
      (arrWords.size() > 5 && !ReadNumber(arrWords[5], entry.nLoadResult))) {
    return "a result is not a number";
  }
  // Stored only once the whole line has been read; a later line for the same ID replaces the
  // earlier one.
  manifest.mapCells[nCellId] = entry;
  return nullptr;
}

const char* ReadFaultStatement(const std::vector<std::string_view>& arrWords,
                               RadManifest& manifest) {
  RadCall eCall;
  if (arrWords.size() < 2 || !ReadCall(arrWords[1], eCall)) {
    return "unknown call";
  }
  RadFault& fault = manifest.arrFaults[eCall];
  if (arrWords[0] == "crash") {
    fault.bCrash = arrWords.size() == 2;
    return fault.bCrash ? nullptr : "expected: crash CALL";
  }
  if (arrWords[0] == "stall") {
    // Set first, so that a line without MS keeps the default of 3600000 ms.
    fault.nStallMs = RAD_DEFAULT_STALL_MS;
    return arrWords.size() > 3 || (arrWords.size() == 3 && !ReadNumber(arrWords[2], fault.nStallMs))
               ? "expected: stall CALL [MS]"
               : nullptr;
  }
  if (arrWords.size() == 4 && arrWords[2] == "always") {
    fault.bAlways = ReadNumber(arrWords[3], fault.nAlwaysCode);
    return fault.bAlways ? nullptr : "expected: fail CALL always CODE";
  }
  for (size_t i = 2; i < arrWords.size(); ++i) {
    int32_t nCode = 0;
    if (!ReadNumber(arrWords[i], nCode)) {
      return "expected: fail CALL CODE...";
    }
    // Codes append, so "fail start 5" followed by "fail start 6" scripts calls 1 and 2.
    fault.arrCodes.push_back(nCode);
  }
  return arrWords.size() > 2 ? nullptr : "expected: fail CALL CODE...";
}

const char* ReadStatement(std::string_view strLine, RadManifest& manifest) {
  // Without a '#', find returns npos and substr keeps the whole line.
  strLine = strLine.substr(0, strLine.find('#'));
  std::vector<std::string_view> arrWords = SplitWords(strLine);
  if (arrWords.empty()) {
    return nullptr;
  }
  if (arrWords[0] == "cell") {
    return ReadCellStatement(arrWords, manifest);
  }
  if (arrWords[0] == "default") {
    manifest.bHasDefault = arrWords.size() == 3 && ReadContent(arrWords, 1, manifest.defaultEntry);
    return manifest.bHasDefault ? nullptr : "expected: default FILE CONTENT_ID";
  }
  if (arrWords[0] == "fail" || arrWords[0] == "stall" || arrWords[0] == "crash") {
    return ReadFaultStatement(arrWords, manifest);
  }
  return "unknown statement";
}

}  // namespace

const RadContentEntry* RadManifest::Find(uint32_t nCellId) const {
  auto it = mapCells.find(nCellId);
  if (it != mapCells.end()) {
    return &it->second;
  }
  return bHasDefault ? &defaultEntry : nullptr;
}

int32_t RadManifest::FaultCode(RadCall eCall, uint32_t nCall) const {
  const RadFault& fault = arrFaults[eCall];
  // An "always" code wins over a list of codes given for the same call.
  if (fault.bAlways) {
    return fault.nAlwaysCode;
  }
  // With codes 11 12 13, call 3 gives 13 and call 4 gives 0.
  return nCall >= 1 && nCall <= fault.arrCodes.size() ? fault.arrCodes[nCall - 1] : 0;
}

const char* RadCallName(RadCall eCall) { return CALL_NAMES[eCall]; }

const char* RadFunctionName(RadCall eCall) {
  static constexpr const char* FUNCTION_NAMES[NUM_RAD_CALLS] = {
      "rad_start_session", "rad_refresh_cache", "rad_select_content",   "rad_load_content",
      "rad_free_content",  "rad_track_cell",    "rad_send_impressions", "rad_stop_session"};
  return FUNCTION_NAMES[eCall];
}

bool ParseRadManifest(std::string_view strText, char cSeparator, RadManifest& manifest,
                      std::string& strError) {
  int nLine = 0;
  while (!strText.empty()) {
    size_t nEnd = strText.find_first_of(std::string{'\n', cSeparator});
    std::string_view strLine = strText.substr(0, nEnd);
    strText = nEnd == std::string_view::npos ? std::string_view() : strText.substr(nEnd + 1);
    // Blank and comment lines count as well, so the number in strError matches the source text.
    ++nLine;
    if (!strLine.empty() && strLine.back() == '\r') {
      strLine.remove_suffix(1);
    }
    if (const char* szReason = ReadStatement(strLine, manifest)) {
      strError = "line " + std::to_string(nLine) + ": " + szReason;
      // Statements before the bad one stay in the manifest.
      return false;
    }
  }
  return true;
}
