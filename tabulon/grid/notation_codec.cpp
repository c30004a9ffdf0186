/*
 * Converts between turn action items and their text form. Write puts out each item in order, and
 * Read splits the text at blanks and parses each field with ReadItem, collecting the results apart
 * so that one bad item spoils the whole text but not the caller's list.
 */
#include "tabulon/grid/notation_codec.h"

#include <string_view>

#include "tabulon/grid/text_fields.h"

namespace {

constexpr char SEPARATORS[] = {'-', ':', '+', '%'};  // indexed by ChangeKind

int KindOfSeparator(char c) {
  for (int nKind = 0; nKind < 4; ++nKind) {
    if (SEPARATORS[nKind] == c) return nKind;
  }
  return -1;
}

// An absent number (nothing between letter and separator, or after it) reads as 0.
bool ReadCellNumber(std::string_view text, int& nValue) {
  nValue = 0;
  return text.empty() || ReadNumber(text, nValue);
}

bool ReadItem(std::string_view item, TurnActionItem& out) {
  // Starts at 1 because the first character is the letter, even if it looks like a separator. The
  // first separator decides the kind: "p36:" gives remove, from 36, to 0, while a second separator
  // makes the number after the first unreadable.
  for (size_t i = 1; i < item.size(); ++i) {
    const int nKind = KindOfSeparator(item[i]);
    if (nKind < 0) continue;
    out.nKind = nKind;
    out.cLetter = item[0];
    return ReadCellNumber(item.substr(1, i - 1), out.nFrom) &&
           ReadCellNumber(item.substr(i + 1), out.nTo);
  }
  return false;
}

}  // namespace

namespace NotationCodec {

std::string Write(const std::vector<TurnActionItem>& items) {
  std::string text;
  for (const TurnActionItem& item : items) {
    if (!text.empty()) text += ' ';
    text += item.cLetter;
    if (item.nFrom != 0) text += std::to_string(item.nFrom);
    if (item.nKind >= 0 && item.nKind < 4) text += SEPARATORS[item.nKind];
    if (item.nTo != 0) text += std::to_string(item.nTo);
  }
  return text;
}

bool Read(const std::string& strText, std::vector<TurnActionItem>& items) {
  std::vector<TurnActionItem> read;
  for (std::string_view item : SplitFields(strText)) {
    TurnActionItem parsed;
    if (!ReadItem(item, parsed)) return false;
    read.push_back(parsed);
  }
  items.insert(items.end(), read.begin(), read.end());
  return true;
}

}  // namespace NotationCodec
