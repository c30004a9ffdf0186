#include "tabulon/app/tabulon_view_win32.h"

#include <windows.h>

#include <cstdlib>
#include <string>

#include "engine/camera/camera.h"
#include "engine/cinematograph/cinematograph.h"
#include "engine/mouse/mouse_input.h"
#include "engine/room/room_resources_win32.h"
#include "engine/scene/render_item.h"
#include "engine/trace/trace_log.h"
#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/board/board_types.h"
#include "tabulon/session/game.h"
#include "tabulon/view/backgammon_view.h"
#include "tabulon/view/board_view.h"
#include "tabulon/view/session_view_host.h"
#include "tabulon/view/view_ports.h"

namespace {

// The camera has cast its ray in this frame's camera step, before the view's step.
template <class Port>
class CameraInput : public Port {
 public:
  bool GetPickPoint(float& fX, float& fZ) override {
    const Camera* pCamera = Camera::Instance();
    if (!pCamera->IsPickValid()) return false;
    fX = pCamera->GetPickX();
    fZ = pCamera->GetPickZ();
    return true;
  }
  bool IsSelectHeld() override { return MouseInput::Instance()->IsActionActive(ACTION_GAME); }
  void SetMouseLook(bool bOn) override { MouseInput::Instance()->SetKeyState(0, bOn); }
};

using CameraBoardInput = CameraInput<BoardInput>;

// Backgammon reads the ray itself, both buttons and the cursor in pixels.
class CameraBackgammonInput : public CameraInput<BackgammonInput> {
 public:
  bool GetPickRay(Vec3& origin, Vec3& direction) override {
    return Camera::Instance()->GetPickRay(origin, direction);
  }
  void IntersectPickRay(float fHeight, float& fX, float& fZ) override {
    Camera::Instance()->IntersectPickRay(fHeight, fX, fZ);
  }
  bool IsSecondHeld() override { return MouseInput::Instance()->IsActionActive(ACTION_GAME_2); }
  bool IsAnyButtonDown() override { return MouseInput::Instance()->GetRawState() != 0; }
  void GetCursorPoint(float& fX, float& fY) override { Camera::Instance()->GetCursorPoint(fX, fY); }
  uint32_t GetTickCount() override { return ::GetTickCount(); }
  float GetCameraPitch() override { return Camera::Instance()->GetPitch(); }
};

// The turns of the pieces come from the C library generator the room is seeded with.
int DrawLook() { return std::rand() & 0x7FFF; }

}  // namespace

std::unique_ptr<GameView> MakeTabulonView(int nGameKind) {
  static RoomResourcesWin32 s_Resources;
  // The promotion is chosen in the interface's promotion window; the dice wait while the
  // camera flies in.
  static SessionViewHost s_Host(*Game::Instance(), DrawLook, nullptr);
  s_Host.SetFlyInQuery(
      [] { return Cinematograph::Instance()->IsPlaying(Cinematograph::PLAY_ROOM_ENTER); });
  if (nGameKind == GAME_TYPE_BACKGAMMON) {
    static CameraBackgammonInput s_Input;
    return std::make_unique<BackgammonView>(s_Host, s_Input, s_Resources, RenderRoot::Instance());
  }
  static CameraBoardInput s_Input;
  return std::make_unique<BoardView>(s_Host, s_Input, s_Resources, RenderRoot::Instance());
}

namespace {

// Thousandths of the window's width and height from the left top corner; off-screen
// points give values outside 0 .. 1000.
void AppendScreenPoint(std::string& strLine, Vec3 point) {
  const Camera* pCamera = Camera::Instance();
  const Vec3 ndc =
      TransformCoord(point, MatrixMultiply(pCamera->GetView(), pCamera->GetProjection()));
  strLine += ' ' + std::to_string(static_cast<int>((ndc.x + 1) * 500)) + ' ' +
             std::to_string(static_cast<int>((1 - ndc.y) * 500));
}

}  // namespace

namespace {

// "bg rest", the ply, 1 when a click on the dice acts (a throw or the end of the turn), then
// the points whose checkers may move now, each with the target a click sends it to ("19>22"): what
// this client's player could do at rest (nothing while the opponent is to move, nor before
// play has begun: the dice lie empty while the camera flies in, yet a click does nothing).
std::string RestLine(const Game& game, const BackgammonView& view) {
  std::string strLine = "bg rest " + std::to_string(game.GetPlyCount());
  const auto* pBackgammon = dynamic_cast<const BackgammonGame*>(game.GetBoardGame());
  if (!pBackgammon || !view.TakesInput() || game.IsGameOver()) return strLine + " 0";
  const bool bDiceAct =
      pBackgammon->IsDiceEmpty() || pBackgammon->AreDiceUsed() || pBackgammon->IsTurnDone();
  strLine += bDiceAct ? " 1" : " 0";
  const int nColour = game.GetMoverColour();
  for (int nPoint = 25; nPoint >= 1; --nPoint)
    if (pBackgammon->PointHasMove(nPoint, nColour))
      strLine += ' ' + std::to_string(nPoint) + '>' +
                 std::to_string(pBackgammon->DefaultTarget(nPoint, nColour));
  return strLine;
}

}  // namespace

// Once nothing moves: "bg screen" then die 0, die 1 and the first slot of points 0 .. 25 in
// the mover's colour, whenever they change, and after every ply the rest line, so that a
// test aims at once where a player may act.
void TraceBackgammonScreen() {
  static std::string s_strLast, s_strLastRest;
  if (!TraceLog::Instance()->IsOn()) return;
  Game* pGame = Game::Instance();
  const auto* pView = dynamic_cast<const BackgammonView*>(pGame->GetView());
  if (!pView || pView->IsBusy() || pView->IsAnyMotionRunning()) return;
  std::string strLine = "bg screen";
  for (int i = 0; i < 2; ++i) AppendScreenPoint(strLine, pView->GetDie(i).position);
  const int nColour = pGame->GetMoverColour();
  for (int nPoint = 0; nPoint <= 25; ++nPoint) {
    Vec3 point = pView->GetLayout().GetCheckerPosition(nPoint, 0, nColour);
    point.y += 16;
    AppendScreenPoint(strLine, point);
  }
  const bool bScreen = strLine != s_strLast;
  if (bScreen) {
    s_strLast = strLine;
    LUDO_TRACE("%s", strLine.c_str());
  }
  const std::string strRest = RestLine(*pGame, *pView);
  if (!bScreen && strRest == s_strLastRest) return;
  s_strLastRest = strRest;
  LUDO_TRACE("%s", strRest.c_str());
}
