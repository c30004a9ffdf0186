#include "tabulon/app/tabulon_view_win32.h"

#include <cstdlib>

#include "engine/camera/camera.h"
#include "engine/mouse/mouse_input.h"
#include "engine/room/room_resources_win32.h"
#include "engine/scene/render_item.h"
#include "tabulon/board/board_types.h"
#include "tabulon/session/game.h"
#include "tabulon/view/board_view.h"
#include "tabulon/view/session_view_host.h"
#include "tabulon/view/view_ports.h"

namespace {

// The camera has cast its ray in this frame's camera step, before the view's step.
class CameraBoardInput : public BoardInput {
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

// Until the interface's promotion window lands, a promotion becomes a queen.
int ChooseQueen() { return 'Q'; }

// The turns of the pieces come from the C library generator the room is seeded with.
int DrawLook() { return std::rand() & 0x7FFF; }

}  // namespace

std::unique_ptr<GameView> MakeTabulonView(int nGameKind) {
  if (nGameKind == GAME_TYPE_BACKGAMMON) return nullptr;
  static CameraBoardInput s_Input;
  static RoomResourcesWin32 s_Resources;
  static SessionViewHost s_Host(*Game::Instance(), DrawLook, ChooseQueen);
  return std::make_unique<BoardView>(s_Host, s_Input, s_Resources, RenderRoot::Instance());
}
