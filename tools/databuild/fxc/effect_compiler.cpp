/*
 * Runs parser, writer and reader in turn over one Effect model, so a source fault, a refused
 * binary and a silent difference each end in a message of their own. A separate dump walks the
 * same model into text, parameters first, then techniques with their passes and states.
 */
#include "tools/databuild/fxc/effect_compiler.h"

#include <cstring>
#include <sstream>

#include "tools/databuild/fxc/effect_binary.h"
#include "tools/databuild/fxc/effect_lexer.h"
#include "tools/databuild/fxc/effect_parser.h"
#include "tools/databuild/fxc/state_table.h"

namespace fxc {

bool CompileEffect(const std::string& strSource, std::vector<uint8_t>& arrBinary,
                   std::string& strError, const std::map<std::string, std::string>& mapDefines) {
  std::map<std::string, std::string> mapMacros = ClientMacros();
  // insert keeps an entry that already exists, so a client macro wins over a define of the same
  // name.
  mapMacros.insert(mapDefines.begin(), mapDefines.end());
  Effect parsed;
  if (!ParseEffect(strSource, mapMacros, parsed, strError)) return false;
  // Filled before the check, so the bytes stay in arrBinary even when the read-back fails; use
  // them only after a true return.
  arrBinary = WriteEffect(parsed);
  Effect readBack;
  if (!ReadEffect(arrBinary, readBack, strError)) {
    strError = "written effect does not read back: " + strError;
    return false;
  }
  // A clean read is not enough: a value written wrongly can still form a well-formed effect, so
  // the whole model is compared.
  if (!(readBack == parsed)) {
    strError = "written effect reads back differently";
    return false;
  }
  return true;
}

namespace {

void DumpValue(std::ostringstream& out, const Variable& var) {
  if (var.nType == PT_STRING) {
    out << '"' << var.strText << '"';
    return;
  }
  if (var.IsObject()) {
    out << "<object>";
    return;
  }
  for (size_t i = 0; i < var.arrWords.size(); ++i) {
    if (i) out << ", ";
    if (var.nType == PT_FLOAT) {
      float f;
      // The words hold raw float bits; copying them turns 0x3F800000 into 1, where a cast would
      // print the integer.
      std::memcpy(&f, &var.arrWords[i], 4);
      out << f;
    } else {
      // Printed as signed, so a stored 0xFFFFFFFF shows as -1.
      out << static_cast<int32_t>(var.arrWords[i]);
    }
  }
}

void DumpAnnotations(std::ostringstream& out, const std::vector<Variable>& arrAnnos) {
  for (const Variable& anno : arrAnnos) {
    out << "    @" << anno.strName << " = ";
    DumpValue(out, anno);
    out << "\n";
  }
}

}  // namespace

std::string DumpEffect(const Effect& effect) {
  std::ostringstream out;
  for (const Variable& param : effect.arrParameters) {
    out << "parameter " << param.strName << " type " << param.nType << " class " << param.nClass
        << " = ";
    DumpValue(out, param);
    out << "\n";
    DumpAnnotations(out, param.arrAnnotations);
  }
  for (const Technique& tech : effect.arrTechniques) {
    out << "technique " << tech.strName << "\n";
    DumpAnnotations(out, tech.arrAnnotations);
    for (const Pass& pass : tech.arrPasses) {
      out << "  pass " << pass.strName << "\n";
      for (const State& state : pass.arrStates) {
        out << "    " << StateName(state.nOperation) << "[" << state.nIndex << "] = ";
        // A state that refers to a parameter carries its name and no words of its own, so the name
        // is printed in place of a value.
        if (!state.strReference.empty())
          out << "<" << state.strReference << ">";
        else
          DumpValue(out, state.value);
        out << "\n";
      }
    }
  }
  return out.str();
}

}  // namespace fxc
