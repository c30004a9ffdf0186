// The pub hall's share of a board-games client's start-up, frame and shutdown: the ad
// link, the camera limits, the room, and once the device exists the camera, the
// clipper's bounds, the ad boards' faces and their per-frame steps.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/game_kind/game_kind.h"

class RenderSystem;

void PubHallInitAds();
// The kind's row in the client's table chooses the camera limits and the room.
void PubHallSetLimits(const GameKindMeaning& kind);
void PubHallBuild(const GameKindMeaning& kind, uint8_t nRoomType, const CameraBoard& board,
                  const std::function<void()>& fnBuildGameView);
// After the render system exists: camera, clipper bounds, ad boards, frame hooks (the
// camera path's among them).
void PubHallStart(RenderSystem& render);
// Besides a remote side to move, the game view may hold the camera's picking (while its
// pieces move).
void PubHallSetPickBlock(std::function<bool()> fnBlocked);
void PubHallStatistics(std::vector<uint32_t>& arrStatistics);
void PubHallRequestReload();
