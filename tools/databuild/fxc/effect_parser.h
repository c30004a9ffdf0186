// Parses the effect source subset this project's data uses: typedefs, parameters of
// scalar, vector, matrix, string and texture types with annotations and initial
// values, and techniques of fixed-function passes whose states take constants,
// enumerated names or references to texture parameters.
#pragma once

#include <map>
#include <string>

#include "tools/databuild/fxc/effect_model.h"

namespace fxc {

// Gives false with "line N: message" in strError on the first fault.
bool ParseEffect(const std::string& strSource, const std::map<std::string, std::string>& mapMacros,
                 Effect& effect, std::string& strError);

}  // namespace fxc
