// The interface's screen test program: the pub hall with the showcase window over it. F3
// opens the window (its hot key); the player's clicks and keys change its controls. With
// LUDO_TRACE set, the trace gets "ui <state>" whenever a control's state changes and
// "view <yaw> <pitch> <distance> <modal>" whenever the camera or the modal state does.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "engine/camera/camera.h"
#include "engine/render/render_system_win32.h"
#include "engine/resources/resource_library.h"
#include "engine/room/pub_hall_win32.h"
#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"
#include "engine/setup/setup_record.h"
#include "engine/trace/trace_log.h"
#include "interface/host/ui_host_win32.h"
#include "interface/showcase/showcase_window.h"
#include "interface/ui/ui_window_manager.h"

namespace {

constexpr uint32_t GAME_KIND_CHESS = 5;
constexpr uint32_t KEY_F3 = 0x72;

ShowcaseWindow s_Window;
std::string s_strLastState, s_strLastView;

void TraceChanges() {
  const std::string strState = s_Window.Describe();
  if (strState != s_strLastState) LUDO_TRACE("ui %s", strState.c_str());
  s_strLastState = strState;
  const Camera* pCamera = Camera::Instance();
  char szView[96];
  std::snprintf(szView, sizeof(szView), "%.4f %.4f %.1f %d", pCamera->GetYaw(), pCamera->GetPitch(),
                pCamera->GetDistance(), int(UIWindowManager::Instance()->IsModalActive()));
  if (s_strLastView != szView) {
    const ScreenRect rect = s_Window.GetMainWindow()->GetRect();
    LUDO_TRACE("view %s window %d %d %d %d", szView, int(rect.x), int(rect.y), int(rect.nWidth),
               int(rect.nHeight));
  }
  s_strLastView = szView;
}

// The client's share of the frame: the window opens on its hot key's event.
void DrainEvents() {
  UIWindowManager* pManager = UIWindowManager::Instance();
  UIEvent event;
  while (pManager->PopEvent(event)) {
    if (event.m_nKind == UIEVENT_OPEN_WINDOW && event.m_nCode == SHOWCASE_WINDOW_ID)
      pManager->ShowModal(s_Window.GetMainWindow());
    else
      s_Window.HandleEvent(event);
  }
  s_Window.Update();
  TraceChanges();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  TraceLog::Instance()->OpenFromEnvironment();
  auto pStore = std::make_unique<MemoryStore>();
  pStore->SetRaw("IsFullSceen", STORE_TYPE_DWORD, {0, 0, 0, 0});
  GameProperty::UseStore(std::move(pStore));
  ResourceLibrary::Instance()->SelectGameLibrary(GAME_KIND_CHESS);
  PubHallSetLimits({GAME_KIND_CHESS});
  PubHallBuild({GAME_KIND_CHESS}, 0, CameraBoard{0, 0, 1800, 1800}, {});
  RenderSystem* pRender = RenderSystem::Instance();
  InstallInterface(*pRender, DrainEvents);
  UIWindowManager::Instance()->CreateDarkFullScreen();
  if (!s_Window.Create()) return 2;
  s_Window.GetMainWindow()->SetHotKey(KEY_F3);
  const uint8_t arrOptions[NUM_OPTIONS] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  if (!pRender->Create(arrOptions, "Interface Screen Test")) return 1;
  PubHallStart(*pRender);
  return int(pRender->Run());
}
