// The Mahjong layout tool.
//   mahjong_layouts check FILE          every layout of FILE against its row of the table
//   mahjong_layouts generate FILE [N]   authors the layouts (all, or only N) into FILE
//   mahjong_layouts show FILE N         draws layout N layer by layer
// FILE is the C++ include that the game carries: per layout a comment, 100 quoted rows
// of 34 characters and a comma.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/mahjong/layout_search.h"

namespace {

// The list starts with one empty text that quoted rows are appended to, and a line holding exactly
// a comma opens the next. The comma after the last layout therefore leaves an empty text, which is
// dropped at the end. A file that cannot be opened gives an empty list.
std::vector<std::string> ReadLayoutFile(const char* szPath) {
  std::ifstream in(szPath);
  std::vector<std::string> arrTexts(1);
  for (std::string strLine; std::getline(in, strLine);) {
    if (strLine.rfind("//", 0) == 0) continue;
    if (strLine == ",") {
      arrTexts.emplace_back();
      continue;
    }
    const size_t a = strLine.find('"'), b = strLine.rfind('"');
    // Needs two different quotes; a line with one or none adds nothing.
    if (a != std::string::npos && b > a) arrTexts.back() += strLine.substr(a + 1, b - a - 1);
  }
  if (arrTexts.back().empty()) arrTexts.pop_back();
  return arrTexts;
}

// Replaces the file. Each text takes its heading from the table row of the same index, so there
// may be at most 38 texts. A full text of 3400 characters gives 100 rows.
void WriteLayoutFile(const char* szPath, const std::vector<std::string>& arrTexts) {
  std::ofstream out(szPath);
  out << "// The 38 Mahjong layouts, made and checked by tools/mahjong (mahjong_layouts).\n";
  for (size_t n = 0; n < arrTexts.size(); ++n) {
    const LayoutTarget& t = ARR_LAYOUT_TARGETS[n];
    out << "// Layout " << n << ": layers " << t.arrLayer[0] << " " << t.arrLayer[1] << " "
        << t.arrLayer[2] << " " << t.arrLayer[3] << " " << t.arrLayer[4] << ", x " << t.nMinX << "-"
        << t.nMaxX << ", y " << t.nMinY << "-" << t.nMaxY << ", " << t.nFree << " free\n";
    for (size_t r = 0; r < arrTexts[n].size(); r += MAHJONG_TEXT_ROW)
      out << "\"" << arrTexts[n].substr(r, MAHJONG_TEXT_ROW) << "\"\n";
    out << ",\n";
  }
}

int Check(const char* szPath) {
  const std::vector<std::string> arrTexts = ReadLayoutFile(szPath);
  // A wrong number of layouts counts as one fault, but those present are still checked; texts
  // beyond the table have no row to be checked against.
  int nBad = arrTexts.size() == MAHJONG_LAYOUT_COUNT ? 0 : 1;
  if (nBad) std::printf("%s: %zu layouts, not 38\n", szPath, arrTexts.size());
  for (size_t n = 0; n < arrTexts.size() && n < MAHJONG_LAYOUT_COUNT; ++n)
    for (const std::string& strRule : CheckLayoutText(static_cast<int32_t>(n), arrTexts[n])) {
      std::printf("layout %zu breaks: %s\n", n, strRule.c_str());
      ++nBad;
    }
  if (nBad == 0) std::printf("%s: all 38 layouts hold every rule\n", szPath);
  return nBad == 0 ? 0 : 1;
}

// A negative nOnly makes every layout. The file is read first so that remaking one layout keeps
// the texts of the others, and it is written once after all searches, so stopping early leaves it
// as it was.
int Generate(const char* szPath, int nOnly) {
  std::vector<std::string> arrTexts = ReadLayoutFile(szPath);
  // Missing layouts become blank texts of full size, so index n is valid below.
  arrTexts.resize(MAHJONG_LAYOUT_COUNT, std::string(MAHJONG_TEXT_SIZE, '0'));
  for (int32_t n = 0; n < MAHJONG_LAYOUT_COUNT; ++n) {
    if (nOnly >= 0 && n != nOnly) continue;
    // The layout number doubles as the seed, which makes a run repeatable.
    std::optional<LayoutPositions> layout =
        n == 0 ? TurtleLayout() : SearchLayout(ARR_LAYOUT_TARGETS[n], static_cast<uint32_t>(n));
    // A failed search keeps the text the layout had before.
    if (!layout) {
      std::printf("layout %d: no layout found\n", n);
      continue;
    }
    arrTexts[static_cast<size_t>(n)] = LayoutText(*layout);
    std::printf("layout %d: made\n", n);
    // A search can take long; flushing shows progress even when the output goes to a pipe.
    std::fflush(stdout);
  }
  WriteLayoutFile(szPath, arrTexts);
  return 0;
}

// Expects a text of full size, since it cuts rows by position without checking the layout. Each
// cut stops at column 32 and so leaves out the padding.
int Show(const char* szPath, int n) {
  const std::vector<std::string> arrTexts = ReadLayoutFile(szPath);
  if (n < 0 || static_cast<size_t>(n) >= arrTexts.size()) return 2;
  for (int32_t z = 0; z < MAHJONG_LAYERS; ++z) {
    std::printf("layer %d\n", z);
    for (int32_t y = 0; y < MAHJONG_ROWS; ++y) {
      std::string strRow = arrTexts[static_cast<size_t>(n)].substr(
          static_cast<size_t>(z * MAHJONG_TEXT_LAYER + y * MAHJONG_TEXT_ROW), MAHJONG_COLUMNS);
      for (char& c : strRow) c = c == '1' ? '#' : '.';
      std::printf("  %s\n", strRow.c_str());
    }
  }
  return 0;
}

}  // namespace

// FILE is required for every command, and show also needs N. atoi turns a word that is no number
// into 0, which selects the turtle. Wrong usage returns 2, apart from the 1 of a failed check.
int main(int argc, char** argv) {
  const std::string strCommand = argc > 2 ? argv[1] : "";
  if (strCommand == "check") return Check(argv[2]);
  if (strCommand == "generate") return Generate(argv[2], argc > 3 ? std::atoi(argv[3]) : -1);
  if (strCommand == "show" && argc > 3) return Show(argv[2], std::atoi(argv[3]));
  std::fprintf(stderr, "usage: mahjong_layouts check|generate FILE [N] | show FILE N\n");
  return 2;
}
