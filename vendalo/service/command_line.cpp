#include "vendalo/service/command_line.h"

namespace {

bool IsSeparator(char c) { return c == ',' || c == ' ' || c == '\t'; }

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// atoi's reading (leading white space, a sign, digits up to the first other character),
// refusing a value that does not fit 32 bits instead of leaving it undefined.
bool ReadToken(std::string_view strToken, int32_t& nValue) {
  size_t i = 0;
  while (i < strToken.size() && IsSpace(strToken[i])) {
    ++i;
  }
  const bool bNegative = i < strToken.size() && strToken[i] == '-';
  if (i < strToken.size() && (strToken[i] == '-' || strToken[i] == '+')) {
    ++i;
  }
  const int64_t nLimit = bNegative ? int64_t(INT32_MAX) + 1 : INT32_MAX;
  int64_t nMagnitude = 0;
  for (; i < strToken.size() && strToken[i] >= '0' && strToken[i] <= '9'; ++i) {
    nMagnitude = nMagnitude * 10 + (strToken[i] - '0');
    if (nMagnitude > nLimit) {
      return false;
    }
  }
  nValue = int32_t(bNegative ? -nMagnitude : nMagnitude);
  return true;
}

// The next token from nPos on, with nPos moved past it; empty at the end of the text.
std::string_view NextToken(std::string_view strText, size_t& nPos) {
  while (nPos < strText.size() && IsSeparator(strText[nPos])) {
    ++nPos;
  }
  const size_t nStart = nPos;
  while (nPos < strText.size() && !IsSeparator(strText[nPos])) {
    ++nPos;
  }
  return strText.substr(nStart, nPos - nStart);
}

}  // namespace

bool ParseServiceCommandLine(std::string_view strText, int32_t& nAppId,
                             std::vector<int32_t>& arrCellIds) {
  arrCellIds.clear();
  nAppId = 0;
  size_t nPos = 0;
  for (bool bFirst = true;; bFirst = false) {
    const std::string_view strToken = NextToken(strText, nPos);
    int32_t nValue = 0;
    if (strToken.empty()) {
      break;
    }
    if (!ReadToken(strToken, nValue)) {
      return false;
    }
    if (bFirst) {
      nAppId = nValue;
    } else {
      arrCellIds.push_back(nValue);
    }
  }
  if (nAppId == 0) {
    nAppId = DEFAULT_APP_ID;
    for (int32_t nCell = 1; nCell <= NUM_DEFAULT_CELLS; ++nCell) {
      arrCellIds.push_back(nCell);
    }
  }
  return nAppId > 0 && !arrCellIds.empty();
}
