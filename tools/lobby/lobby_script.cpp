/*
 * Turns the text of a lobby script into a list of steps. ParseScript walks the lines and hands
 * each one that is not blank or a comment to ParseStep, which reads the trigger, the optional
 * client and the action; for a send, ParseBody converts the rest of the line into bytes. A failure
 * at any depth comes back as false or an empty optional, and one bad line discards the whole
 * script.
 */
#include "tools/lobby/lobby_script.h"

#include <cstdlib>
#include <sstream>

namespace {

// Base 0 lets a script write 16, 0x10 or 020 for the same value. The range is tested on the 64-bit
// result, so 4294967296 is refused although its truncated value 0 is already in nValue; use nValue
// only after true.
bool ToNumber(const std::string& strText, uint32_t& nValue) {
  if (strText.empty()) return false;
  char* pEnd = nullptr;
  const unsigned long long n = std::strtoull(strText.c_str(), &pEnd, 0);
  nValue = static_cast<uint32_t>(n);
  return *pEnd == 0 && n <= 0xFFFFFFFFull;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Bytes> ParseHex(const std::string& strHex) {
  Bytes vecOut;
  std::string strDigits;
  // Blanks go before the digits are paired, so "1 2" is the single byte 0x12. A tab stays and
  // fails as a digit.
  for (char c : strHex)
    if (c != ' ') strDigits += c;
  if (strDigits.size() % 2 != 0) return std::nullopt;
  for (size_t i = 0; i < strDigits.size(); i += 2) {
    const int nHigh = HexDigit(strDigits[i]), nLow = HexDigit(strDigits[i + 1]);
    if (nHigh < 0 || nLow < 0) return std::nullopt;
    vecOut.push_back(static_cast<uint8_t>(nHigh * 16 + nLow));
  }
  return vecOut;
}

std::optional<Bytes> ParseText(const std::string& strQuoted) {
  // The size test keeps a lone quote from serving as both ends. The closing quote must be the very
  // last character, so trailing blanks are refused.
  if (strQuoted.size() < 2 || strQuoted.front() != '"' || strQuoted.back() != '"')
    return std::nullopt;
  const std::string strInner = strQuoted.substr(1, strQuoted.size() - 2);
  Bytes vecOut;
  for (size_t i = 0; i < strInner.size(); ++i) {
    if (strInner[i] != '\\') {
      vecOut.push_back(static_cast<uint8_t>(strInner[i]));
      continue;
    }
    if (++i == strInner.size()) return std::nullopt;
    const char c = strInner[i];
    if (c == '0') {
      vecOut.push_back(0);
    } else if (c == 'n') {
      vecOut.push_back('\n');
    } else if (c == '\\' || c == '"') {
      vecOut.push_back(static_cast<uint8_t>(c));
    } else if (c == 'x' && i + 2 < strInner.size() + 1) {
      // For \x41 this takes "41", and i += 2 leaves the loop's own ++i to step past it. A single
      // digit at the end is an odd count and two blanks give no byte; both are refused.
      auto byte = ParseHex(strInner.substr(i + 1, 2));
      if (!byte || byte->size() != 1) return std::nullopt;
      vecOut.push_back((*byte)[0]);
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return vecOut;
}

}  // namespace

std::optional<Bytes> ParseBody(const std::string& strBody) {
  std::istringstream stream(strBody);
  std::string strKind;
  stream >> strKind;
  std::string strRest;
  std::getline(stream, strRest);
  // When only blanks remain, the search gives npos and erase clears everything, so "empty" with
  // trailing blanks still passes.
  strRest.erase(0, strRest.find_first_not_of(' '));
  if (strKind == "empty") return strRest.empty() ? std::optional<Bytes>(Bytes{}) : std::nullopt;
  if (strKind == "hex") return ParseHex(strRest);
  if (strKind == "text") return ParseText(strRest);
  if (strKind != "u32") return std::nullopt;
  Bytes vecOut;
  std::istringstream words(strRest);
  std::string strWord;
  uint32_t nWord = 0;
  while (words >> strWord) {
    if (!ToNumber(strWord, nWord)) return std::nullopt;
    AppendU32(vecOut, nWord);
  }
  return vecOut;
}

static bool ParseStep(const std::string& strLine, ScriptStep& step) {
  std::istringstream stream(strLine);
  std::string strTrigger, strWhen, strWord;
  stream >> strTrigger >> strWhen >> strWord;
  uint32_t nWhen = 0;
  // Tested before the number conversion because the second word is a path here, not a number.
  if (strTrigger == "when" && !strWhen.empty())
    step.strFile = strWhen, step.nTrigger = TRIGGER_FILE;
  else if (!ToNumber(strWhen, nWhen))
    return false;
  else if (strTrigger == "at")
    step.nAtMs = nWhen, step.nTrigger = TRIGGER_AT;
  else if (strTrigger == "on")
    step.nOnId = nWhen, step.nTrigger = TRIGGER_ON;
  else
    return false;
  if (strWord == "client") {
    uint32_t nClient = 0;
    if (!(stream >> strWord) || !ToNumber(strWord, nClient) || nClient > 2) return false;
    step.nClient = static_cast<int>(nClient);
    stream >> strWord;
  }
  if (strWord == "ping")
    step.nAction = ACTION_PING;
  else if (strWord == "nodesc")
    step.nAction = ACTION_NODESC;
  // These actions take no arguments: one more word on the line makes the step invalid.
  if (strWord == "ping" || strWord == "nodesc") return !(stream >> strWord);
  if (strWord != "send" || !(stream >> strWord) || !ToNumber(strWord, step.nId)) return false;
  std::string strBody;
  std::getline(stream, strBody);
  auto body = ParseBody(strBody);
  if (!body) return false;
  step.vecBody = std::move(*body);
  return true;
}

std::optional<std::vector<ScriptStep>> ParseScript(const std::string& strText,
                                                   std::string& strError) {
  std::vector<ScriptStep> vecSteps;
  std::istringstream stream(strText);
  std::string strLine;
  for (int nLine = 1; std::getline(stream, strLine); ++nLine) {
    // A carriage return left on the line would hide the closing quote of a text body and spoil a
    // hex one.
    if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
    const size_t nStart = strLine.find_first_not_of(" \t");
    // Skipped lines still raise nLine, so the error names the line as an editor counts it.
    if (nStart == std::string::npos || strLine[nStart] == '#') continue;
    ScriptStep step;
    if (!ParseStep(strLine.substr(nStart), step)) {
      strError = "script line " + std::to_string(nLine) + ": " + strLine;
      return std::nullopt;
    }
    vecSteps.push_back(std::move(step));
  }
  return vecSteps;
}
