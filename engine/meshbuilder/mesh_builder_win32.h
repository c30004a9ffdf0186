// The mesh operations the mesh resource applies while it creates its Direct3D mesh:
// loading a source file, optimising for drawing, and simplifying the few meshes that
// are too detailed for weak machines.
#pragma once

#include <d3dx9.h>

#include <string>

class MeshBuilder {
 public:
  static MeshBuilder* Instance();

  // Loads the .x file at strPath with the given D3DXMESH options.
  bool LoadFromFile(ID3DXMesh** ppMesh, DWORD dwOptions, const std::string& strPath);
  bool Optimize(ID3DXMesh* pMesh);
  // Replaces the mesh in the slot by a simpler one when the name is in the table.
  bool Simplify(ID3DXMesh** ppMesh, const std::string& strName);
};
