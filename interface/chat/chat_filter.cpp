// Index: building the trie · normalising and splitting · the listed variants and their
// match · the check. The variants are walked without listing them in chat_filter_walk.cpp.
#include "interface/chat/chat_filter.h"

#include <algorithm>

extern const char* const CHAT_WORD_LIST[];

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char LookAlike(char c) {
  switch (c) {
    case '!':
    case '1':
      return 'I';
    case '(':
      return 'C';
    case '0':
      return 'O';
    case '3':
      return 'B';
    case '7':
      return 'T';
    default:
      return c;
  }
}

}  // namespace

ChatFilter& ChatFilter::Instance() {
  static ChatFilter filter;
  return filter;
}

bool ChatFilter::LoadWordList() { return Build(CHAT_WORD_LIST); }

// Entries are kept once, sorted bytewise and inserted in that order: a prefix word sorts
// before the longer entries it covers ('*' is below every letter), so they add nothing.
// A second build replaces the first.
bool ChatFilter::Build(const char* const* arrWords) {
  std::vector<std::string> arrKept;
  for (size_t i = 0; arrWords && arrWords[i] && arrWords[i][0]; ++i)
    arrKept.emplace_back(arrWords[i]);
  std::sort(arrKept.begin(), arrKept.end());
  arrKept.erase(std::unique(arrKept.begin(), arrKept.end()), arrKept.end());
  std::vector<Node> arrNodes(1, Node{});
  for (const std::string& strWord : arrKept)
    if (!InsertWord(arrNodes, strWord)) return false;
  m_arrNodes = std::move(arrNodes);
  m_arrDepth.assign(m_arrNodes.size(), 0);
  for (size_t n = 0; n < m_arrNodes.size(); ++n)
    for (uint16_t nOffset : m_arrNodes[n])
      if (nOffset != 0 && nOffset != WORD_END)
        m_arrDepth[n + nOffset] = uint8_t(std::min(m_arrDepth[n] + 1, 255));
  return true;
}

// False when the word would make the trie reach MAX_NODES, is longer than MAX_WORD_LETTERS
// or holds a character other than a letter (the check reads letters only).
bool ChatFilter::InsertWord(std::vector<Node>& arrNodes, const std::string& strWord) {
  const size_t nLetters = strWord.size() - (!strWord.empty() && strWord.back() == '*');
  if (nLetters > MAX_WORD_LETTERS) return false;
  size_t n = 0;
  for (size_t i = 0; i <= nLetters; ++i) {
    const char c = i < nLetters ? Upper(strWord[i]) : '\0';
    const int nSlot = SlotOf(uint8_t(c));
    if (nSlot < 0) return false;
    const bool bLast = c == '\0' || (i + 1 == nLetters && nLetters < strWord.size());
    if (bLast) {
      arrNodes[n][size_t(nSlot)] = WORD_END;
      return true;
    }
    const uint16_t nOffset = arrNodes[n][size_t(nSlot)];
    if (nOffset == WORD_END) return true;  // a prefix word already covers it
    if (nOffset == 0) {
      if (arrNodes.size() + 1 >= MAX_NODES) return false;
      arrNodes[n][size_t(nSlot)] = uint16_t(arrNodes.size() - n);
      arrNodes.push_back(Node{});
    }
    n += arrNodes[n][size_t(nSlot)];
  }
  return true;
}

std::string ChatFilter::Normalize(const std::string& strText) {
  std::string strOut;
  for (char c : strText) {
    c = LookAlike(Upper(c));
    if ((c >= 'A' && c <= 'Z') || IsWhite(c)) strOut += c;
  }
  return strOut;
}

std::vector<std::string> ChatFilter::SplitWords(const std::string& strText) {
  std::vector<std::string> arrWords;
  size_t nStart = 0;
  while (nStart < strText.size()) {
    const size_t nEnd = std::min(strText.find(' ', nStart), strText.size());
    if (nEnd > nStart) arrWords.push_back(strText.substr(nStart, nEnd - nStart));
    nStart = nEnd + 1;
  }
  return arrWords;
}

bool ChatFilter::CollapseDouble(std::string& strWord) {
  for (size_t i = 1; i < strWord.size(); ++i)
    if (strWord[i] == strWord[i - 1]) return strWord.erase(i, 1), true;
  return false;
}

namespace {

std::vector<std::string> FormsOf(std::string strWord) {
  std::vector<std::string> arrForms{strWord};
  while (ChatFilter::CollapseDouble(strWord)) arrForms.push_back(strWord);
  return arrForms;
}

}  // namespace

// Every word with its collapsed forms, and every run of two to five consecutive words
// joined from any of their forms, with the collapsed forms of each join. The count grows
// with the product of the forms: only the tests list them.
std::vector<std::string> ChatFilter::MakeVariants(const std::vector<std::string>& arrWords) {
  std::vector<std::string> arrOut;
  for (size_t i = 0; i < arrWords.size(); ++i) {
    std::vector<std::string> arrChains = FormsOf(arrWords[i]);
    arrOut.insert(arrOut.end(), arrChains.begin(), arrChains.end());
    for (size_t j = 1; j <= 4 && i + j < arrWords.size(); ++j) {
      std::vector<std::string> arrNext;
      for (const std::string& strChain : arrChains)
        for (const std::string& strForm : FormsOf(arrWords[i + j])) {
          arrNext.push_back(strChain + strForm);
          std::vector<std::string> arrCollapsed = FormsOf(arrNext.back());
          arrOut.insert(arrOut.end(), arrCollapsed.begin() + 1, arrCollapsed.end());
        }
      arrChains = std::move(arrNext);
      arrOut.insert(arrOut.end(), arrChains.begin(), arrChains.end());
    }
  }
  return arrOut;
}

// A walk from the start through the variant and its end: it reaches a prefix word's last
// letter, or a whole word's end exactly at the variant's end.
bool ChatFilter::MatchAt(std::string_view strFrom) const {
  if (strFrom.empty() || m_arrNodes.empty()) return false;
  size_t n = 0;
  for (size_t i = 0; i <= strFrom.size(); ++i) {
    const uint8_t c = i < strFrom.size() ? uint8_t(strFrom[i]) : 0;
    const uint16_t nOffset = ChildOffset(n, c);
    if (nOffset == 0) return false;
    if (nOffset == WORD_END) return true;
    n += nOffset;
    if (n >= m_arrNodes.size()) return false;
  }
  return false;
}

// Starts leave at least three characters to read, so shorter whole words never match.
bool ChatFilter::MatchWord(std::string_view strVariant) const {
  for (size_t k = 0; k + 3 <= strVariant.size(); ++k)
    if (MatchAt(strVariant.substr(k))) return true;
  return false;
}

// A refused line leaves no trace; an accepted one is remembered with a blank after it,
// behind at most the last eight characters of what was remembered before.
bool ChatFilter::Check(const std::string& strLine) {
  if (m_arrNodes.empty()) return true;
  const std::vector<std::string> arrWords = SplitWords(Normalize(m_strRemembered + strLine));
  if (MatchAnyVariant(arrWords)) return false;
  if (m_strRemembered.size() > REMEMBERED_TAIL)
    m_strRemembered.erase(0, m_strRemembered.size() - REMEMBERED_TAIL);
  m_strRemembered += strLine + " ";
  return true;
}
