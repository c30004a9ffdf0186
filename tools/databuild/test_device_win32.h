// A windowed Direct3D 9 device for the data build's tests, which hold what the build made
// against what D3DX makes of it under Wine.
#pragma once

#include <windows.h>

#include <d3d9.h>

class TestDevice {
 public:
  TestDevice() {
    m_hWnd = CreateWindowA("STATIC", "data test", WS_OVERLAPPEDWINDOW, 0, 0, 320, 240, nullptr,
                           nullptr, nullptr, nullptr);
    m_pD3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (!m_pD3D) return;
    D3DPRESENT_PARAMETERS pp = {};
    pp.Windowed = TRUE;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    if (FAILED(m_pD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, m_hWnd,
                                    D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp, &m_pDevice)))
      m_pDevice = nullptr;
  }
  TestDevice(const TestDevice&) = delete;
  TestDevice& operator=(const TestDevice&) = delete;
  ~TestDevice() {
    if (m_pDevice) m_pDevice->Release();
    if (m_pD3D) m_pD3D->Release();
    DestroyWindow(m_hWnd);
  }

  // Null when the device could not be made.
  IDirect3DDevice9* Get() const { return m_pDevice; }

 private:
  HWND m_hWnd = nullptr;
  IDirect3D9* m_pD3D = nullptr;
  IDirect3DDevice9* m_pDevice = nullptr;
};
