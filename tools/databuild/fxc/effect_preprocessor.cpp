/*
 * Reads a source file line by line, splices in the files it includes and collects its macros.
 * Expand calls itself for each #include and appends to one shared Preprocessed, so the text and
 * the file list grow in reading order. Defines are only gathered here; the text keeps the macro
 * names.
 */
#include "tools/databuild/fxc/effect_preprocessor.h"

#include <sstream>

namespace fxc {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 8;

// Keeps the slash, so a file name can be appended directly; a path without one gives an empty
// string.
std::string Directory(const std::string& strPath) {
  const size_t nSlash = strPath.find_last_of("/\\");
  return nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1);
}

std::string Trim(const std::string& str) {
  const size_t nFirst = str.find_first_not_of(" \t\r");
  if (nFirst == std::string::npos) return {};
  return str.substr(nFirst, str.find_last_not_of(" \t\r") - nFirst + 1);
}

bool Expand(const std::string& strPath, const FileLoader& load, Preprocessed& out, int nDepth,
            std::string& strError) {
  // The root is depth 0, so eight nested includes pass; this also ends a file that includes
  // itself.
  if (nDepth > MAX_INCLUDE_DEPTH) {
    strError = strPath + ": includes nested too deeply";
    return false;
  }
  std::string strText;
  if (!load(strPath, strText)) {
    strError = strPath + ": cannot read";
    return false;
  }
  out.arrFiles.push_back(strPath);
  std::istringstream in(strText);
  std::string strLine;
  int nLine = 0;
  while (std::getline(in, strLine)) {
    ++nLine;
    const std::string strTrim = Trim(strLine);
    if (strTrim.rfind("#include", 0) == 0) {
      // A line with only one quote gives nClose == nOpen and is refused.
      const size_t nOpen = strTrim.find('"'), nClose = strTrim.rfind('"');
      if (nOpen == std::string::npos || nClose <= nOpen) {
        strError = strPath + ":" + std::to_string(nLine) + ": bad #include";
        return false;
      }
      if (!Expand(Directory(strPath) + strTrim.substr(nOpen + 1, nClose - nOpen - 1), load, out,
                  nDepth + 1, strError))
        return false;
      out.strText += "\n";
      continue;
    }
    if (strTrim.rfind("#define", 0) == 0) {
      std::string strBody = Trim(strTrim.substr(7));
      while (!strBody.empty() && strBody.back() == '\\' && std::getline(in, strLine)) {
        strBody.back() = ' ';
        strBody += strLine;
        out.strText += "\n";  // keep line numbers of what follows
        ++nLine;
      }
      const size_t nSpace = strBody.find_first_of(" \t");
      // A later #define of the same name replaces the earlier text; a name alone maps to an empty
      // text.
      out.mapDefines[strBody.substr(0, nSpace)] =
          nSpace == std::string::npos ? "" : strBody.substr(nSpace);
      out.strText += "\n";
      continue;
    }
    // Dropped directives leave an empty line, so they do not shift the lines after them.
    out.strText += (strTrim.rfind('#', 0) == 0 ? std::string() : strLine) + "\n";
  }
  return true;
}

}  // namespace

bool Preprocess(const std::string& strPath, const FileLoader& load, Preprocessed& out,
                std::string& strError) {
  out = Preprocessed{};
  return Expand(strPath, load, out, 0, strError);
}

}  // namespace fxc
