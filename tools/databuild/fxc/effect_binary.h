// The binary effect form that D3DX loads (fx_2_0): writer and checking reader.
//
// Layout, every field a little-endian u32:
//   +0 tag 0xFEFF0901, +4 pool size, +8 pool (names, type definitions, values);
//   every offset below counts from file offset 8.
//   body: parameter count, technique count, 0, object count;
//     parameter: typedef, value, flags, annotation count, annotations (typedef, value);
//     technique: name, annotation count, pass count, annotations, passes;
//     pass: name, annotation count, state count, annotations, states;
//     state: operation, index, typedef, value;
//   then string count, resource count;
//     string: object id, byte count (with NUL), bytes padded to 4;
//     resource: technique, pass, element, state, usage (1 = parameter name), byte count, bytes.
//   pool items: name = byte count with NUL, bytes, padding (offset of a zero word: no name);
//   typedef = type, class, name, semantic, element count, then rows, columns (scalar,
//   matrix) or columns, rows (vector); value = raw words, or one object id for strings
//   and textures. Object id 0 stays unused.
// D3DX does not validate this form (a malformed file can crash its loader), so the
// compiler reads back everything it writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/databuild/fxc/effect_model.h"

namespace fxc {

constexpr uint32_t EFFECT_TAG = 0xFEFF0901;

std::vector<uint8_t> WriteEffect(const Effect& effect);

// Gives false with a message when the bytes are not a well-formed effect of the
// subset WriteEffect produces (bounds, counts, object ids, strings, references).
bool ReadEffect(const std::vector<uint8_t>& arrBytes, Effect& effect, std::string& strError);

}  // namespace fxc
