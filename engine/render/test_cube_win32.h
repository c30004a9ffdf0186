// The scene of the render system's own checks (its Wine test and the probe program): the
// render fixture's "test_cube" mesh as the one item, seen from six units in front of it, so
// it covers the middle of the target and leaves the corners to the clear colour.
#pragma once

#include <windows.h>

#include <d3dx9.h>

#include "engine/render/render_system_win32.h"
#include "engine/resources/render_resource_d3d9_win32.h"
#include "engine/scene/item_getters.h"

inline void LookAtTheTestCube(IDirect3DDevice9* pDevice) {
  D3DXMATRIX view, projection;
  D3DXVECTOR3 eye(0, 0, -6), at(0, 0, 0), up(0, 1, 0);
  D3DXMatrixLookAtLH(&view, &eye, &at, &up);
  D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 4, 4.0f / 3.0f, 1.0f, 100.0f);
  pDevice->SetTransform(D3DTS_VIEW, &view);
  pDevice->SetTransform(D3DTS_PROJECTION, &projection);
}

// Puts the cube in the scene and the render system's camera before it, ahead of Create.
inline RenderMeshItem* PlaceTheTestCube(RenderSystem& system) {
  RenderMeshItem* pCube = GetMeshItem(nullptr, "cube");
  pCube->m_pMesh = GetMesh("test_cube");
  pCube->m_nSubsets = 1;
  system.SetViewHook(LookAtTheTestCube);
  return pCube;
}
