// The floor of the start-up benchmark: the least a Direct3D 9 program does before its
// first frame (a window, a device, one clear and present), timed like the render probe.
#include <windows.h>

#include <d3d9.h>

#include <cstdio>

int main() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "LudoClearFloor";
  RegisterClassA(&wc);
  HWND hWnd = CreateWindowExA(0, wc.lpszClassName, "floor", WS_CAPTION | WS_SYSMENU,
                              CW_USEDEFAULT, CW_USEDEFAULT, 1024, 768, nullptr, nullptr,
                              wc.hInstance, nullptr);
  ShowWindow(hWnd, SW_SHOW);
  IDirect3D9* pD3D = Direct3DCreate9(D3D_SDK_VERSION);
  D3DPRESENT_PARAMETERS pp = {};
  pp.Windowed = TRUE;
  pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
  pp.BackBufferFormat = D3DFMT_UNKNOWN;
  pp.EnableAutoDepthStencil = TRUE;
  pp.AutoDepthStencilFormat = D3DFMT_D16;
  IDirect3DDevice9* pDevice = nullptr;
  if (!pD3D || FAILED(pD3D->CreateDevice(0, D3DDEVTYPE_HAL, hWnd,
                                         D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, &pDevice)))
    return 1;
  pDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x5F554B, 1.0f, 0);
  pDevice->Present(nullptr, nullptr, nullptr, nullptr);
  FILETIME ftCreation, ftExit, ftKernel, ftUser, ftNow;
  GetProcessTimes(GetCurrentProcess(), &ftCreation, &ftExit, &ftKernel, &ftUser);
  GetSystemTimeAsFileTime(&ftNow);
  auto ticks = [](FILETIME ft) { return (ULONGLONG(ft.dwHighDateTime) << 32) | ft.dwLowDateTime; };
  std::printf("first_frame_ms %.1f\n", double(ticks(ftNow) - ticks(ftCreation)) / 10000.0);
  pDevice->Release();
  pD3D->Release();
  DestroyWindow(hWnd);
  return 0;
}
