// Effect source text in, binary effect out: parse, write, read back and compare.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/databuild/fxc/effect_model.h"

namespace fxc {

// Compiles with the client's macros. On failure gives false and a message; a binary
// that does not read back as exactly the parsed effect counts as a failure.
// mapDefines adds macros of the source's own (#define) to the client's.
bool CompileEffect(const std::string& strSource, std::vector<uint8_t>& arrBinary,
                   std::string& strError,
                   const std::map<std::string, std::string>& mapDefines = {});

// A readable listing of an effect (parameters with annotations, techniques, states).
std::string DumpEffect(const Effect& effect);

}  // namespace fxc
