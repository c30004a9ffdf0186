// The two seams of the device lifecycle: what it asks of Direct3D and the render
// window (DevicePort), and what it asks of the render system around a device
// (DeviceClient). The Win32 render context implements the first; tests fake both.
#pragma once

#include <cstdint>

#include "engine/render_base/device_types.h"

class DevicePort {
 public:
  virtual ~DevicePort() = default;
  virtual bool HasDirect3D() = 0;
  virtual bool HasDevice() = 0;
  virtual uint32_t CreateDevice(const device::DeviceSettings& settings) = 0;
  virtual uint32_t ResetDevice(const device::DeviceSettings& settings) = 0;
  virtual uint32_t TestCooperativeLevel() = 0;
  virtual uint32_t Present() = 0;
  virtual void ReleaseDevice() = 0;
  virtual void ReleaseDirect3D() = 0;
  // Back-buffer description and capabilities, after each creation or reset.
  virtual void RefreshDeviceInfo() = 0;
  virtual void ClearDeviceInfo() = 0;
  // Current desktop format of the adapter (adapter 0 when it is missing).
  virtual uint32_t GetAdapterFormat(uint32_t nAdapter) = 0;
  virtual void Sleep(uint32_t nMilliseconds) = 0;
  virtual void PauseTimer(bool bPaused) = 0;

  virtual bool IsWindowVisible() = 0;
  virtual void ShowWindow(bool bShow) = 0;
  // Windowed: caption style and the saved placement; full screen: placement saved, popup.
  virtual void SetWindowStyle(bool bWindowed) = 0;
  virtual void ShowSplash() = 0;
  // Sends the close message to the window, or posts the quit message without one.
  virtual void CloseWindow() = 0;
  virtual void WriteAntialiasSetting(bool bOn) = 0;
};

class DeviceClient {
 public:
  virtual ~DeviceClient() = default;
  virtual bool LoadResources() = 0;
  virtual bool OnDeviceReady() = 0;
  virtual bool ResetResourcesOnLost() = 0;
  virtual bool ReleaseAllResources() = 0;
  virtual void UpdateFrame(bool bActive) = 0;
  virtual void Render() = 0;
};
