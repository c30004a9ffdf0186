#pragma once

// Reads the device's render target back into memory, for tests that check what a frame
// drew (pixel comparisons, colour counts) and keep it as a PNG for a person to look at.

#include <d3d9.h>

#include <cstdint>
#include <vector>

struct BackBufferPicture {
  UINT nWidth = 0, nHeight = 0;
  std::vector<uint32_t> arrPixels;  // 0x00RRGGBB, row by row

  uint32_t At(UINT x, UINT y) const { return arrPixels[size_t(y) * nWidth + x]; }
};

// False when the target cannot be copied or locked; a PNG is written only when a path
// is given (a failed write also gives false, after the picture was read).
bool ReadBackBuffer(IDirect3DDevice9* pDevice, BackBufferPicture& picture,
                    const char* szPngPath = nullptr);
