/*
 * Copies render target 0 into a system-memory surface, then unpacks that copy into the picture
 * and, on request, saves it as a PNG. The detour is needed because a render target generally
 * cannot be locked directly.
 */
#include "engine/render/back_buffer_reader_win32.h"

#include <d3dx9.h>

namespace {

bool CopyPixels(IDirect3DSurface9* pCopy, const D3DSURFACE_DESC& desc, BackBufferPicture& picture) {
  D3DLOCKED_RECT locked;
  if (FAILED(pCopy->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return false;
  picture = {desc.Width, desc.Height, {}};
  picture.arrPixels.reserve(size_t(desc.Width) * desc.Height);
  for (UINT y = 0; y < desc.Height; ++y) {
    // Pitch counts bytes and can exceed the width of the pixels, so the row address is computed in
    // bytes before the cast.
    auto* pRow = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(locked.pBits) +
                                                   y * locked.Pitch);
    // The mask drops the top byte, so colours compare equal whatever alpha the target held.
    for (UINT x = 0; x < desc.Width; ++x) picture.arrPixels.push_back(pRow[x] & 0xFFFFFF);
  }
  pCopy->UnlockRect();
  return true;
}

}  // namespace

bool ReadBackBuffer(IDirect3DDevice9* pDevice, BackBufferPicture& picture, const char* szPngPath) {
  IDirect3DSurface9* pTarget = nullptr;
  IDirect3DSurface9* pCopy = nullptr;
  D3DSURFACE_DESC desc;
  // The chain stops at the first failure, so each call gets the results it needs, and a surface
  // not obtained stays null for the releases below.
  bool bRead = pDevice != nullptr && SUCCEEDED(pDevice->GetRenderTarget(0, &pTarget)) &&
               SUCCEEDED(pTarget->GetDesc(&desc)) &&
               SUCCEEDED(pDevice->CreateOffscreenPlainSurface(
                   desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM, &pCopy, nullptr)) &&
               SUCCEEDED(pDevice->GetRenderTargetData(pTarget, pCopy)) &&
               CopyPixels(pCopy, desc, picture);
  if (bRead && szPngPath != nullptr)
    bRead = SUCCEEDED(D3DXSaveSurfaceToFileA(szPngPath, D3DXIFF_PNG, pCopy, nullptr, nullptr));
  if (pCopy != nullptr) pCopy->Release();
  if (pTarget != nullptr) pTarget->Release();
  return bRead;
}
