// Index: request from options · creation and its fall-backs · reset and release ·
// applying settings · pause counts and full screen · the frame step and lost devices.
#include "engine/render_context/device_lifecycle.h"

#include <algorithm>

using namespace device;

// Carries only the user's wishes; formats, depth buffer and interval are left for DisplaySettings
// to fill in.
DeviceSettings BuildDeviceRequest(bool bWindowed, uintptr_t hWindow,
                                  const uint8_t (&arrOptions)[NUM_OPTIONS], uint32_t nLowMemory) {
  DeviceSettings s;
  s.pp.hDeviceWindow = hWindow;
  s.pp.bWindowed = bWindowed;
  // This flag lasts through the filling, which replaces only the vertex processing bits.
  s.nBehaviorFlags = nLowMemory == 2 ? CREATE_DISABLE_DRIVER_MANAGEMENT : 0;
  switch (arrOptions[OPT_SCREEN_3D_RES]) {
    case 1:
      s.nRequestedWidth = 800, s.nRequestedHeight = 600;
      break;
    case 2:
      s.nRequestedWidth = 1024, s.nRequestedHeight = 768;
      break;
    case 3:
      s.nRequestedWidth = 1280, s.nRequestedHeight = 1024;
      break;
    default:
      break;
  }
  s.bAntialias = arrOptions[OPT_3D_ANTIALIAS] != 0;
  return s;
}

// Takes a copy because Match edits what it is given.
bool DeviceLifecycle::CreateFromRequest(DeviceSettings request) {
  return m_Display.Match(request, false) && ApplyDisplaySettings(request, false, false);
}

// Tries the settings, then without antialiasing (remembered for the next start), then
// the defaults; after that the stored code keeps only its masked part.
uint32_t DeviceLifecycle::CreateDevice() {
  uint32_t hr = m_Port.CreateDevice(*m_pSettings);
  // Runs only if antialiasing was on. The choice is written out before the second attempt, so it
  // stays off at the next start even if that attempt fails too.
  if (!Succeeded(hr) && m_pSettings->bAntialias) {
    m_pSettings->bAntialias = false;
    m_pSettings->pp.nMultiSampleType = m_pSettings->pp.nMultiSampleQuality = 0;
    m_Port.WriteAntialiasSetting(false);
    hr = m_Port.CreateDevice(*m_pSettings);
  }
  if (!Succeeded(hr)) {
    m_Display.SetDefaults(*m_pSettings);
    hr = m_Port.CreateDevice(*m_pSettings);
  }
  if (!Succeeded(hr)) {
    m_Errors.MaskCode(ERR_MASK_DEVICE_RETRY);
    return hr;
  }
  if (m_pSettings->pp.bWindowed) m_Port.ShowWindow(true);
  if (m_Port.IsWindowVisible()) m_Port.ShowSplash();
  m_Port.RefreshDeviceInfo();
  if (!m_Client.LoadResources()) return RESULT_FAIL;
  m_bResourcesLoaded = true;
  // The device exists but its resources could not be restored, so this counts as lost and not as
  // failed: the caller keeps the device and Frame tries again. m_bResourcesRestored stays false
  // because the partial work has just been undone.
  if (!m_Client.OnDeviceReady()) {
    m_Client.ResetResourcesOnLost();
    return RESULT_DEVICELOST;
  }
  m_bResourcesRestored = true;
  return RESULT_OK;
}

uint32_t DeviceLifecycle::ResetDevice() {
  if (!m_Port.HasDevice() || !m_pSettings) return RESULT_FAIL;
  // Direct3D 9 refuses a reset while resources in the default pool are alive. Clearing the flag
  // keeps repeated attempts on a lost device from releasing them twice.
  if (m_bResourcesRestored) {
    m_Client.ResetResourcesOnLost();
    m_bResourcesRestored = false;
  }
  uint32_t hr = m_Port.ResetDevice(*m_pSettings);
  if (!Succeeded(hr)) return hr;
  m_Port.RefreshDeviceInfo();
  if (!m_Client.OnDeviceReady()) {
    m_Client.ResetResourcesOnLost();
    return RESULT_DEVICELOST;
  }
  m_bResourcesRestored = true;
  return RESULT_OK;
}

// Resources go before the device they belong to, and the flags limit the work to what was really
// loaded. Recreate passes false because m_pSettings already holds the new settings by then.
void DeviceLifecycle::ReleaseDevice(bool bDropSettings) {
  if (m_bResourcesRestored) m_Client.ResetResourcesOnLost();
  if (m_bResourcesLoaded) m_Client.ReleaseAllResources();
  m_bResourcesRestored = m_bResourcesLoaded = false;
  m_Port.ReleaseDevice();
  if (bDropSettings) m_pSettings.reset();
  m_Port.ClearDeviceInfo();
}

// Every path resumes the pause taken at the start, so a refused switch does not leave
// drawing stopped for good.
bool DeviceLifecycle::ApplyDisplaySettings(const DeviceSettings& settings, bool bForceRecreate,
                                           bool bShutdownOnFailure) {
  if (!m_Port.HasDirect3D()) return false;
  // The new settings are installed first because ResetDevice and CreateDevice read m_pSettings;
  // the old ones are held aside for comparison and for going back.
  std::unique_ptr<DeviceSettings> pOld = std::move(m_pSettings);
  m_pSettings = std::make_unique<DeviceSettings>(settings);
  Pause(true, true);
  m_bDeviceLost = false;
  if (pOld && pOld->pp.bWindowed != settings.pp.bWindowed) {
    m_Port.ShowWindow(false);
    m_Port.SetWindowStyle(settings.pp.bWindowed);
  }
  // A reset can change only the presentation parameters. Another adapter, device type or behaviour
  // flag needs a new device.
  bool bReset = !bForceRecreate && m_Port.HasDevice() && pOld &&
                pOld->nAdapter == settings.nAdapter && pOld->nDeviceType == settings.nDeviceType &&
                pOld->nBehaviorFlags == settings.nBehaviorFlags;
  bool bDone = bReset ? ResetInPlace(pOld, bShutdownOnFailure) : Recreate(pOld);
  if (bDone && !m_Port.IsWindowVisible()) m_Port.ShowWindow(true);
  Pause(false, false);
  return bDone;
}

bool DeviceLifecycle::ResetInPlace(std::unique_ptr<DeviceSettings>& pOld, bool bShutdownOnFailure) {
  uint32_t hr = ResetDevice();
  if (hr == RESULT_DEVICELOST) m_bDeviceLost = true;
  if (Succeeded(hr) || hr == RESULT_DEVICELOST) return true;
  m_pSettings = std::move(pOld);
  // The copy is needed because the nested call moves m_pSettings away. It forces a new device, so
  // it cannot come back into this method. True here means that the previous settings work again.
  DeviceSettings previous = *m_pSettings;
  if (ApplyDisplaySettings(previous, true, false)) return true;
  if (bShutdownOnFailure) Shutdown();
  return false;
}

bool DeviceLifecycle::Recreate(std::unique_ptr<DeviceSettings>& pOld) {
  if (pOld) ReleaseDevice(false);
  pOld.reset();
  uint32_t hr = CreateDevice();
  if (hr == RESULT_DEVICELOST) m_bDeviceLost = true;
  // A lost device counts as success, so the settings are kept and Frame can try again later. Any
  // other failure drops them, which also stops those attempts.
  if (Succeeded(hr) || hr == RESULT_DEVICELOST) return true;
  ReleaseDevice(true);
  return false;
}

void DeviceLifecycle::Shutdown() {
  m_Port.CloseWindow();
  ReleaseDevice(true);
  m_Port.ReleaseDirect3D();
}

// The counts let pauses nest and do not fall below zero on a surplus resume. The port hears only
// of changes between zero and above: going from 0 to 1 stops the timer, from 1 to 2 is silent.
void DeviceLifecycle::Pause(bool bTimer, bool bRender) {
  bool bWasTimerPaused = m_nTimerPause > 0;
  m_nTimerPause = std::max(0, m_nTimerPause + (bTimer ? 1 : -1));
  m_nRenderPause = std::max(0, m_nRenderPause + (bRender ? 1 : -1));
  if (bWasTimerPaused != (m_nTimerPause > 0)) m_Port.PauseTimer(m_nTimerPause > 0);
}

void DeviceLifecycle::PauseRender(bool bPause) {
  m_nRenderPause = std::max(0, m_nRenderPause + (bPause ? 1 : -1));
}

void DeviceLifecycle::DrawOnce() {
  if (!m_Port.HasDevice()) return;
  m_Client.Render();
  // Any failure to present marks the device as lost; the next Frame finds out what can be done.
  if (!Succeeded(m_Port.Present())) m_bDeviceLost = true;
}

bool DeviceLifecycle::MatchAndApply(DeviceSettings settings, bool bComplete, bool bForce) {
  return m_Display.Match(settings, bComplete) && ApplyDisplaySettings(settings, bForce, false);
}

bool DeviceLifecycle::ToggleFullScreen() {
  if (!m_pSettings) return false;
  DeviceSettings settings = *m_pSettings;
  settings.pp.bWindowed = !settings.pp.bWindowed;
  if (MatchAndApply(settings, false, false)) return true;
  // The copy still holds the original values, since MatchAndApply takes its argument by value, so
  // flipping the flag again asks for the mode that was left.
  settings.pp.bWindowed = !settings.pp.bWindowed;
  return MatchAndApply(settings, false, false);
}

bool DeviceLifecycle::SetWindowed(bool bWindowed) {
  return IsWindowed() == bWindowed || ToggleFullScreen();
}

// Full screen loses its picture when the client is left: drawing pauses (the clock
// runs on) until it comes back.
void DeviceLifecycle::OnActivateApp(bool bActive) {
  m_bActive = bActive;
  // The flag makes repeated deactivation messages count once, and makes the return undo only a
  // pause taken here.
  if (!bActive && !IsWindowed() && !m_bPausedByDeactivation) {
    m_bPausedByDeactivation = true;
    ++m_nRenderPause;
  } else if (bActive && m_bPausedByDeactivation) {
    m_bPausedByDeactivation = false;
    m_nRenderPause = std::max(0, m_nRenderPause - 1);
  }
}

bool DeviceLifecycle::Frame() {
  if (!m_Port.HasDevice()) {
    RecreateWithoutDevice();
    return false;
  }
  bool bPaused = m_nRenderPause > 0;
  // Waits longer while nothing can be drawn, and briefly when the application is merely in the
  // background, to spare the processor.
  if (m_bDeviceLost || bPaused || !m_bActive) m_Port.Sleep(m_bDeviceLost || bPaused ? 100 : 20);
  if (m_bDeviceLost && !bPaused && !RegainLostDevice()) return false;
  m_Client.UpdateFrame(m_bActive);
  // Reads the count again because the update may itself have paused drawing. A paused pass still
  // updates and returns true.
  if (m_nRenderPause > 0) return true;
  m_Client.Render();
  if (!Succeeded(m_Port.Present())) m_bDeviceLost = true;
  return true;
}

bool DeviceLifecycle::RegainLostDevice() {
  uint32_t hr = m_Port.TestCooperativeLevel();
  // Only a device that is ready or waiting for a reset goes on; one that is still lost must wait.
  if (!Succeeded(hr) && hr != RESULT_DEVICENOTRESET) {
    m_Port.Sleep(50);
    return false;
  }
  if (m_pSettings->pp.bWindowed) {
    uint32_t nFormat = m_Port.GetAdapterFormat(m_pSettings->nAdapter);
    // A windowed back buffer depends on the desktop format, so a changed desktop needs new
    // settings and not just a reset. Drawing waits for the next pass even if that succeeds.
    if (nFormat != m_pSettings->nAdapterFormat) {
      FollowDesktopFormat(nFormat);
      return false;
    }
  }
  hr = ResetDevice();
  if (hr == RESULT_DEVICELOST) {
    m_Port.Sleep(50);
    return false;
  }
  if (!Succeeded(hr)) {
    RecreateAfterFailedReset();
    // The recovery may have ended in a shutdown or another loss, so the state is asked instead of
    // assumed.
    return m_Port.HasDevice() && !m_bDeviceLost;
  }
  m_bDeviceLost = false;
  return true;
}

void DeviceLifecycle::FollowDesktopFormat(uint32_t nFormat) {
  DeviceSettings settings = *m_pSettings;
  // Only the formats change; passing true to Match keeps the size and the other fields, and checks
  // them against the new format.
  settings.nAdapterFormat = settings.pp.nBackBufferFormat = nFormat;
  if (m_Display.Match(settings, true) &&
      (ApplyDisplaySettings(settings, false, false) || ApplyDisplaySettings(settings, true, false)))
    return;
  if (!ToggleFullScreen()) Shutdown();
}

void DeviceLifecycle::RecreateAfterFailedReset() {
  // Copied because a failed recreation drops m_pSettings. The second attempt starts from the same
  // copy but refills it from the display mode.
  DeviceSettings current = *m_pSettings;
  if (ApplyDisplaySettings(current, true, false)) return;
  if (MatchAndApply(current, false, true)) return;
  if (!ToggleFullScreen()) Shutdown();
}

void DeviceLifecycle::RecreateWithoutDevice() {
  // Without a device nothing else slows the loop. Creation is tried again only after a loss; once
  // the settings are dropped, this just waits.
  m_Port.Sleep(100);
  if (!m_Port.HasDirect3D() || !m_bDeviceLost || !m_pSettings) return;
  DeviceSettings current = *m_pSettings;
  if (!ApplyDisplaySettings(current, true, false)) MatchAndApply(current, false, true);
}
