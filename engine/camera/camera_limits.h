// The room measures that camera, fly-in path, room builder and ad boards agree on,
// fixed once at start-up for the game kind's limits.
#pragma once

#include <cstdint>

#include "engine/base/singleton.h"
#include "engine/game_kind/game_kind.h"

class CameraLimits : public SingletonBase {
 public:
  static CameraLimits* Instance() {
    static CameraLimits s_Instance;
    return &s_Instance;
  }
  void Setup(CameraLimitSet eLimits);

  float m_fRoomExtentX = 16000.0f;
  float m_fRoomExtentZ = 16000.0f;
  float m_fNearBoardRadius = 2800.0f;
  float m_fHalfDiagonal = 0.0f;
  float m_fOffsetA = -1000.0f;  // the room's height offset
  float m_fOffsetB = -1000.0f;  // the room's depth offset
  bool m_bBackgammon = false;

  CameraLimits() = default;
};
