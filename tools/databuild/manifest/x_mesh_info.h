// What the manifest check needs to know of a DirectX .x mesh (text or binary): vertex and face
// counts and the subsets (material ids in use).
#pragma once

#include <string>
#include <vector>

namespace manifest {

struct MeshInfo {
  int nVertices = 0;
  int nFaces = 0;      // after splitting polygons into triangles
  int nMaterials = 0;  // MeshMaterialList count
  std::vector<int> arrFacesPerMaterial;
};

// Reads the first Mesh of a .x file. Gives false with a message when the data is
// not a .x text or 32-bit binary file or a count does not match what follows it.
bool ReadXMeshInfo(const std::string& strText, MeshInfo& info, std::string& strError);

}  // namespace manifest
