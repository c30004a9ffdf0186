// Direct3D 9 values that the platform-free device logic needs, spelled with their
// Direct3D numbers so the Win32 side converts by plain casts. Rules code includes this
// header instead of d3d9.h.
#pragma once

#include <cstdint>

namespace device {

// D3DFORMAT
enum Format : uint32_t {
  FMT_UNKNOWN = 0,
  FMT_R8G8B8 = 20,
  FMT_A8R8G8B8 = 21,
  FMT_X8R8G8B8 = 22,
  FMT_R5G6B5 = 23,
  FMT_X1R5G5B5 = 24,
  FMT_A1R5G5B5 = 25,
  FMT_A4R4G4B4 = 26,
  FMT_R3G3B2 = 27,
  FMT_A8R3G3B2 = 29,
  FMT_X4R4G4B4 = 30,
  FMT_A2B10G10R10 = 31,
  FMT_A8B8G8R8 = 32,
  FMT_A2R10G10B10 = 35,
  FMT_A16B16G16R16 = 36,
  FMT_D32 = 71,
  FMT_D15S1 = 73,
  FMT_D24S8 = 75,
  FMT_D24X8 = 77,
  FMT_D24X4S4 = 79,
  FMT_D16 = 80,
  FMT_D24FS8 = 83,
};

// D3DDEVTYPE
enum DeviceType : uint32_t { DEVTYPE_HAL = 1, DEVTYPE_REF = 2, DEVTYPE_SW = 3 };

// D3DCREATE_*
constexpr uint32_t CREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr uint32_t CREATE_HARDWARE_VERTEXPROCESSING = 0x40;
constexpr uint32_t CREATE_MIXED_VERTEXPROCESSING = 0x80;
constexpr uint32_t CREATE_DISABLE_DRIVER_MANAGEMENT = 0x100;
constexpr uint32_t CREATE_VERTEXPROCESSING_MASK = 0xE0;

// D3DSWAPEFFECT, D3DPRESENTFLAG, D3DPRESENT_INTERVAL
constexpr uint32_t SWAPEFFECT_DISCARD = 1;
constexpr uint32_t SWAPEFFECT_COPY = 3;
constexpr uint32_t PRESENTFLAG_DISCARD_DEPTHSTENCIL = 2;
constexpr uint32_t PRESENT_INTERVAL_DEFAULT = 0;
constexpr uint32_t PRESENT_INTERVAL_IMMEDIATE = 0x80000000u;

// HRESULT values as unsigned words.
constexpr uint32_t RESULT_OK = 0;
constexpr uint32_t RESULT_FAIL = 0x80004005u;            // E_FAIL
constexpr uint32_t RESULT_OUTOFMEMORY = 0x8007000Eu;     // E_OUTOFMEMORY
constexpr uint32_t RESULT_DEVICELOST = 0x88760868u;      // D3DERR_DEVICELOST
constexpr uint32_t RESULT_DEVICENOTRESET = 0x88760869u;  // D3DERR_DEVICENOTRESET
inline bool Succeeded(uint32_t hr) { return (hr & 0x80000000u) == 0; }

// D3DPRESENT_PARAMETERS without the window handle's type.
struct PresentParams {
  uint32_t nBackBufferWidth = 0;
  uint32_t nBackBufferHeight = 0;
  uint32_t nBackBufferFormat = FMT_UNKNOWN;
  uint32_t nBackBufferCount = 1;
  uint32_t nMultiSampleType = 0;
  uint32_t nMultiSampleQuality = 0;
  uint32_t nSwapEffect = SWAPEFFECT_DISCARD;
  uintptr_t hDeviceWindow = 0;
  bool bWindowed = true;
  bool bEnableAutoDepthStencil = true;
  uint32_t nAutoDepthStencilFormat = FMT_D16;
  uint32_t nFlags = 0;
  uint32_t nFullScreenRefreshRate = 0;
  uint32_t nPresentationInterval = PRESENT_INTERVAL_DEFAULT;
};

// The device request the render context keeps a copy of.
struct DeviceSettings {
  uint32_t nAdapter = 0;
  uint32_t nDeviceType = DEVTYPE_HAL;
  uint32_t nAdapterFormat = FMT_UNKNOWN;
  uint32_t nBehaviorFlags = CREATE_HARDWARE_VERTEXPROCESSING;
  PresentParams pp;
  uint32_t nRequestedWidth = 0;
  uint32_t nRequestedHeight = 0;
  bool bAntialias = false;
};

struct DisplayMode {
  uint32_t nWidth = 0;
  uint32_t nHeight = 0;
  uint32_t nRefreshRate = 0;
  uint32_t nFormat = FMT_UNKNOWN;
};

}  // namespace device
