/*
 * Wires the room, camera, clipper and ad boards into the render system's frame. The limits are set
 * first, since building the room reads their offsets; building stores the board in the camera, and
 * starting takes it from there. From then on the camera hook stores the window state and moves the
 * camera, and the clipper and ad link hooks work from that same state and camera. The layout and
 * view hooks carry the back buffer's size to the camera and the camera's matrices to the device.
 */
#include "engine/room/pub_hall_win32.h"

#include <cstdlib>

#include <windows.h>

#include <utility>

#include "engine/advertiser/ad_link_win32.h"
#include "engine/advertiser/advertiser.h"
#include "engine/cinematograph/cinematograph_win32.h"
#include "engine/clipper/mesh_sphere_win32.h"
#include "engine/mouse/mouse_input_win32.h"
#include "engine/render/render_system_win32.h"
#include "engine/render_context/render_context_win32.h"
#include "engine/room/room_resources_win32.h"
#include "engine/scene/render_item.h"
#include "engine/timing/frame_timer.h"

namespace {

// A zero width or height comes out as 1, so a 0 by 600 buffer is reported as 1 by 600.
void BackBufferSize(uint32_t& nWidth, uint32_t& nHeight) {
  const D3DSURFACE_DESC& desc = RenderContext::Instance()->GetBackBufferDesc();
  nWidth = desc.Width ? desc.Width : 1;
  nHeight = desc.Height ? desc.Height : 1;
}

// The mouse step runs only while the window is active; otherwise its last delta and
// notches are not this frame's and would keep the camera turning behind another window.
// The window as the frame's camera step found it; the clipper and ad link steps after it
// use the same answer.
WindowState s_Window;
std::function<bool()> s_fnPickBlocked;

void ReadMouse(CameraFrame& frame) {
  const MouseInput* pMouse = MouseInput::Instance();
  if (s_Window.bActive) {
    frame.fMouseDx = pMouse->GetDeltaX();
    frame.fMouseDy = pMouse->GetDeltaY();
    frame.nWheel = pMouse->GetWheelNotches();
  }
  frame.bFreeLook = pMouse->IsActionActive(ACTION_FREE_LOOK);
  frame.bMouseLook = pMouse->IsMouseLookActive();
  // During the fireworks the camera stays where it was.
  frame.bHalted =
      pMouse->IsModalOpen() || Cinematograph::Instance()->IsPlaying(Cinematograph::PLAY_FIREWORKS);
  // With no callback set the second half is false, since calling an empty std::function would
  // throw; on a remote turn the callback is not asked at all.
  frame.bPickBlocked = !pMouse->IsLocalTurn() || (s_fnPickBlocked && s_fnPickBlocked());
}

CameraFrame ReadCameraFrame() {
  // Static because the returned frame carries a pointer to it, which must stay valid after this
  // function ends; a later call may overwrite the matrix.
  static Mat4 s_PathView;
  CameraFrame frame;
  ReadMouse(frame);
  if (Cinematograph::Instance()->GetViewMatrix(&s_PathView)) frame.pPathView = &s_PathView;
  uint32_t nWidth, nHeight;
  BackBufferSize(nWidth, nHeight);
  frame.fBufferWidth = static_cast<float>(nWidth);
  frame.fBufferHeight = static_cast<float>(nHeight);
  MousePoint point;
  HWND hWnd = RenderContext::Instance()->GetWindow();
  // GetCursorPos is asked only if there is a window, and its screen position counts only if
  // ScreenToClient can convert it. Otherwise the frame reports no cursor and its coordinates are
  // not filled in.
  frame.bHasCursor = hWnd && FrameMousePortWin32()->GetCursorPos(point);
  POINT cursor = {point.nX, point.nY};
  frame.bHasCursor = frame.bHasCursor && ScreenToClient(hWnd, &cursor);
  if (frame.bHasCursor) {
    frame.fCursorX = static_cast<float>(cursor.x);
    frame.fCursorY = static_cast<float>(cursor.y);
  }
  return frame;
}

AdFrame ReadAdFrame() {
  AdFrame frame;
  frame.bShown = s_Window.bShown;
  Camera* pCamera = Camera::Instance();
  frame.eye = pCamera->GetEye();
  frame.target = pCamera->GetTarget();
  frame.matView = pCamera->GetView();
  frame.matProjection = pCamera->GetProjection();
  return frame;
}

void Resize() {
  uint32_t nWidth, nHeight;
  BackBufferSize(nWidth, nHeight);
  Camera::Instance()->OnResize(nWidth, nHeight);
}

}  // namespace

void PubHallInitAds() { Advertiser::Instance()->Init(*AdLinkWin32::Instance()); }

void PubHallSetLimits(const GameKindMeaning& kind) {
  CameraLimits::Instance()->Setup(kind.eLimits);
}

void PubHallBuild(const GameKindMeaning& kind, uint8_t nRoomType, const CameraBoard& board,
                  const std::function<void()>& fnBuildGameView) {
  // Static, so that a pointer taken from the context stays valid after this call returns.
  static RoomResourcesWin32 s_Resources;
  const CameraLimits* pLimits = CameraLimits::Instance();
  RoomContext context;
  context.Site = {kind.eRoom, board.fCentreX, board.fCentreZ, pLimits->m_fOffsetA,
                  pLimits->m_fOffsetB};
  context.pResources = &s_Resources;
  context.pAds = Advertiser::Instance();
  context.pClipper = RenderClipper::Instance();
  context.pRoot = RenderRoot::Instance();
  context.fnBuildGameView = fnBuildGameView;
  context.nPosterSet = PosterSetOf(std::getenv("LUDO_POSTER_SET"));
  Camera::Instance()->Setup(board, *pLimits);  // the board is known from here on
  SceneBuilder::Instance()->BuildScene(nRoomType, context);
}

void PubHallStart(RenderSystem& render) {
  const CameraLimits* pLimits = CameraLimits::Instance();
  Camera* pCamera = Camera::Instance();
  pCamera->Setup(pCamera->GetBoard(), *pLimits);
  // The layout hook is set only further down, so this direct call passes on the size the device
  // started with.
  Resize();
  MeshSphereWin32 spheres;
  RenderClipper::Instance()->PrepareBounds(spheres);
  Advertiser::Instance()->Start(pCamera->GetBoard().fCentreX, pLimits->m_fOffsetA,
                                pLimits->m_fOffsetB);
  FrameUpdate& frame = render.GetFrameUpdate();
  CinematographHookFrame(frame);
  // The lambda keeps a reference to the render system, which must therefore outlive the hook. The
  // window state is read before the camera frame because ReadMouse tests it.
  frame.SetHook(STEP_CAMERA, [&render](float) {
    s_Window = render.ReadWindowState();
    Camera::Instance()->Update(ReadCameraFrame());
  });
  frame.SetHook(STEP_CLIPPER, [](float) {
    RenderClipper::Instance()->Update(*Camera::Instance(), s_Window.bActive,
                                      FrameTimer::Instance()->GetFrameRate());
  });
  frame.SetHook(STEP_AD_LINK, [](float) { Advertiser::Instance()->Update(ReadAdFrame()); });
  render.SetLayoutHook(Resize);
  render.SetViewHook([](IDirect3DDevice9* pDevice) {
    Camera* pCamera = Camera::Instance();
    // The cast relies on Mat4 having D3DMATRIX's layout: sixteen floats with the translation in
    // m[12] to m[14], the place of _41 to _43, so nothing is transposed.
    pDevice->SetTransform(D3DTS_VIEW, reinterpret_cast<const D3DMATRIX*>(pCamera->GetView().m));
    pDevice->SetTransform(D3DTS_PROJECTION,
                          reinterpret_cast<const D3DMATRIX*>(pCamera->GetProjection().m));
  });
}

// Replaces the earlier callback; an empty function removes the hold, leaving only the turn to
// block picking.
void PubHallSetPickBlock(std::function<bool()> fnBlocked) {
  s_fnPickBlocked = std::move(fnBlocked);
}

void PubHallStatistics(std::vector<uint32_t>& arrStatistics) {
  Advertiser::Instance()->GetStatistics(arrStatistics);
}

void PubHallRequestReload() { Advertiser::Instance()->RequestReload(); }
