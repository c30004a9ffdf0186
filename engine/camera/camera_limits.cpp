/*
 * Sets the room's measures and the two offsets for one game kind, overwriting every field.
 */
#include "engine/camera/camera_limits.h"

#include <cmath>

void CameraLimits::Setup(CameraLimitSet eLimits) {
  m_bBackgammon = eLimits == LIMITS_BACKGAMMON;
  m_fRoomExtentX = 16000.0f;
  m_fRoomExtentZ = 16000.0f;
  m_fNearBoardRadius = 2800.0f;
  float fHalfX = m_fRoomExtentX / 2, fHalfZ = m_fRoomExtentZ / 2;
  // With half extents of 8000 this gives about 11313.7.
  m_fHalfDiagonal = std::sqrt(fHalfX * fHalfX + fHalfZ * fHalfZ);
  m_fOffsetA = m_bBackgammon ? -590.0f : -1000.0f;
  m_fOffsetB = m_bBackgammon ? -800.0f : -1000.0f;
}
