/*
 * Reads and strips control characters at the front of chat lines and finds two-character smiley
 * codes in a text. Instance hands out one shared table, built on its first call. The constructor
 * derives the map and the lead characters from the entries, and a search hashes a pair only where
 * a lead character stands.
 */
#include "interface/chat/smiley_table.h"

#include "engine/base/name_hash.h"

int32_t GetSmileyCode(std::string& strLine, bool bRemove) {
  if (strLine.empty()) return 0;
  const int32_t nCode = uint8_t(strLine[0]);
  if (nCode < 1 || nCode > SMILEY_CODE_LAST) return 0;
  if (bRemove) strLine.erase(0, 1);
  return nCode;
}

std::string MakeSmileyCodeText(int32_t nCode) {
  if (nCode < 1 || nCode > SMILEY_CODE_LAST) return "";
  return std::string(1, char(nCode));
}

std::string StripReceivedControls(const std::string& strLine) {
  std::string strRest = strLine;
  int32_t nCode = 0;
  // Each pass takes off one character, so the loop ends at the latest with an empty line. Codes 1,
  // 5 and "hi" leave "hi"; codes 1, 2 and "hi" stop at the 2 and keep it.
  while ((nCode = GetSmileyCode(strRest, false)) != 0 && nCode != SMILEY_CODE_LOCKED &&
         nCode != SMILEY_CODE_WATCHER)
    GetSmileyCode(strRest, true);
  return strRest;
}

const SmileyTable& SmileyTable::Instance() {
  static const SmileyTable table;
  return table;
}

SmileyTable::SmileyTable()
    : m_arrEntries{{0, "Hello", "8)", ""},   {1, "Wow!", ":P", ";P"}, {2, "He-he", ";)", ":)"},
                   {3, "Oops!", ":O", ":0"}, {4, "Grrr!", ":$", ""},  {5, "Waaa!", ":(", ""},
                   {6, "Hahaha!", ">)", ""}, {7, "Hmmm", ":?", ""}} {
  for (const SmileyEntry& entry : m_arrEntries)
    for (const std::string* pCode : {&entry.strCode1, &entry.strCode2}) {
      if (pCode->empty()) continue;
      // The map points into m_arrEntries, so that vector must not change after this.
      m_mapCodes[NameHash::OfString(*pCode)] = &entry;
      if (m_strLead.find((*pCode)[0]) == std::string::npos) m_strLead += (*pCode)[0];
    }
}

// Every code is two characters long.
const SmileyEntry* SmileyTable::FindSmiley(const std::string& strText) const {
  // Adding to i instead of subtracting from the size keeps the unsigned bound from wrapping for
  // texts shorter than two characters.
  for (size_t i = 0; i + 2 <= strText.size(); ++i) {
    if (m_strLead.find(strText[i]) == std::string::npos) continue;
    const auto it = m_mapCodes.find(NameHash::OfString(std::string_view(strText).substr(i, 2)));
    if (it != m_mapCodes.end()) return it->second;
  }
  return nullptr;
}

const SmileyEntry* SmileyTable::GetByIndex(int32_t nIndex) const {
  if (nIndex < 0 || size_t(nIndex) >= m_arrEntries.size()) return nullptr;
  return &m_arrEntries[size_t(nIndex)];
}
