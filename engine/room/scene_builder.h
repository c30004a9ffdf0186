// Builds the pub hall once at start-up, before the device exists: the room's effect,
// its 137 mesh items under the scene root, their clip items and the ad boards bound to
// cells; then lets the game view add the board. Only names are recorded here; the
// resources are created when the device comes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/singleton.h"
#include "engine/game_kind/game_kind.h"
#include "engine/room/room_table.h"

class AdBoardBinder;
class RenderClipper;
class RenderGroup;
class RenderResource;

// The named-resource getters and the resource library's current effect (Direct3D
// resources on Windows, plain records in tests).
class RoomResources {
 public:
  virtual ~RoomResources() = default;
  virtual RenderResource* GetMesh(const std::string& strName) = 0;
  virtual RenderResource* GetTexture(const std::string& strName) = 0;
  virtual RenderResource* GetEffect(const std::string& strName) = 0;
  virtual void SetCurrentEffect(RenderResource* pEffect) = 0;
};

struct RoomSite {
  RoomVariant eRoom = ROOM_BOARD_GAMES;
  float fCentreX = 0, fCentreZ = 0;  // the board centre the game view reports
  float fOffsetA = 0, fOffsetB = 0;  // the camera limits' offsets
};

struct RoomContext {
  RoomSite Site;
  RoomResources* pResources = nullptr;
  AdBoardBinder* pAds = nullptr;  // null: no ad link, every board shows its stock texture
  RenderClipper* pClipper = nullptr;
  RenderGroup* pRoot = nullptr;
  std::function<void()> fnBuildGameView;
  // The stock poster set, 0 or 1; anything else draws one at random, as a player's
  // start does. Tests that need one set choose it.
  int nPosterSet = -1;
};

// The poster set a text names ("0" or "1"), else -1: LUDO_POSTER_SET, for tests.
int PosterSetOf(const char* szText);

class SceneBuilder : public SingletonBase {
 public:
  static SceneBuilder* Instance() {
    static SceneBuilder s_Instance;
    return &s_Instance;
  }
  SceneBuilder() = default;

  bool BuildScene(int32_t nRoomType, RoomContext& context);
  bool BuildRoom(RoomContext& context);
  int32_t GetRoomType() const { return m_nRoomType; }

  // r from the C library's rand(); hi 0.0 stands for the largest float.
  static float RandomFloat(float& fOut, float fLo, float fHi);
  static int RandomInt(int nLo, int nHi);
  // The same for a given r (0 to 32767).
  static float RandomFloatOf(int r, float fLo, float fHi);
  static int RandomIntOf(int r, int nLo, int nHi);

 private:
  int32_t m_nRoomType = 0;
};
