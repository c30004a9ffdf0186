/*
 * Connects the interface to Windows and the Direct3D 9 engine. InstallInterface first installs the
 * ports through which the interface gets textures, fonts, text measurement, clocks, key mapping,
 * debug output and the cursor switch. It then hooks the window manager into the engine's message
 * routing, resizing and mouse input, and the caller's function into the frame update.
 */
#include "interface/host/ui_host_win32.h"

#include <windows.h>

#include <mmsystem.h>

#include "engine/mouse/mouse_input.h"
#include "engine/render/render_system_win32.h"
#include "engine/render_context/render_context_win32.h"
#include "engine/resources/render_resource_d3d9_win32.h"
#include "engine/scene/text_metrics_d3d9_win32.h"
#include "engine/timing/frame_timer.h"
#include "interface/controls/ui_control_edit.h"
#include "interface/controls/ui_text_list.h"
#include "interface/frame/ui_pane_framed.h"
#include "interface/ui/ui_element_motion.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

class D3DResources : public UIResourceSource {
 public:
  // The leading :: picks the engine's global function; without it the method would call itself.
  RenderResource* GetTexture(const std::string& strName) override { return ::GetTexture(strName); }
  RenderResource* GetFont(const std::string& strName) override { return ::GetFont(strName); }
};

// Both objects are static because their addresses are handed to Install.
D3DResources s_Resources;
TextMetricsD3D9 s_Metrics;

void InstallPorts() {
  UIResourceSource::Install(&s_Resources);
  TextMetrics::Install(&s_Metrics);
  UIElementAnimated::SetClock([] { return float(FrameTimer::Instance()->GetStep()); });
  // This count wraps to 0 after about 49.7 days.
  UIPaneFramed::SetMillisecondClock([] { return uint32_t(timeGetTime()); });
  UIControlEdit::SetScanCodeMap(
      [](uint32_t nScan) { return uint32_t(MapVirtualKeyA(nScan, MAPVK_VSC_TO_VK)); });
  UITextList::SetDebugOutput([](const std::string& str) { OutputDebugStringA(str.c_str()); });
  UIWindowManager::Instance()->SetCursorSwitch(
      [](bool bShow) { RenderContext::Instance()->ShowMouseCursor(bShow); });
}

}  // namespace

void InstallInterface(RenderSystem& render, std::function<void()> fnFrame) {
  InstallPorts();
  RenderServices& services = render.Services();
  services.RouteMessage = [](void* hWnd, uint32_t nMsg, uintptr_t wParam, intptr_t lParam) {
    return UIWindowManager::Instance()->ProcessMessage(hWnd, nMsg, wParam, lParam);
  };
  services.LayOutInterface = [](uint32_t nWidth, uint32_t nHeight) {
    UIWindowManager::Instance()->OnResize(int32_t(nWidth), int32_t(nHeight));
  };
  MouseInput::Instance()->SetModalQuery(
      [] { return UIWindowManager::Instance()->IsModalActive(); });
  // The callback is moved into the hook because the parameter ends with this call. An empty
  // callback is allowed and skipped on each frame.
  render.GetFrameUpdate().SetHook(STEP_INTERFACE, [fnFrame = std::move(fnFrame)](float) {
    if (fnFrame) fnFrame();
  });
}
