// The life of the Direct3D device behind the render window: creation with its
// fall-backs, switching settings by reset or re-creation, losing and regaining the
// device, the pause counts and the per-frame step. Platform-free: Direct3D and the
// window sit behind DevicePort, the render system behind DeviceClient.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render_base/device_types.h"
#include "engine/render_base/display_settings.h"
#include "engine/render_base/error_sink.h"
#include "engine/render_context/device_port.h"
#include "engine/setup/setup_record.h"

// The request built from the start options: window, size choice, antialiasing.
device::DeviceSettings BuildDeviceRequest(bool bWindowed, uintptr_t hWindow,
                                          const uint8_t (&arrOptions)[NUM_OPTIONS],
                                          uint32_t nLowMemory);

class DeviceLifecycle {
 public:
  DeviceLifecycle(DevicePort& port, DeviceClient& client, DisplaySettings& display,
                  ErrorSink& errors)
      : m_Port(port), m_Client(client), m_Display(display), m_Errors(errors) {}

  bool CreateFromRequest(device::DeviceSettings request);
  uint32_t CreateDevice();
  uint32_t ResetDevice();
  void ReleaseDevice(bool bDropSettings);
  bool ApplyDisplaySettings(const device::DeviceSettings& settings, bool bForceRecreate,
                            bool bShutdownOnFailure);
  void Shutdown();
  void Pause(bool bTimer, bool bRender);
  // Raises or lowers the render-pause count alone (dragging the window).
  void PauseRender(bool bPause);
  // Draws and presents one frame outside the frame step (painting while paused).
  void DrawOnce();
  // Runs the frame update alone (the game goes on while the window is dragged).
  void UpdateOnly(bool bActive) { m_Client.UpdateFrame(bActive); }
  bool ToggleFullScreen();
  bool SetWindowed(bool bWindowed);
  // One idle round of the message loop; false when no frame was drawn or stepped.
  bool Frame();
  void OnActivateApp(bool bActive);

  bool IsWindowed() const { return !m_pSettings || m_pSettings->pp.bWindowed; }
  bool IsDeviceLost() const { return m_bDeviceLost; }
  bool IsActive() const { return m_bActive; }
  bool IsDrawing() const { return m_bActive && !m_bDeviceLost && m_nRenderPause == 0; }
  bool IsReady() const { return m_bResourcesLoaded && m_bResourcesRestored && !m_bDeviceLost; }
  int GetRenderPause() const { return m_nRenderPause; }
  int GetTimerPause() const { return m_nTimerPause; }
  const device::DeviceSettings* GetSettings() const { return m_pSettings.get(); }
  void MarkLost() { m_bDeviceLost = true; }

 private:
  bool ResetInPlace(std::unique_ptr<device::DeviceSettings>& pOld, bool bShutdownOnFailure);
  bool Recreate(std::unique_ptr<device::DeviceSettings>& pOld);
  bool RegainLostDevice();
  void FollowDesktopFormat(uint32_t nFormat);
  void RecreateAfterFailedReset();
  void RecreateWithoutDevice();
  bool MatchAndApply(device::DeviceSettings settings, bool bComplete, bool bForce);

  DevicePort& m_Port;
  DeviceClient& m_Client;
  DisplaySettings& m_Display;
  ErrorSink& m_Errors;
  std::unique_ptr<device::DeviceSettings> m_pSettings;
  bool m_bPausedByDeactivation = false;
  bool m_bDeviceLost = false;
  int m_nRenderPause = 0;
  bool m_bActive = true;
  int m_nTimerPause = 0;
  bool m_bResourcesLoaded = false;
  bool m_bResourcesRestored = false;
};
