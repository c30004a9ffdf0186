/*
 * Wraps the D3DX calls that load, optimise and simplify a mesh, reporting failure as false.
 * Optimize works on the mesh in place, while Simplify puts a new mesh into the caller's slot. Both
 * first build the adjacency table that D3DX needs.
 */
#include "engine/meshbuilder/mesh_builder_win32.h"

#include <vector>

#include "engine/meshbuilder/simplify_table.h"
#include "engine/render_base/render_device_win32.h"

MeshBuilder* MeshBuilder::Instance() {
  static MeshBuilder builder;
  return &builder;
}

bool MeshBuilder::LoadFromFile(ID3DXMesh** ppMesh, DWORD dwOptions, const std::string& strPath) {
  // A RenderDevice must be current by now, since the mesh is created on its Direct3D device.
  IDirect3DDevice9* pDevice = RenderDevice::Current()->GetDevice();
  return pDevice && SUCCEEDED(D3DXLoadMeshFromXA(strPath.c_str(), dwOptions, pDevice, nullptr,
                                                 nullptr, nullptr, nullptr, ppMesh));
}

bool MeshBuilder::Optimize(ID3DXMesh* pMesh) {
  if (!pMesh || pMesh->GetNumFaces() == 0) return false;
  // D3DX wants three neighbours per face, so 1700 faces take 5100 entries. The epsilon of 0 below
  // joins only vertices at the same position.
  std::vector<DWORD> arrAdjacency(size_t(pMesh->GetNumFaces()) * 3);
  if (FAILED(pMesh->GenerateAdjacency(0.0f, arrAdjacency.data()))) return false;
  if (SUCCEEDED(pMesh->OptimizeInplace(D3DXMESHOPT_ATTRSORT | D3DXMESHOPT_VERTEXCACHE,
                                       arrAdjacency.data(), nullptr, nullptr, nullptr)))
    return true;
  // Some D3DX builds (Wine's among them) lack the vertex-cache reorder; sorting by
  // attribute alone still gives the one-draw-per-subset table the renderer needs.
  return SUCCEEDED(
      pMesh->OptimizeInplace(D3DXMESHOPT_ATTRSORT, arrAdjacency.data(), nullptr, nullptr, nullptr));
}

bool MeshBuilder::Simplify(ID3DXMesh** ppMesh, const std::string& strName) {
  // False also covers a name that is not in the table, so it need not mean that something failed.
  uint32_t nFaces = SimplifiedFaceCount(strName);
  if (!nFaces || !ppMesh || !*ppMesh || (*ppMesh)->GetNumFaces() == 0) return false;
  std::vector<DWORD> arrAdjacency(size_t((*ppMesh)->GetNumFaces()) * 3);
  if (FAILED((*ppMesh)->GenerateAdjacency(0.0f, arrAdjacency.data()))) return false;
  // The new mesh gets its own pointer, and the old one is released only once the new one exists. A
  // failure thus leaves the caller's slot as it was.
  ID3DXMesh* pSimple = nullptr;
  if (FAILED(D3DXSimplifyMesh(*ppMesh, arrAdjacency.data(), nullptr, nullptr, nFaces,
                              D3DXMESHSIMP_FACE, &pSimple)) ||
      !pSimple)
    return false;
  (*ppMesh)->Release();
  *ppMesh = pSimple;
  return true;
}
