// Index: creation · the message loop over Windows messages · frame, drawing and the
// device-ready states · activation and quitting.
#include "engine/render/render_system_win32.h"

#include <chrono>

#include "engine/base/structured_exception_win32.h"
#include "engine/mouse/mouse_input_win32.h"
#include "engine/render/message_loop.h"
#include "engine/render_context/render_context_win32.h"
#include "engine/resources/resource_library.h"
#include "engine/scene/draw_layer_d3d9_win32.h"
#include "engine/scene/render_item.h"
#include "engine/settings/game_property.h"
#include "engine/startup/pin_to_one_cpu_win32.h"
#include "engine/startup/process_figures_win32.h"
#include "engine/timing/frame_timer.h"
#include "engine/trace/trace_log.h"

namespace {

// Drives one main-thread render loop. Create hooks this object and its services into the render
// context and sets up mouse input before it asks for Direct3D, the window and the device. Run then
// pumps Windows messages and asks the context for frames, while the context reaches back through
// the DeviceClient overrides to load resources, prepare a new device, update and draw. UpdateFrame
// leaves its duration in m_nUpdateUs for the trace line that Render writes later. The render
// context, resource library, mouse input and trace log are shared singletons, so the order of
// these calls matters.
RenderContext* Context() { return RenderContext::Instance(); }

class WindowsLoopPort : public LoopPort {
 public:
  explicit WindowsLoopPort(RenderServices& services) : m_Services(services) {}
  // Takes at most one message per call. The null window filter also lets through messages that
  // belong to no window; WM_QUIT is one of them, and a window filter would miss it. Its code goes
  // to the caller instead of being dispatched.
  PeekResult PeekAndDispatch(uint32_t& nQuitCode) override {
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return PEEK_NONE;
    if (msg.message == WM_QUIT) {
      nQuitCode = uint32_t(msg.wParam);
      return PEEK_QUIT;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    return PEEK_DISPATCHED;
  }
  bool RunFrame() override { return Context()->Frame(); }
  bool RunGuarded(const std::function<void()>& pass) override {
    // A guard set in the services replaces the default one. The leading :: picks the free
    // function; without it the name would find this method, which would call itself without end.
    return m_Services.GuardPass ? m_Services.GuardPass(pass) : ::RunGuarded(pass);
  }
  void CloseContext() override { Context()->Shutdown(); }

 private:
  RenderServices& m_Services;
};

// The trace shows each frame the mouse does something in, with the cursor as the frame
// found it, so that a test driving the mouse from outside sees what arrived.
void UpdateMouse() {
  MouseInput* pMouse = MouseInput::Instance();
  MousePoint cursor;
  FrameMousePortWin32()->GetCursorPos(cursor);
  pMouse->Update();
  if (!pMouse->GetActionMask() && !pMouse->GetWheelNotches()) return;
  LUDO_TRACE("mouse %u %.2f %.2f %d %ld %ld", pMouse->GetActionMask(), pMouse->GetDeltaX(),
             pMouse->GetDeltaY(), pMouse->GetWheelNotches(), long(cursor.nX), long(cursor.nY));
}

}  // namespace

// The clock is steady, so a change of the system time can't bend a measured span. Only differences
// between two readings mean anything.
int64_t RenderSystem::NowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

RenderSystem* RenderSystem::Instance() {
  static RenderSystem system;
  return &system;
}

RenderSystem::RenderSystem() {
  // The timer is updated before its step is read, so each call of this clock moves the shared
  // timer on.
  m_Frame.SetClock([] {
    FrameTimer::Instance()->Update();
    return FrameTimer::Instance()->GetStep();
  });
}

void RenderSystem::StartMouseInput() {
  MouseInput::Instance()->Setup(*FrameMousePortWin32(), m_Services.Kind.eBindings);
  m_Services.MouseMessage = [](void* hWnd, uint32_t nMsg, uintptr_t wParam, intptr_t lParam) {
    return RouteMouseMessage(static_cast<HWND>(hWnd), nMsg, wParam, lParam);
  };
  m_Frame.SetHook(STEP_MOUSE, [](float) { UpdateMouse(); });
}

bool RenderSystem::Create(const uint8_t (&arrOptions)[NUM_OPTIONS], const char* szTitle) {
  RenderContext* pContext = Context();
  // Windows already sends messages to a window while it is being created, so the services and the
  // mouse routing are in place before the window is.
  pContext->Attach(*this, m_Services);
  StartMouseInput();
  const bool bWindowed = GameProperty::Instance()->GetValue(PROP_FULL_SCREEN) == 0;
  // The chain stops at the first step that fails and gives false; this method undoes none of the
  // steps already done.
  return pContext->CreateDirect3D() &&
         pContext->CreateRenderWindow(bWindowed, szTitle, CW_USEDEFAULT, CW_USEDEFAULT,
                                      m_nClientWidth, m_nClientHeight) &&
         pContext->CreateDeviceFromOptions(bWindowed, arrOptions);
}

uint32_t RenderSystem::Run() {
  WindowsLoopPort port(m_Services);
  return MessageLoop(port, m_Services.Errors()).Run();
}

// Creating the resources decodes images and meshes and hands them to the device; it reads
// no frame timer. Held to the main thread's one processor, it waits whenever another
// program keeps that processor busy, so it runs free of the pin like the device's creation.
bool RenderSystem::LoadResources() {
  bool bLoaded = false;
  RunOnEveryCpu([&] { bLoaded = ResourceLibrary::Instance()->LoadIntoDevice(); });
  return bLoaded;
}
bool RenderSystem::ResetResourcesOnLost() {
  return ResourceLibrary::Instance()->ResetResourcesOnLost();
}
bool RenderSystem::ReleaseAllResources() {
  return ResourceLibrary::Instance()->ReleaseAllResources();
}

bool RenderSystem::OnDeviceReady() {
  // A failed reload doesn't stop the layout, mouse and state setup below; it is only reported in
  // the return value.
  bool bReloaded = ResourceLibrary::Instance()->ReloadResources();
  if (m_LayoutHook) m_LayoutHook();
  const D3DSURFACE_DESC& desc = Context()->GetBackBufferDesc();
  LUDO_TRACE("back buffer %ux%u multisample %u", desc.Width, desc.Height,
             static_cast<unsigned>(desc.MultiSampleType));
  if (m_Services.LayOutInterface) m_Services.LayOutInterface(desc.Width, desc.Height);
  MouseInput::Instance()->SetBackBufferSize(desc.Width, desc.Height);
  MouseInput::Instance()->CenterOnWindow(reinterpret_cast<uintptr_t>(Context()->GetWindow()));
  SetDefaultRenderStates();
  return bReloaded;
}

// Only stores the size. Create reads it, so a window that already exists keeps its own.
void RenderSystem::SetClientSize(int nWidth, int nHeight) {
  m_nClientWidth = nWidth;
  m_nClientHeight = nHeight;
}

// Each frame's update opens a new frame in the session's trace; every 100th also says
// how much memory the process holds: "memory <peak KB> <now KB>".
void RenderSystem::UpdateFrame(bool bActive) {
  TraceLog::Instance()->SetFrame(++m_nFramesUpdated);
  LUDO_TRACE("frame");
  ProcessMemory memory;
  // The tests run from cheap to costly: the figures are read only on frames 100, 200 and so on
  // with the trace on, and are printed only if the read succeeds.
  if (m_nFramesUpdated % 100 == 0 && TraceLog::Instance()->IsOn() && ReadMemoryFigures(memory))
    LUDO_TRACE("memory %llu %llu", static_cast<unsigned long long>(memory.nPeakKB),
               static_cast<unsigned long long>(memory.nWorkingKB));
  // Asked once and kept, so that both ends of the measurement agree. If the trace came on midway,
  // a start of 0 would turn the span into the clock's whole reading.
  const bool bTimed = TraceLog::Instance()->IsOn();
  const int64_t nStartUs = bTimed ? NowUs() : 0;
  // Brackets the whole update, including the mouse step, which reads the cursor through this same
  // port.
  FrameMousePortWin32()->BeginFrame();
  m_Frame.Update(bActive);
  FrameMousePortWin32()->EndFrame();
  m_nUpdateUs = bTimed ? NowUs() - nStartUs : 0;
}

// With the trace on, each drawn frame ends in "drawn <update us> <scene us> <techniques>
// <passes> <textures> <states> <draws>"; the time to the next "frame" line is Present's
// and the message loop's.
void RenderSystem::TraceDrawn(int64_t nSceneUs, const DrawCallCounts& counts) {
  LUDO_TRACE("drawn %lld %lld %u %u %u %u %u", static_cast<long long>(m_nUpdateUs),
             static_cast<long long>(nSceneUs), counts.nTechniques, counts.nPasses, counts.nTextures,
             counts.nStates, counts.nDraws);
}

void RenderSystem::Render() {
  IDirect3DDevice9* pDevice = GetDevice();
  if (!pDevice) return;
  // Depth is cleared to 1.0, the far end. The stencil is not among the flags, so the last argument
  // has no effect.
  pDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, CLEAR_COLOUR, 1.0f, 0);
  if (FAILED(pDevice->BeginScene())) return;
  // Transforms stay on the device between frames, so the world matrix is reset before the hook and
  // the tree use it.
  pDevice->SetTransform(D3DTS_WORLD, &Context()->GetIdentity());
  if (m_ViewHook) m_ViewHook(pDevice);
  const bool bTimed = TraceLog::Instance()->IsOn();
  const int64_t nStartUs = bTimed ? NowUs() : 0;
  // A new layer for each frame keeps its counts to this frame alone.
  DrawLayerD3D9 layer;
  RenderRoot::Instance()->Render(layer);
  pDevice->EndScene();
  // Reached only when the scene was begun, so frames without a device or with a failed BeginScene
  // don't count.
  ++m_nFramesDrawn;
  // The span covers the tree and EndScene, but not the clear or the view hook.
  if (bTimed) TraceDrawn(NowUs() - nStartUs, layer.GetCounts());
}

namespace {

// The best of linear, point and none that the filter capabilities offer.
DWORD BestFilter(DWORD dwCaps, DWORD dwLinear, DWORD dwPoint) {
  return (dwCaps & dwLinear) ? D3DTEXF_LINEAR : (dwCaps & dwPoint) ? D3DTEXF_POINT : D3DTEXF_NONE;
}

void SetSamplerFilters(IDirect3DDevice9* pDevice, DWORD nSampler, DWORD dwCaps) {
  pDevice->SetSamplerState(
      nSampler, D3DSAMP_MAGFILTER,
      BestFilter(dwCaps, D3DPTFILTERCAPS_MAGFLINEAR, D3DPTFILTERCAPS_MAGFPOINT));
  pDevice->SetSamplerState(
      nSampler, D3DSAMP_MINFILTER,
      BestFilter(dwCaps, D3DPTFILTERCAPS_MINFLINEAR, D3DPTFILTERCAPS_MINFPOINT));
  // For the mip filter, none means that mipmapping is off and the largest level is used.
  pDevice->SetSamplerState(
      nSampler, D3DSAMP_MIPFILTER,
      BestFilter(dwCaps, D3DPTFILTERCAPS_MIPFLINEAR, D3DPTFILTERCAPS_MIPFPOINT));
}

}  // namespace

void RenderSystem::SetDefaultRenderStates() {
  IDirect3DDevice9* pDevice = GetDevice();
  if (!pDevice) return;
  const D3DCAPS9& caps = Context()->GetCaps();
  SetSamplerFilters(pDevice, 0, caps.TextureFilterCaps);
  // Direct3D reports the filters for cube textures separately, so this sampler is checked against
  // its own capability word.
  SetSamplerFilters(pDevice, 1, caps.CubeTextureFilterCaps);
  SetSamplerFilters(pDevice, 2, caps.TextureFilterCaps);
  for (DWORD i = 0; i < 3; ++i) {
    pDevice->SetSamplerState(i, D3DSAMP_MAXANISOTROPY, 1);
    pDevice->SetSamplerState(i, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    pDevice->SetSamplerState(i, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
    pDevice->SetSamplerState(i, D3DSAMP_ADDRESSW, D3DTADDRESS_WRAP);
  }
  pDevice->SetRenderState(D3DRS_LIGHTING, TRUE);
  // Normals are not brought back to unit length, so a scaling world matrix changes how bright a
  // lit mesh looks.
  pDevice->SetRenderState(D3DRS_NORMALIZENORMALS, FALSE);
  pDevice->SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
  pDevice->SetRenderState(D3DRS_SPECULARENABLE, FALSE);
  pDevice->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
  pDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
  const device::DeviceSettings* pSettings = Context()->Lifecycle().GetSettings();
  // Missing settings count as no antialiasing. The state matters only on a multisampled target.
  pDevice->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, pSettings && pSettings->bAntialias);
}

IDirect3DDevice9* RenderSystem::GetDevice() { return Context()->GetDevice(); }

uint32_t RenderSystem::GetTextureMemoryMB() {
  IDirect3DDevice9* pDevice = GetDevice();
  // The device answers in bytes, and the shift by 20 makes whole megabytes: 268435456 becomes 256.
  // Zero also stands for no device.
  return pDevice ? pDevice->GetAvailableTextureMem() >> 20 : 0;
}

bool RenderSystem::RouteWindowMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  return m_Services.OfferMessage(hWnd, nMsg, wParam, lParam);
}

void RenderSystem::Quit() {
  RenderContext* pContext = Context();
  pContext->Pause(true, true);
  // SendMessage returns only after the window has handled the close, so the window may be gone by
  // then. With no window to close, the quit message is posted directly and ends the loop with code
  // 0.
  if (HWND hWnd = pContext->GetWindow())
    SendMessageA(hWnd, WM_CLOSE, 0, 0);
  else
    PostQuitMessage(0);
}

WindowState RenderSystem::ReadWindowState() {
  WindowState state;
  HWND hWnd = Context()->GetWindow();
  // A minimised window still counts as visible to Windows, hence the separate IsIconic test. With
  // no window the chain stops at once.
  state.bShown = hWnd && IsWindowVisible(hWnd) && !IsIconic(hWnd) && GetForegroundWindow() == hWnd;
  // GetActiveWindow knows only the calling thread's windows, so from another thread than the
  // window's this is false.
  state.bActive = state.bShown && Context()->IsDrawing() && GetActiveWindow() == hWnd;
  return state;
}

bool RenderSystem::IsWindowActive() { return ReadWindowState().bActive; }

// Matches by class alone, whatever the title, so a window of this process can be found too.
HWND FindRunningRenderWindow() { return FindWindowA(RENDER_WINDOW_CLASS, nullptr); }

void RenderSystem::ActivateWindow(bool bOwnWindow) {
  HWND hWnd = bOwnWindow ? Context()->GetWindow() : FindRunningRenderWindow();
  if (!hWnd) return;
  // Restoring is kept to minimised or hidden windows, because SW_RESTORE would also shrink a
  // maximised one.
  if (IsIconic(hWnd) || !IsWindowVisible(hWnd)) ShowWindow(hWnd, SW_RESTORE);
  SetForegroundWindow(hWnd);
}
