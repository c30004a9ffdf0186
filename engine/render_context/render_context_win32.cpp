// Index: instance and attachment · Direct3D object · device calls for the lifecycle ·
// adapter questions for the display settings.
#include "engine/render_context/render_context_win32.h"

#include "engine/dxversion/dx_version_win32.h"
#include "engine/settings/game_property.h"
#include "engine/startup/pin_to_one_cpu_win32.h"
#include "engine/startup/process_figures_win32.h"
#include "engine/timing/frame_timer.h"
#include "engine/trace/trace_log.h"

using namespace device;

// Built on the first call and destroyed at process exit, where the destructor shuts the lifecycle
// down. Callers must not delete the pointer.
RenderContext* RenderContext::Instance() {
  static RenderContext context;
  return &context;
}

RenderDevice* RenderDevice::Current() { return RenderContext::Instance(); }

RenderContext::RenderContext() {
  // The member starts zeroed, so only the diagonal has to be set.
  m_matIdentity._11 = m_matIdentity._22 = m_matIdentity._33 = m_matIdentity._44 = 1.0f;
}

RenderContext::~RenderContext() {
  // The lifecycle is null when Attach was never called. Shutdown has to run here in the body,
  // while this object is still a complete RenderContext, because it calls back through DevicePort.
  if (m_pLife) m_pLife->Shutdown();
}

// The display settings come first because the lifecycle keeps a reference to them. The client and
// services are not owned and must stay alive as long as the context uses them.
void RenderContext::Attach(DeviceClient& client, RenderServices& services) {
  m_pServices = &services;
  m_pDisplay = std::make_unique<DisplaySettings>(this, services.Errors());
  m_pLife = std::make_unique<DeviceLifecycle>(*this, client, *m_pDisplay, services.Errors());
}

// Without a Direct3D 9 runtime the code carries the installed DirectX version, so the
// lobby can tell the player what to install. The runtime counts the processors its
// software rasteriser may use when it first opens the adapter, so that happens off the pin.
bool RenderContext::CreateDirect3D() {
  if (m_pD3D) return true;
  RunOnEveryCpu([this] {
    // The argument is the SDK version the runtime must support; if the first is refused, the older
    // one is tried before giving up.
    m_pD3D = Direct3DCreate9(32);
    if (!m_pD3D) m_pD3D = Direct3DCreate9(31);
  });
  if (!m_pD3D) {
    uint32_t nVersion = 0;
    const bool bFound = GetDirectXVersion(nVersion);
    // A failed lookup is passed on as "no value", so it stays distinct from a version that was
    // found.
    m_pServices->Errors().SetCode(
        DirectXFailureCode(bFound ? std::optional<uint32_t>(nVersion) : std::nullopt));
    return false;
  }
  // Reached only when the object has just been made; a repeated call returns at the top and leaves
  // the timer alone.
  FrameTimer::Instance()->Start();
  return true;
}

bool RenderContext::CreateDeviceFromOptions(bool bWindowed,
                                            const uint8_t (&arrOptions)[NUM_OPTIONS]) {
  uint32_t nLowMemory = GameProperty::Instance()->GetValue(PROP_D3D_LOW_MEMORY);
  // The request takes the window handle as it is now, so the render window has to be created
  // beforehand.
  return m_pLife->CreateFromRequest(
      BuildDeviceRequest(bWindowed, uintptr_t(m_hWnd), arrOptions, nLowMemory));
}

namespace {

// The settings hold Direct3D's own numeric values in plain integers, so casts are enough. Direct3D
// may write the actual values back into the structure; both callers pass a local copy, which keeps
// such changes out of the settings.
D3DPRESENT_PARAMETERS ToPresentParameters(const PresentParams& pp) {
  D3DPRESENT_PARAMETERS d = {};
  d.BackBufferWidth = pp.nBackBufferWidth;
  d.BackBufferHeight = pp.nBackBufferHeight;
  d.BackBufferFormat = D3DFORMAT(pp.nBackBufferFormat);
  d.BackBufferCount = pp.nBackBufferCount;
  d.MultiSampleType = D3DMULTISAMPLE_TYPE(pp.nMultiSampleType);
  d.MultiSampleQuality = pp.nMultiSampleQuality;
  d.SwapEffect = D3DSWAPEFFECT(pp.nSwapEffect);
  d.hDeviceWindow = HWND(pp.hDeviceWindow);
  d.Windowed = pp.bWindowed;
  d.EnableAutoDepthStencil = pp.bEnableAutoDepthStencil;
  d.AutoDepthStencilFormat = D3DFORMAT(pp.nAutoDepthStencilFormat);
  d.Flags = pp.nFlags;
  d.FullScreen_RefreshRateInHz = pp.nFullScreenRefreshRate;
  d.PresentationInterval = pp.nPresentationInterval;
  return d;
}

}  // namespace

uint32_t RenderContext::CreateDevice(const DeviceSettings& s) {
  if (!m_pD3D) return RESULT_FAIL;
  D3DPRESENT_PARAMETERS pp = ToPresentParameters(s.pp);
  IDirect3DDevice9* pDevice = nullptr;
  HRESULT hr = E_FAIL;
  // The device's command and render threads inherit the creating thread's affinity: they
  // are started off the main thread's pin, so that they draw on every core.
  RunOnEveryCpu([&] {
    hr = m_pD3D->CreateDevice(s.nAdapter, D3DDEVTYPE(s.nDeviceType), m_hWnd, s.nBehaviorFlags, &pp,
                              &pDevice);
  });
  // The member changes only on success, and the old pointer is overwritten without being released:
  // an existing device must go through ReleaseDevice first.
  if (SUCCEEDED(hr)) m_pDevice = pDevice;
  return uint32_t(hr);
}

uint32_t RenderContext::ResetDevice(const DeviceSettings& s) {
  D3DPRESENT_PARAMETERS pp = ToPresentParameters(s.pp);
  // Direct3D refuses a reset while default-pool resources exist, so the lifecycle has the client
  // drop them before it calls this.
  return m_pDevice ? uint32_t(m_pDevice->Reset(&pp)) : RESULT_FAIL;
}

uint32_t RenderContext::TestCooperativeLevel() {
  return m_pDevice ? uint32_t(m_pDevice->TestCooperativeLevel()) : RESULT_FAIL;
}

// The start-up benchmark reads "first frame <ms since the process began>" from the trace.
uint32_t RenderContext::Present() {
  if (!m_pDevice) return RESULT_FAIL;
  const HRESULT hr = m_pDevice->Present(nullptr, nullptr, nullptr, nullptr);
  // The flag is not cleared when the device is re-created, so the line is traced once, for the
  // first present that succeeds.
  if (SUCCEEDED(hr) && !m_bPresented) {
    m_bPresented = true;
    LUDO_TRACE("first frame %.1f", MillisecondsSinceProcessStart());
  }
  // Passed on unchanged, since the lifecycle learns from this result that the device was lost.
  return uint32_t(hr);
}

void RenderContext::ReleaseDevice() {
  if (IDirect3DDevice9* pDevice = m_pDevice) {
    // Cleared before the release, so that code running during Release already sees no device. A
    // second call does nothing.
    m_pDevice = nullptr;
    pDevice->Release();
  }
}

void RenderContext::ReleaseDirect3D() {
  if (IDirect3D9* pD3D = m_pD3D) {
    m_pD3D = nullptr;
    pD3D->Release();
  }
}

void RenderContext::RefreshDeviceInfo() {
  // Clearing first means that a missing device or a failed query leaves zeros, not the figures of
  // the previous device.
  ClearDeviceInfo();
  if (!m_pDevice) return;
  IDirect3DSurface9* pBack = nullptr;
  if (SUCCEEDED(m_pDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pBack))) {
    pBack->GetDesc(&m_BackBufferDesc);
    // GetBackBuffer adds a reference; keeping it would make the next reset fail.
    pBack->Release();
  }
  m_pDevice->GetDeviceCaps(&m_Caps);
}

void RenderContext::ClearDeviceInfo() {
  // A zeroed description has the format D3DFMT_UNKNOWN, which sends GetDisplayFormat on to the
  // desktop mode.
  m_BackBufferDesc = {};
  m_Caps = {};
}

// Tries the back buffer, then the desktop mode of the default adapter, and ends with a fixed
// 32-bit format, so the caller never gets D3DFMT_UNKNOWN from a missing device.
D3DFORMAT RenderContext::GetDisplayFormat() {
  if (m_BackBufferDesc.Format != D3DFMT_UNKNOWN) return m_BackBufferDesc.Format;
  D3DDISPLAYMODE mode = {};
  if (m_pD3D && SUCCEEDED(m_pD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
    return mode.Format;
  return D3DFMT_X8R8G8B8;
}

uint32_t RenderContext::GetAdapterFormat(uint32_t nAdapter) {
  DisplayMode mode;
  // A stored index can outlive its monitor: index 1 with one adapter left becomes 0. Without
  // Direct3D the count is 0 and the result is FMT_UNKNOWN.
  if (nAdapter >= GetAdapterCount()) nAdapter = 0;
  return GetDisplayMode(nAdapter, mode) ? mode.nFormat : uint32_t(FMT_UNKNOWN);
}

// Nested pauses are counted in the lifecycle; only the resulting on or off state arrives here.
void RenderContext::PauseTimer(bool bPaused) {
  if (bPaused)
    FrameTimer::Instance()->Pause();
  else
    FrameTimer::Instance()->Resume();
}

void RenderContext::WriteAntialiasSetting(bool bOn) {
  // The creation fall-back passes false after an antialiased try has failed, so the stored option
  // matches the device that is tried next.
  GameProperty::Instance()->SetValue(bOn ? 1 : 0, PROP_3D_ANTIALIAS, true);
}

uint32_t RenderContext::GetAdapterCount() { return m_pD3D ? m_pD3D->GetAdapterCount() : 0; }

bool RenderContext::GetDeviceCaps(uint32_t nAdapter, uint32_t nType, Caps& caps) {
  D3DCAPS9 d3dCaps = {};
  // The output is left untouched on failure, so the caller must check the result before reading
  // it.
  if (!m_pD3D || FAILED(m_pD3D->GetDeviceCaps(nAdapter, D3DDEVTYPE(nType), &d3dCaps))) return false;
  caps.bHardwareTnL = (d3dCaps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) != 0;
  caps.nPresentationIntervals = d3dCaps.PresentationIntervals;
  return true;
}

bool RenderContext::CheckDeviceType(uint32_t nAdapter, uint32_t nType, uint32_t nAdapterFormat,
                                    uint32_t nBackBufferFormat, bool bWindowed) {
  return m_pD3D &&
         SUCCEEDED(m_pD3D->CheckDeviceType(nAdapter, D3DDEVTYPE(nType), D3DFORMAT(nAdapterFormat),
                                           D3DFORMAT(nBackBufferFormat), bWindowed));
}

bool RenderContext::CheckDepthStencil(uint32_t nAdapter, uint32_t nType, uint32_t nAdapterFormat,
                                      uint32_t nBackBufferFormat, uint32_t nDepthFormat) {
  if (!m_pD3D) return false;
  D3DDEVTYPE type = D3DDEVTYPE(nType);
  // Both checks are needed: the first asks whether the depth format exists in this display format,
  // the second whether it can be paired with the back-buffer format.
  return SUCCEEDED(m_pD3D->CheckDeviceFormat(nAdapter, type, D3DFORMAT(nAdapterFormat),
                                             D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE,
                                             D3DFORMAT(nDepthFormat))) &&
         SUCCEEDED(m_pD3D->CheckDepthStencilMatch(nAdapter, type, D3DFORMAT(nAdapterFormat),
                                                  D3DFORMAT(nBackBufferFormat),
                                                  D3DFORMAT(nDepthFormat)));
}

bool RenderContext::CheckMultiSample(uint32_t nAdapter, uint32_t nType, uint32_t nFormat,
                                     bool bWindowed, uint32_t nSamples, uint32_t& nLevels) {
  DWORD dwLevels = 0;
  if (!m_pD3D || FAILED(m_pD3D->CheckDeviceMultiSampleType(
                     nAdapter, D3DDEVTYPE(nType), D3DFORMAT(nFormat), bWindowed,
                     D3DMULTISAMPLE_TYPE(nSamples), &dwLevels)))
    return false;
  // Valid quality values run from 0 to one less than this count: 2 levels allow 0 and 1.
  nLevels = dwLevels;
  return true;
}

bool RenderContext::GetDisplayMode(uint32_t nAdapter, DisplayMode& mode) {
  D3DDISPLAYMODE d = {};
  if (!m_pD3D || FAILED(m_pD3D->GetAdapterDisplayMode(nAdapter, &d))) return false;
  mode = {d.Width, d.Height, d.RefreshRate, uint32_t(d.Format)};
  return true;
}

std::vector<DisplayMode> RenderContext::GetModes(uint32_t nAdapter, uint32_t nFormat) {
  std::vector<DisplayMode> arrModes;
  UINT nCount = m_pD3D ? m_pD3D->GetAdapterModeCount(nAdapter, D3DFORMAT(nFormat)) : 0;
  for (UINT i = 0; i < nCount; ++i) {
    D3DDISPLAYMODE d = {};
    // A mode that cannot be read is skipped, so a position in the list need not equal Direct3D's
    // mode index.
    if (SUCCEEDED(m_pD3D->EnumAdapterModes(nAdapter, D3DFORMAT(nFormat), i, &d)))
      arrModes.push_back({d.Width, d.Height, d.RefreshRate, uint32_t(d.Format)});
  }
  return arrModes;
}

bool RenderContext::GetClientSize(uintptr_t hWindow, uint32_t& nWidth, uint32_t& nHeight) {
  RECT rc = {};
  // A zero handle stands for the render window. A minimised window has an empty client area, so
  // the call can succeed with a size of 0 x 0.
  if (!GetClientRect(HWND(hWindow ? HWND(hWindow) : m_hWnd), &rc)) return false;
  nWidth = uint32_t(rc.right - rc.left);
  nHeight = uint32_t(rc.bottom - rc.top);
  return true;
}
