// The client's frame driver: creates the render window and the device, runs the message
// loop of the main thread, updates every subsystem in its fixed order, draws the scene
// tree and ends the application on request.
#pragma once

#include <windows.h>

#include <d3d9.h>

#include <functional>

#include "engine/render/frame_update.h"
#include "engine/render_base/render_services.h"
#include "engine/render_context/device_port.h"
#include "engine/setup/setup_record.h"

struct DrawCallCounts;

struct WindowState {
  bool bShown = false;   // visible, not minimised and in the foreground
  bool bActive = false;  // shown, drawing and the active window: it takes the mouse
};

constexpr const char* DEFAULT_WINDOW_TITLE = "Ludomira Billiards";
constexpr D3DCOLOR CLEAR_COLOUR = 0x005F554B;

class RenderSystem : public DeviceClient {
 public:
  static RenderSystem* Instance();

  bool Create(const uint8_t (&arrOptions)[NUM_OPTIONS], const char* szTitle = DEFAULT_WINDOW_TITLE);
  // The window's client area before Create; 1024 x 768 unless a benchmark asks for another.
  void SetClientSize(int nWidth, int nHeight);
  // Gives the quit message's code.
  uint32_t Run();
  void Quit();
  void ActivateWindow(bool bOwnWindow);
  bool IsWindowActive();
  // Both answers at once: under Wine each question about the foreground and the active
  // window is a round trip to the server, so a frame's steps ask once and share.
  WindowState ReadWindowState();
  bool RouteWindowMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

  // DeviceClient
  bool LoadResources() override;
  bool OnDeviceReady() override;
  bool ResetResourcesOnLost() override;
  bool ReleaseAllResources() override;
  void UpdateFrame(bool bActive) override;
  void Render() override;

  IDirect3DDevice9* GetDevice();
  uint32_t GetTextureMemoryMB();
  FrameUpdate& GetFrameUpdate() { return m_Frame; }
  RenderServices& Services() { return m_Services; }
  // Sets the view and projection before the tree is drawn (the camera's part).
  void SetViewHook(std::function<void(IDirect3DDevice9*)> hook) { m_ViewHook = std::move(hook); }
  // Lays the camera out for a new back buffer (the interface has its own service hook).
  void SetLayoutHook(std::function<void()> hook) { m_LayoutHook = std::move(hook); }
  // Count of frames presented, for tests and the start-up benchmark.
  uint32_t GetFramesDrawn() const { return m_nFramesDrawn; }

 private:
  RenderSystem();
  // Mouse input reads the window's messages and runs in the frame's mouse step.
  void StartMouseInput();
  void SetDefaultRenderStates();
  static int64_t NowUs();
  void TraceDrawn(int64_t nSceneUs, const DrawCallCounts& counts);

  FrameUpdate m_Frame;
  RenderServices m_Services;
  std::function<void(IDirect3DDevice9*)> m_ViewHook;
  std::function<void()> m_LayoutHook;
  uint32_t m_nFramesDrawn = 0;
  uint32_t m_nFramesUpdated = 0;
  int m_nClientWidth = 1024, m_nClientHeight = 768;
  int64_t m_nUpdateUs = 0;  // the last update's time, traced with its frame's drawing
};

// The top-level render window of another running client, or null.
HWND FindRunningRenderWindow();
