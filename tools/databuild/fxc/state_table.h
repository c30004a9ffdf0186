// The effect state table: a state's operation number in a binary effect is its position
// in this table (D3DX's order: render states, texture-stage states, transforms, material,
// light, shaders, texture, sampler states). Each state also knows what kind of value it
// takes, so that "CullMode = None" and "MagFilter = None" get their own numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fxc {

enum class StateValue {
  DWORD,
  BOOL,
  FLOAT,
  COLOR,
  VECTOR3,
  CULL,
  BLEND,
  CMP,
  TEXOP,
  TEXARG,
  FILTER,
  ADDRESS,
  FILL,
  SHADE,
  MATSRC,
  LIGHTTYPE,
  TTFLAGS,
  FOGMODE,
  BLENDOP,
  TEXTURE,
  MATRIX,
  SHADER,
  UNSUPPORTED,
};

struct StateInfo {
  uint32_t nOperation;
  StateValue kind;
  bool bIndexed;  // takes [n]: stage, light, sampler or transform slot
};

// Looks a state up by its effect-source name (case-insensitive).
std::optional<StateInfo> FindState(const std::string& strName);
// The name of an operation number, for messages and dumps.
std::string StateName(uint32_t nOperation);
uint32_t StateCount();
// Resolves an enumerated value name (case-insensitive, with or without its D3D prefix)
// for a state of the given kind.
std::optional<uint32_t> FindStateEnum(StateValue kind, const std::string& strValue);

}  // namespace fxc
