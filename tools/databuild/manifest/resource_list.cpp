/*
 * Turns the text of a name list into entries in one pass from top to bottom. ParseResourceList
 * strips comments, remembers the section opened last and hands each other line to ParseLine, which
 * checks it and expands a numbered pattern, or passes an object line on to ParseObjectLine.
 * Entries are appended to the caller's vector, which is not cleared, so after a failure it still
 * holds those read before the bad line.
 */
#include "tools/databuild/manifest/resource_list.h"

#include <cstdio>
#include <sstream>

namespace manifest {
namespace {

// For "9-10" the stream gives 9, the dash and 10. The eof test refuses anything left over, as in
// "9-10x".
bool ParseRange(const std::string& str, int& nFirst, int& nLast) {
  char chDash = 0;
  std::istringstream in(str);
  return (in >> nFirst >> chDash >> nLast) && chDash == '-' && in.eof() && nFirst <= nLast;
}

// The pattern is the format string itself, so it must hold exactly one int conversion:
// "txtr_a_%02d" with 9 gives "txtr_a_09".
std::string Format(const std::string& strPattern, int n) {
  char sz[256];
  std::snprintf(sz, sizeof(sz), strPattern.c_str(), n);
  return sz;
}

// An object line of the room table names its mesh and subsets in its first and third
// fields; the rest is the room's business.
bool ParseObjectLine(const std::string& strSection, const std::string& strFields,
                     std::vector<Entry>& arrOut) {
  std::istringstream fields(strFields);
  std::string strMesh, strTechnique, strSubsets;
  if (!std::getline(fields, strMesh, '|') || !std::getline(fields, strTechnique, '|') ||
      !std::getline(fields, strSubsets, '|') || strMesh.empty())
    return false;
  Entry entry{strSection, "mesh", strMesh, 0, false};
  std::istringstream subsets(strSubsets);
  // Without the eof test "6x" would pass as 6.
  if (!(subsets >> entry.nSubsets) || !subsets.eof() || entry.nSubsets < 1) return false;
  arrOut.push_back(entry);
  return true;
}

bool ParseLine(const std::string& strSection, std::istringstream& in, std::vector<Entry>& arrOut) {
  Entry entry{strSection, "", "", 0, false};
  std::string strRange;
  if (!(in >> entry.strKind >> entry.strName)) return false;
  if (entry.strKind == "object") {
    std::string strRest;
    // The fields were read as one word, so a further word means a blank among them.
    return !(in >> strRest) && ParseObjectLine(strSection, entry.strName, arrOut);
  }
  if (entry.strKind != "technique" && entry.strKind != "texture" && entry.strKind != "font" &&
      entry.strKind != "mesh")
    return false;
  const bool bPattern = entry.strName.find('%') != std::string::npos;
  int nFirst = 0, nLast = 0;
  // The range must be taken before the subset count, which follows it on a mesh line.
  if (bPattern && !((in >> strRange) && ParseRange(strRange, nFirst, nLast))) return false;
  if (entry.strKind == "mesh") {
    std::string strFlag;
    if (!(in >> entry.nSubsets) || entry.nSubsets < 1) return false;
    if (in >> strFlag) {
      if (strFlag != "dummy") return false;
      entry.bDummy = true;
    }
  }
  std::string strRest;
  if (in >> strRest) return false;
  if (!bPattern) {
    arrOut.push_back(entry);
    return true;
  }
  for (int n = nFirst; n <= nLast; ++n) {
    Entry one = entry;
    one.strName = Format(entry.strName, n);
    arrOut.push_back(one);
  }
  return true;
}

}  // namespace

bool ParseResourceList(const std::string& strText, std::vector<Entry>& arrOut,
                       std::string& strError) {
  std::istringstream text(strText);
  std::string strLine, strSection;
  for (int nLine = 1; std::getline(text, strLine); ++nLine) {
    strLine = strLine.substr(0, strLine.find('#'));
    if (strLine.find_first_not_of(" \t\r") == std::string::npos) continue;
    const size_t nOpen = strLine.find('[');
    if (nOpen != std::string::npos) {
      strSection = strLine.substr(nOpen + 1, strLine.find(']') - nOpen - 1);
      continue;
    }
    std::istringstream in(strLine);
    if (strSection.empty() || !ParseLine(strSection, in, arrOut)) {
      strError = "line " + std::to_string(nLine) + ": cannot read '" + strLine + "'";
      return false;
    }
  }
  return true;
}

}  // namespace manifest
