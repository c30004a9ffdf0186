// The in-memory form of a compiled effect: what the source parser produces, what the
// binary writer lays out and what the binary reader gives back. Writer and reader are
// checked against each other by comparing these structures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fxc {

// D3DXPARAMETER_TYPE and D3DXPARAMETER_CLASS values, as the binary stores them.
enum ParamType : uint32_t {
  PT_VOID = 0,
  PT_BOOL = 1,
  PT_INT = 2,
  PT_FLOAT = 3,
  PT_STRING = 4,
  PT_TEXTURE = 5,
  PT_TEXTURE2D = 7,
  PT_SAMPLER = 10,
  PT_PIXELSHADER = 15,
  PT_VERTEXSHADER = 16,
};
enum ParamClass : uint32_t {
  PC_SCALAR = 0,
  PC_VECTOR = 1,
  PC_MATRIX_ROWS = 2,
  PC_MATRIX_COLUMNS = 3,
  PC_OBJECT = 4,
};

// One typed value: a parameter, an annotation or the value of a pass state.
struct Variable {
  std::string strName;  // empty for state values
  std::string strSemantic;
  uint32_t nType = PT_INT;
  uint32_t nClass = PC_SCALAR;
  uint32_t nRows = 1;
  uint32_t nColumns = 1;
  std::vector<uint32_t> arrWords;  // numbers as raw little-endian words
  std::string strText;             // string values
  std::vector<Variable> arrAnnotations;

  bool IsObject() const { return nClass == PC_OBJECT; }
  uint32_t WordCount() const { return IsObject() ? 0 : nRows * nColumns; }
  bool operator==(const Variable&) const = default;
};

// A pass state: its position in the effect state table, its index (stage, light,
// sampler) and either a constant value or the name of the parameter it follows.
struct State {
  uint32_t nOperation = 0;
  uint32_t nIndex = 0;
  Variable value;
  std::string strReference;  // non-empty: the state follows this parameter
  bool operator==(const State&) const = default;
};

struct Pass {
  std::string strName;
  std::vector<Variable> arrAnnotations;
  std::vector<State> arrStates;
  bool operator==(const Pass&) const = default;
};

struct Technique {
  std::string strName;
  std::vector<Variable> arrAnnotations;
  std::vector<Pass> arrPasses;
  bool operator==(const Technique&) const = default;
};

struct Effect {
  std::vector<Variable> arrParameters;
  std::vector<Technique> arrTechniques;
  bool operator==(const Effect&) const = default;

  const Variable* FindParameter(const std::string& strName) const;
  const Technique* FindTechnique(const std::string& strName) const;
};

// Annotation lookups as the client reads descriptions: a string annotation that is
// empty counts as missing.
const Variable* FindAnnotation(const Variable& var, const std::string& strKey);
bool GetStringAnnotation(const Variable& var, const std::string& strKey, std::string& strOut);
bool GetIntAnnotation(const Variable& var, const std::string& strKey, int32_t& nOut);

}  // namespace fxc
