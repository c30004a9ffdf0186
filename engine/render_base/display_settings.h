// Completes a device request into settings the installed adapter accepts, choosing
// the nearest acceptable format, depth buffer, size, multisampling and interval, and
// stores an error code for each kind of refusal.
#pragma once

#include "engine/render_base/adapter_port.h"
#include "engine/render_base/device_types.h"
#include "engine/render_base/error_sink.h"

class DisplaySettings {
 public:
  // A null port means there is no Direct3D object.
  DisplaySettings(AdapterPort* pPort, ErrorSink& errors) : m_pPort(pPort), m_Errors(errors) {}

  // Fills the request from the display mode unless bComplete, then validates it.
  bool Match(device::DeviceSettings& settings, bool bComplete);
  bool FillFromDisplayMode(device::DeviceSettings& settings);
  bool Validate(device::DeviceSettings& settings);
  void SetDefaults(device::DeviceSettings& settings);

  // Bits per colour channel of a format; 0 for formats outside the table.
  static int ColourChannelBits(uint32_t nFormat);

 private:
  bool CheckDevice(device::DeviceSettings& s, bool bRetry);
  bool CheckFormats(device::DeviceSettings& s, bool bRetry);
  bool CheckFormatsStepping(device::DeviceSettings& s);
  bool CheckDepth(device::DeviceSettings& s, bool bRetry);
  bool CheckSize(device::DeviceSettings& s, bool bRetry);
  bool CheckFullScreenSize(device::DeviceSettings& s, bool bRetry);
  void CheckMultiSample(device::DeviceSettings& s);
  bool CheckInterval(device::DeviceSettings& s, bool bRetry);
  bool Fail(uint32_t nCode);

  AdapterPort* m_pPort;
  ErrorSink& m_Errors;
};
