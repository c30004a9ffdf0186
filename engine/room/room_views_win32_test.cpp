// The pub hall from five camera positions a player reaches with the mouse: the real
// room from the build's builder data, drawn on the device as a frame draws it. Each view
// is drawn once as the clipper leaves it and once with every clip item shown but those
// the far-look rule hides on purpose; the two must be the same picture, or the clipper
// hid something in view (a bound too small, in the wrong space or at the wrong place).
// The clipped views are kept in artifacts/ as room_view_*.png for a person to look at.
#include <windows.h>

#include <d3dx9.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/application_error.h"
#include "engine/clipper/render_clipper.h"
#include "engine/render/back_buffer_reader_win32.h"
#include "engine/render/render_system_win32.h"
#include "engine/resources/render_resource.h"
#include "engine/resources/resource_library.h"
#include "engine/room/pub_hall_win32.h"
#include "engine/room/room_table.h"
#include "engine/scene/render_item.h"
#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"
#include "engine/setup/setup_record.h"

namespace {

const std::string VIEWS_FOLDER = std::string("Z:") + LUDO_ROOM_VIEWS_FOLDER;
const std::string ARTIFACTS = std::string("Z:") + LUDO_ARTIFACTS;
const GameKindMeaning BOARD_GAME;  // the board games' room and limits; their library is the default
const CameraBoard BOARD = {0, 0, 1800, 1800};
// A cleared target or a splash has a few dozen colours; the textured room thousands.
constexpr size_t MIN_ROOM_COLOURS = 1000;

using Picture = BackBufferPicture;

bool s_bRoomStarted = false;

// The libraries are built afresh from the build's builder data (linked into the folder),
// so the pictures always show the current data.
void StartTheRoom() {
  ASSERT_TRUE(SetCurrentDirectoryA(VIEWS_FOLDER.c_str()));
  DeleteFileA("resources.dat");
  DeleteFileA("resources2.dat");
  CreateDirectoryA(ARTIFACTS.c_str(), nullptr);
  auto pStore = std::make_unique<MemoryStore>();
  pStore->SetRaw("IsFullSceen", STORE_TYPE_DWORD, {0, 0, 0, 0});
  GameProperty::UseStore(std::move(pStore));
  PubHallSetLimits(BOARD_GAME);
  PubHallBuild(BOARD_GAME, 0, BOARD, {});
  uint8_t arrOptions[NUM_OPTIONS] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  ASSERT_TRUE(RenderSystem::Instance()->Create(arrOptions, "Room Views Test"));
  ASSERT_EQ(ApplicationError::Instance()->GetCode(), 0u);
  PubHallStart(*RenderSystem::Instance());
  s_bRoomStarted = true;
}

// Draws the scene as a frame does, without presenting, and reads the target back.
void DrawAndRead(Picture& picture, const std::string& strPng = "") {
  RenderSystem::Instance()->Render();
  ASSERT_TRUE(ReadBackBuffer(RenderSystem::Instance()->GetDevice(), picture,
                             strPng.empty() ? nullptr : strPng.c_str()))
      << strPng;
}

size_t CountColours(const Picture& picture) {
  return std::unordered_set<uint32_t>(picture.arrPixels.begin(), picture.arrPixels.end()).size();
}

size_t CountDifferences(const Picture& a, const Picture& b) {
  if (a.nWidth != b.nWidth || a.nHeight != b.nHeight)
    return a.arrPixels.size() + b.arrPixels.size();
  size_t nCount = 0;
  for (size_t i = 0; i < a.arrPixels.size(); ++i) nCount += a.arrPixels[i] != b.arrPixels[i];
  return nCount;
}

// --- the player's mouse: a drag is spread over the frames after it by the camera's
// smoothing, so still frames follow until it has died out.

void Run(CameraFrame frame, int nFrames) {
  for (int i = 0; i < nFrames; ++i) Camera::Instance()->Update(frame);
}

CameraFrame Drag(float fDx, float fDy, bool bFreeLook = false) {
  CameraFrame frame;
  frame.fMouseDx = fDx;
  frame.fMouseDy = fDy;
  frame.bMouseLook = true;
  frame.bFreeLook = bFreeLook;
  return frame;
}

CameraFrame Wheel(int32_t nNotches) {
  CameraFrame frame;
  frame.nWheel = nNotches;
  return frame;
}

constexpr int SETTLE_FRAMES = 60;

// In orbit a pixel dragged turns the yaw by -0.005 and the pitch by -0.003 radians; in
// free look by +0.005 and +0.003; a wheel notch back moves 60 units away.
void StartingView() { Run({}, SETTLE_FRAMES); }

// A third of the way round the board, zoomed out and lowered: the lounge wall and the
// entrance.
void OrbitTurned() {
  Run(Drag(-21, 0), 20);  // 420 px: 120 degrees
  Run(Drag(0, 11), 10);   // down to about 6 degrees above the board
  Run(Wheel(-1), 20);     // to the far limit
  Run({}, SETTLE_FRAMES);
}

// From the starting eye, hold the free-look button and look up and a little right: the
// bar, the shelves and the back wall.
void FreeLookAtTheBar() {
  Run({}, SETTLE_FRAMES);
  Run(Drag(6, -13, true), 12);
  Run(Drag(0, 0, true), SETTLE_FRAMES);
}

// From the starting eye, free look turned about and up: the entrance wall, its ad board
// and lamps, and the ceiling.
void FreeLookUpAtTheEntrance() {
  Run({}, SETTLE_FRAMES);
  Run(Drag(-31, -14, true), 20);  // 620 px: half a turn; 280 px: about 25 degrees up
  Run(Drag(0, 0, true), SETTLE_FRAMES);
}

// Orbit down to the board's height at the far limit, then free look a quarter to the
// left: the eye stays low (lifted to its least height), facing the cue stand's wall.
void LowFreeLookToTheSide() {
  Run(Drag(0, 20), 10);
  Run(Wheel(-1), 20);
  Run({}, SETTLE_FRAMES);
  Run(Drag(-16, 0, true), 20);  // 320 px: a quarter turn
  Run(Drag(0, 0, true), SETTLE_FRAMES);
}

struct View {
  const char* szName;
  void (*Move)();
};

// Between them the views face all four walls and the ceiling.
const View VIEWS[] = {
    {"start", StartingView},
    {"orbit_turned", OrbitTurned},
    {"free_look_bar", FreeLookAtTheBar},
    {"free_look_low", LowFreeLookToTheSide},
    {"free_look_entrance", FreeLookUpAtTheEntrance},
};

// The far-look rule as a player sees it: from outside the near-board radius, looking
// towards the board within about 75.5 degrees, whatever stands within 200 units of the
// eye (horizontally) is hidden on purpose so that it cannot fill the screen.
bool IsHiddenNearEye(const Camera& camera, const Sphere& bound) {
  Vec3 eye = camera.GetEye(), target = camera.GetTarget();
  float fToBoardX = BOARD.fCentreX - eye.x, fToBoardZ = BOARD.fCentreZ - eye.z;
  float fLookX = target.x - eye.x, fLookZ = target.z - eye.z;
  float fToBoard = std::hypot(fToBoardX, fToBoardZ), fLook = std::hypot(fLookX, fLookZ);
  if (fToBoard < 2800.0f || fLook == 0.0f) return false;
  bool bFarLook = (fToBoardX * fLookX + fToBoardZ * fLookZ) / (fToBoard * fLook) > 0.25f;
  return bFarLook && std::hypot(bound.centre.x - eye.x, bound.centre.z - eye.z) < 200.0f;
}

// The items the clipper hid that the far-look rule does not hide on purpose.
std::vector<RenderMeshItem*> CulledItems() {
  std::vector<RenderMeshItem*> arrCulled;
  for (const RenderClipper::ClipItem& clip : RenderClipper::Instance()->GetItems())
    if (!clip.pItem->m_bVisible && !IsHiddenNearEye(*Camera::Instance(), clip.Bound))
      arrCulled.push_back(clip.pItem);
  return arrCulled;
}

void ShowAllButNearEye() {
  for (const RenderClipper::ClipItem& clip : RenderClipper::Instance()->GetItems())
    clip.pItem->m_bVisible = !IsHiddenNearEye(*Camera::Instance(), clip.Bound);
}

// On a difference, names the first few culled items that change the picture when shown
// alone (a frame each, so a badly broken clipper still fails within the time limit).
std::string ItemsThatShow(const Picture& clipped, const std::vector<RenderMeshItem*>& arrCulled) {
  constexpr int MAX_NAMES = 6;
  std::string strNames;
  int nNames = 0;
  for (RenderMeshItem* pItem : arrCulled) pItem->m_bVisible = false;
  for (size_t i = 0; i < arrCulled.size() && nNames < MAX_NAMES; ++i) {
    arrCulled[i]->m_bVisible = true;
    Picture picture;
    DrawAndRead(picture);
    if (CountDifferences(clipped, picture) > 0) {
      strNames += " " + arrCulled[i]->m_pMesh->GetName();
      ++nNames;
    }
    arrCulled[i]->m_bVisible = false;
  }
  return strNames;
}

void PrintView(const View& view, size_t nCulled) {
  const Camera* pCamera = Camera::Instance();
  Vec3 eye = pCamera->GetEye();
  std::printf("%s: eye (%.0f, %.0f, %.0f), yaw %.2f, pitch %.2f, %zu of %zu clip items culled\n",
              view.szName, eye.x, eye.y, eye.z, pCamera->GetYaw(), pCamera->GetPitch(), nCulled,
              RenderClipper::Instance()->GetItems().size());
}

// Moves the camera as the view says, runs the clipper as a frame does and draws the view
// as it leaves it (kept as a PNG) and with every culled item shown again; the pictures
// must be the same. Gives the count of culled items.
size_t CheckView(const View& view) {
  Camera::Instance()->Setup(BOARD, *CameraLimits::Instance());
  view.Move();
  RenderClipper::Instance()->Update(*Camera::Instance(), false, 0.0f);
  std::vector<RenderMeshItem*> arrCulled = CulledItems();
  Picture clipped, unclipped;
  DrawAndRead(clipped, ARTIFACTS + "/room_view_" + view.szName + ".png");
  ShowAllButNearEye();
  DrawAndRead(unclipped);
  PrintView(view, arrCulled.size());
  EXPECT_GT(CountColours(clipped), MIN_ROOM_COLOURS);  // the textured room, not a cleared target
  EXPECT_EQ(CountDifferences(clipped, unclipped), 0u)
      << "culled though in view:" << ItemsThatShow(clipped, arrCulled);
  return arrCulled.size();
}

class RoomViews : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartTheRoom(); }
};

TEST_F(RoomViews, TheClipperHidesNothingInViewFromFivePlayerViews) {
  ASSERT_TRUE(s_bRoomStarted);
  ASSERT_EQ(RenderClipper::Instance()->GetItems().size(),
            ROOM_OBJECT_COUNT - 1);  // all but the floor
  size_t nCulledInAll = 0;
  for (const View& view : VIEWS) {
    SCOPED_TRACE(view.szName);
    nCulledInAll += CheckView(view);
  }
  EXPECT_GT(nCulledInAll, 0u);  // else the check proves nothing
}

}  // namespace
