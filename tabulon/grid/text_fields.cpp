/*
 * Cuts a text into views and converts cell numbers between text and index. The fields point into
 * the caller's text, which must outlive them.
 */
#include "tabulon/grid/text_fields.h"

#include <charconv>

std::vector<std::string_view> SplitFields(std::string_view text, char cSeparator) {
  std::vector<std::string_view> fields;
  size_t nStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != cSeparator) continue;
    fields.push_back(text.substr(nStart, i - nStart));
    nStart = i + 1;
  }
  if (nStart < text.size()) fields.push_back(text.substr(nStart));
  return fields;
}

bool ReadNumber(std::string_view text, int& nValue) {
  // from_chars would take a minus sign, hence the digit test; the checks after it refuse overflow
  // and leftovers such as 12a.
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  const char* pEnd = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), pEnd, nValue);
  return ec == std::errc() && p == pEnd;
}

bool ReadCellField(std::string_view text, int nCells, Cell& nCell) {
  if (text.empty() || text == "-") {
    nCell = CELL_NONE;
    return true;
  }
  int nNumber = 0;
  // nCell is untouched on a refusal.
  if (!ReadNumber(text, nNumber) || nNumber < 1 || nNumber > nCells) return false;
  nCell = ToCell(nNumber - 1);
  return true;
}

std::string WriteCellField(Cell nCell) {
  return nCell == CELL_NONE ? std::string() : std::to_string(nCell + 1);
}
