// The floor of the render benchmarks: the least a Direct3D 9 program does before its
// first frame (a window, a device, one clear and present), timed like the render probe;
// with a frame count it then clears and presents that many frames, pumping its messages
// as a game loop does, and prints their mean time.
//   d3d9_clear_floor.exe [FRAMES]
#include <windows.h>

#include <d3d9.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double MeanFrameMs(IDirect3DDevice9* pDevice, int nFrames) {
  auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < nFrames; ++n) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    pDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x5F554B, 1.0f, 0);
    pDevice->BeginScene();
    pDevice->EndScene();
    pDevice->Present(nullptr, nullptr, nullptr, nullptr);
  }
  std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / nFrames;
}

}  // namespace

int main(int argc, char** argv) {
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
  pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;  // as the client runs windowed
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
  const int nFrames = argc > 1 ? std::atoi(argv[1]) : 0;
  if (nFrames > 0) std::printf("mean_frame_ms %.3f\n", MeanFrameMs(pDevice, nFrames));
  pDevice->Release();
  pD3D->Release();
  DestroyWindow(hWnd);
  return 0;
}
