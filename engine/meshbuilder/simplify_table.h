// The meshes too detailed for weak machines, with the face count each is reduced to in
// low-graphics mode.
#pragma once

#include <cstdint>
#include <string_view>

// Wanted faces for a mesh resource name; 0 when the mesh is kept as it is.
uint32_t SimplifiedFaceCount(std::string_view strName);
