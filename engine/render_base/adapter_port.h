// What the display-settings chooser asks of the installed adapters (IDirect3D9 on
// Windows, a table in tests).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render_base/device_types.h"

class AdapterPort {
 public:
  struct Caps {
    bool bHardwareTnL = false;
    uint32_t nPresentationIntervals = 0;  // D3DPRESENT_INTERVAL_* bits
  };

  virtual ~AdapterPort() = default;
  virtual uint32_t GetAdapterCount() = 0;
  virtual bool GetDeviceCaps(uint32_t nAdapter, uint32_t nType, Caps& caps) = 0;
  virtual bool CheckDeviceType(uint32_t nAdapter, uint32_t nType, uint32_t nAdapterFormat,
                               uint32_t nBackBufferFormat, bool bWindowed) = 0;
  // The depth format is usable as depth-stencil and matches both colour formats.
  virtual bool CheckDepthStencil(uint32_t nAdapter, uint32_t nType, uint32_t nAdapterFormat,
                                 uint32_t nBackBufferFormat, uint32_t nDepthFormat) = 0;
  // Quality levels of a multisample type; false when the type is not offered.
  virtual bool CheckMultiSample(uint32_t nAdapter, uint32_t nType, uint32_t nFormat, bool bWindowed,
                                uint32_t nSamples, uint32_t& nLevels) = 0;
  virtual bool GetDisplayMode(uint32_t nAdapter, device::DisplayMode& mode) = 0;
  virtual std::vector<device::DisplayMode> GetModes(uint32_t nAdapter, uint32_t nFormat) = 0;
  // Client size of the device window.
  virtual bool GetClientSize(uintptr_t hWindow, uint32_t& nWidth, uint32_t& nHeight) = 0;
};
