// The preprocessor lines the effect sources use: #include "file" (relative to the
// including file) and object-like #define NAME text (with backslash continuations).
// Other directives are dropped. Includes are expanded at build time, so the binary
// effect stands alone.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fxc {

using FileLoader = std::function<bool(const std::string& strPath, std::string& strText)>;

struct Preprocessed {
  std::string strText;                            // source with includes expanded
  std::map<std::string, std::string> mapDefines;  // object-like macros found
  std::vector<std::string> arrFiles;              // every file read, the root first
};

bool Preprocess(const std::string& strPath, const FileLoader& load, Preprocessed& out,
                std::string& strError);

}  // namespace fxc
