/*
 * Measures a mesh's bounding sphere in model space by running the D3DX helper over its read-locked
 * vertices.
 */
#include "engine/clipper/mesh_sphere_win32.h"

#include "engine/resources/render_resource_d3d9_win32.h"

bool MeshSphereWin32::MeasureSphere(RenderResource& resource, Sphere& sphere) {
  auto* pResource = dynamic_cast<RenderResourceMesh*>(&resource);
  ID3DXMesh* pMesh = pResource ? pResource->GetMesh() : nullptr;
  void* pVertices = nullptr;
  if (!pMesh || FAILED(pMesh->LockVertexBuffer(D3DLOCK_READONLY, &pVertices))) return false;
  D3DXVECTOR3 centre;
  float fRadius = 0;
  // The vertex size serves as the stride, so the position must come first in each vertex.
  HRESULT hr =
      D3DXComputeBoundingSphere(static_cast<const D3DXVECTOR3*>(pVertices), pMesh->GetNumVertices(),
                                pMesh->GetNumBytesPerVertex(), &centre, &fRadius);
  // Comes before the result check, so a failure leaves nothing locked.
  pMesh->UnlockVertexBuffer();
  if (FAILED(hr)) return false;
  sphere = {{centre.x, centre.y, centre.z}, fRadius};
  return true;
}
