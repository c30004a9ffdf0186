// The render window and the Direct3D 9 device. The device's life (creation tries,
// lost device, reset, re-creation, pauses) is decided by DeviceLifecycle; this class
// carries it out with Direct3D and the window, answers the display-settings chooser's
// questions about the adapter, and turns window messages into the context's events in
// its one window procedure.
#pragma once

#include <windows.h>

#include <d3d9.h>

#include <memory>

#include "engine/render_base/display_settings.h"
#include "engine/render_base/render_device_win32.h"
#include "engine/render_base/render_services.h"
#include "engine/render_context/alt_enter_limiter.h"
#include "engine/render_context/device_lifecycle.h"
#include "engine/setup/setup_record.h"

constexpr const char* RENDER_WINDOW_CLASS = "QuorvelDirect3DRenderWindowClass";

// Control runs in a circle: callers use the short forwarding methods, DeviceLifecycle decides, and
// it calls back into this object through DevicePort. The display settings use the same object as
// AdapterPort, and drawing code sees it as RenderDevice. The calls have an order: Attach,
// CreateDirect3D, CreateRenderWindow, then CreateDeviceFromOptions.
class RenderContext : public DevicePort, public AdapterPort, public RenderDevice {
 public:
  static RenderContext* Instance();
  ~RenderContext() override;

  // Connects the render system; called once before anything else.
  void Attach(DeviceClient& client, RenderServices& services);
  // Needs Attach first, because a failure is reported through the attached services.
  bool CreateDirect3D();
  bool CreateRenderWindow(bool bWindowed, const char* szTitle, int nX, int nY, int nWidth,
                          int nHeight);
  bool CreateDeviceFromOptions(bool bWindowed, const uint8_t (&arrOptions)[NUM_OPTIONS]);
  // This and the other forwarding methods use m_pLife without a null check, so they are valid only
  // after Attach.
  bool Frame() { return m_pLife->Frame(); }
  void Pause(bool bTimer, bool bRender) { m_pLife->Pause(bTimer, bRender); }
  bool ToggleFullScreen() { return m_pLife->ToggleFullScreen(); }
  bool SetWindowed(bool bWindowed) { return m_pLife->SetWindowed(bWindowed); }
  void Shutdown() { m_pLife->Shutdown(); }
  void ShowMouseCursor(bool bShow) override;

  // Lends the pointer without adding a reference. It is null without a device and changes when the
  // device is re-created, so ask again instead of storing it.
  IDirect3DDevice9* GetDevice() const override { return m_pDevice; }
  HWND GetWindow() const override { return m_hWnd; }
  bool IsWindowed() const { return m_pLife->IsWindowed(); }
  bool IsDrawing() const { return m_pLife->IsDrawing(); }
  // All zeros until RefreshDeviceInfo has run with a device, and again after ClearDeviceInfo; the
  // back-buffer description behaves the same way.
  const D3DCAPS9& GetCaps() const { return m_Caps; }
  const D3DSURFACE_DESC& GetBackBufferDesc() const { return m_BackBufferDesc; }
  D3DFORMAT GetDisplayFormat() override;
  const D3DMATRIX& GetIdentity() const { return m_matIdentity; }
  DeviceLifecycle& Lifecycle() { return *m_pLife; }
  DisplaySettings& Display() { return *m_pDisplay; }

  // DevicePort
  bool HasDirect3D() override { return m_pD3D != nullptr; }
  // Stays true for a lost device, because only ReleaseDevice clears the pointer; whether the
  // device is lost is known to the lifecycle.
  bool HasDevice() override { return m_pDevice != nullptr; }
  uint32_t CreateDevice(const device::DeviceSettings& settings) override;
  uint32_t ResetDevice(const device::DeviceSettings& settings) override;
  uint32_t TestCooperativeLevel() override;
  uint32_t Present() override;
  void ReleaseDevice() override;
  void ReleaseDirect3D() override;
  void RefreshDeviceInfo() override;
  void ClearDeviceInfo() override;
  uint32_t GetAdapterFormat(uint32_t nAdapter) override;
  // The leading :: picks the Win32 function; without it the method would call itself. The same
  // holds for IsWindowVisible.
  void Sleep(uint32_t nMilliseconds) override { ::Sleep(nMilliseconds); }
  void PauseTimer(bool bPaused) override;
  bool IsWindowVisible() override { return m_hWnd && ::IsWindowVisible(m_hWnd); }
  void ShowWindow(bool bShow) override;
  void SetWindowStyle(bool bWindowed) override;
  void ShowSplash() override;
  void CloseWindow() override;
  void WriteAntialiasSetting(bool bOn) override;

  // AdapterPort
  uint32_t GetAdapterCount() override;
  bool GetDeviceCaps(uint32_t nAdapter, uint32_t nType, Caps& caps) override;
  bool CheckDeviceType(uint32_t nAdapter, uint32_t nType, uint32_t nAdapterFormat,
                       uint32_t nBackBufferFormat, bool bWindowed) override;
  bool CheckDepthStencil(uint32_t nAdapter, uint32_t nType, uint32_t nAdapterFormat,
                         uint32_t nBackBufferFormat, uint32_t nDepthFormat) override;
  bool CheckMultiSample(uint32_t nAdapter, uint32_t nType, uint32_t nFormat, bool bWindowed,
                        uint32_t nSamples, uint32_t& nLevels) override;
  bool GetDisplayMode(uint32_t nAdapter, device::DisplayMode& mode) override;
  std::vector<device::DisplayMode> GetModes(uint32_t nAdapter, uint32_t nFormat) override;
  bool GetClientSize(uintptr_t hWindow, uint32_t& nWidth, uint32_t& nHeight) override;

  static DWORD GetWindowStyle(bool bWindowed) {
    // The windowed style has no sizing border and no minimise or maximise box. Neither style
    // includes WS_VISIBLE, so a window made with it stays hidden until it is shown.
    return bWindowed ? WS_CAPTION | WS_SYSMENU : WS_POPUP;
  }

 private:
  // Private, so that Instance holds the only object.
  RenderContext();
  // Win32 calls a window procedure without an object, hence the static form beside the member one.
  static LRESULT CALLBACK StaticWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
  LRESULT WindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  void OnAltEnter();
  bool OnHitTest(LPARAM lParam, LRESULT& nResult);
  void DragWindow();
  void PaintBandText(HDC hDC, const char* szText);
  void FitWindowToWorkArea();

  // Not owned; set by Attach and null before it.
  RenderServices* m_pServices = nullptr;
  std::unique_ptr<DisplaySettings> m_pDisplay;
  // Declared after m_pDisplay so that it is destroyed first: it holds a reference to those
  // settings.
  std::unique_ptr<DeviceLifecycle> m_pLife;
  // This and the device pointer each own one COM reference. They are given back by ReleaseDirect3D
  // and ReleaseDevice, which the destructor reaches through the lifecycle's Shutdown.
  IDirect3D9* m_pD3D = nullptr;
  IDirect3DDevice9* m_pDevice = nullptr;
  D3DSURFACE_DESC m_BackBufferDesc = {};
  D3DCAPS9 m_Caps = {};
  HWND m_hWnd = nullptr;
  WINDOWPLACEMENT m_Placement = {};
  bool m_bCursorShown = true;
  bool m_bPresented = false;  // the first frame was presented
  HCURSOR m_hCursor = nullptr;
  AltEnterLimiter m_AltEnter;
  // Zeroed here; the constructor fills in the diagonal, and GetIdentity hands it out as read-only.
  D3DMATRIX m_matIdentity = {};
};
