// The floor of the render benchmarks: the least a Direct3D 9 program does before its
// first frame (a window, a device, one clear and present), timed like the client; with a
// frame count it then draws that many frames, pumping its messages as a game loop does,
// and prints the mean time of those after the first 100 (the warm-up the frame benchmark
// leaves out of the client's frames too) and the process's peak memory. It runs under the client's
// conditions: the same client area, the device made on every core and the main thread
// pinned once the device exists.
//   d3d9_clear_floor.exe [FRAMES] [--size WIDTHxHEIGHT] [--quad]
// --quad draws one textured quad over the whole window in each frame (a 512 x 512 texture
// with its mip chain, filtered as the client's samplers filter), the least a room drawn
// over every pixel costs.
#include <windows.h>

#include <d3d9.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/startup/pin_to_one_cpu_win32.h"
#include "engine/startup/process_figures_win32.h"

namespace {

struct Options {
  int nFrames = 0;
  int nWidth = 1024, nHeight = 768;
  bool bQuad = false;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quad") == 0)
      options.bQuad = true;
    else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
      std::sscanf(argv[++i], "%dx%d", &options.nWidth, &options.nHeight);
    else
      options.nFrames = std::atoi(argv[i]);
  }
  return options;
}

HWND CreateClientWindow(int nWidth, int nHeight) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "LudoClearFloor";
  RegisterClassA(&wc);
  const DWORD dwStyle = WS_CAPTION | WS_SYSMENU;  // the client's windowed style
  RECT rc = {0, 0, nWidth, nHeight};
  AdjustWindowRect(&rc, dwStyle, FALSE);
  HWND hWnd = CreateWindowExA(0, wc.lpszClassName, "floor", dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              rc.right - rc.left, rc.bottom - rc.top, nullptr, nullptr,
                              wc.hInstance, nullptr);
  ShowWindow(hWnd, SW_SHOW);
  return hWnd;
}

IDirect3DDevice9* CreateDevice(IDirect3D9* pD3D, HWND hWnd) {
  D3DPRESENT_PARAMETERS pp = {};
  pp.Windowed = TRUE;
  pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
  pp.BackBufferFormat = D3DFMT_UNKNOWN;
  pp.EnableAutoDepthStencil = TRUE;
  pp.AutoDepthStencilFormat = D3DFMT_D16;
  pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;  // as the client runs windowed
  IDirect3DDevice9* pDevice = nullptr;
  if (FAILED(pD3D->CreateDevice(0, D3DDEVTYPE_HAL, hWnd, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp,
                                &pDevice)))
    return nullptr;
  return pDevice;
}

// A texture whose every level holds a pattern, so that filtering reads real texels.
IDirect3DTexture9* CreatePatternTexture(IDirect3DDevice9* pDevice) {
  const UINT SIZE = 512;
  IDirect3DTexture9* pTexture = nullptr;
  if (FAILED(pDevice->CreateTexture(SIZE, SIZE, 0, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &pTexture,
                                    nullptr)))
    return nullptr;
  for (DWORD nLevel = 0; nLevel < pTexture->GetLevelCount(); ++nLevel) {
    D3DLOCKED_RECT locked;
    if (FAILED(pTexture->LockRect(nLevel, &locked, nullptr, 0))) continue;
    const UINT nSize = SIZE >> nLevel ? SIZE >> nLevel : 1;
    for (UINT y = 0; y < nSize; ++y) {
      DWORD* pRow = reinterpret_cast<DWORD*>(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch);
      for (UINT x = 0; x < nSize; ++x) pRow[x] = ((x ^ y) & 8) ? 0xA08060 : 0x304050 + x + y;
    }
    pTexture->UnlockRect(nLevel);
  }
  return pTexture;
}

struct QuadVertex {
  float x, y, z, rhw, u, v;
};

// The quad covers the back buffer with the client's default sampler and depth states.
void DrawQuad(IDirect3DDevice9* pDevice, int nWidth, int nHeight) {
  const float w = float(nWidth) - 0.5f, h = float(nHeight) - 0.5f;
  const QuadVertex arrQuad[4] = {{-0.5f, -0.5f, 0.5f, 1, 0, 0},
                                 {w, -0.5f, 0.5f, 1, 4, 0},
                                 {-0.5f, h, 0.5f, 1, 0, 3},
                                 {w, h, 0.5f, 1, 4, 3}};
  pDevice->SetFVF(D3DFVF_XYZRHW | D3DFVF_TEX1);
  pDevice->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, arrQuad, sizeof(QuadVertex));
}

void SetQuadStates(IDirect3DDevice9* pDevice, IDirect3DTexture9* pTexture) {
  pDevice->SetTexture(0, pTexture);
  pDevice->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
  pDevice->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
  pDevice->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_LINEAR);
  pDevice->SetRenderState(D3DRS_LIGHTING, FALSE);
  pDevice->SetRenderState(D3DRS_ZENABLE, TRUE);
}

const int WARM_UP_FRAMES = 100;

double MeanFrameMs(IDirect3DDevice9* pDevice, const Options& options) {
  const int nWarmUp = options.nFrames > WARM_UP_FRAMES ? WARM_UP_FRAMES : 0;
  auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < options.nFrames; ++n) {
    if (n == nWarmUp) start = std::chrono::steady_clock::now();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    pDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x5F554B, 1.0f, 0);
    pDevice->BeginScene();
    if (options.bQuad) DrawQuad(pDevice, options.nWidth, options.nHeight);
    pDevice->EndScene();
    pDevice->Present(nullptr, nullptr, nullptr, nullptr);
  }
  std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / (options.nFrames - nWarmUp);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  HWND hWnd = CreateClientWindow(options.nWidth, options.nHeight);
  IDirect3D9* pD3D = nullptr;
  IDirect3DDevice9* pDevice = nullptr;
  RunOnEveryCpu([&] {
    pD3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (pD3D) pDevice = CreateDevice(pD3D, hWnd);
  });
  if (!pDevice) return 1;
  PinToOneCpu();
  IDirect3DTexture9* pTexture = options.bQuad ? CreatePatternTexture(pDevice) : nullptr;
  if (pTexture) SetQuadStates(pDevice, pTexture);
  pDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x5F554B, 1.0f, 0);
  pDevice->Present(nullptr, nullptr, nullptr, nullptr);
  std::printf("first_frame_ms %.1f\n", MillisecondsSinceProcessStart());
  if (options.nFrames > 0) std::printf("mean_frame_ms %.3f\n", MeanFrameMs(pDevice, options));
  ProcessMemory memory;
  if (ReadMemoryFigures(memory))
    std::printf("peak_memory_kb %llu\n", static_cast<unsigned long long>(memory.nPeakKB));
  if (pTexture) pTexture->Release();
  pDevice->Release();
  pD3D->Release();
  DestroyWindow(hWnd);
  return 0;
}
