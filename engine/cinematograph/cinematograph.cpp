/*
 * Plays one scripted moment at a time, held in m_nMode. SetupFlyIn writes the keys and starts the
 * flight, Update advances whichever mode is running, and GetViewMatrix hands out a view during the
 * flight alone. A flight that runs out falls back to idle and may start play. The fireworks need
 * SetupFlyIn first, since it sets their flag and has their item made.
 */
#include "engine/cinematograph/cinematograph.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct FlyInKeys {
  Vec3 start, startAngles, end, endAngles;
  float fEndTime;
};

// The eye holds still for a second (keys at 0 and 1), then flies to its seat. Angles are
// pitch, yaw, roll.
FlyInKeys KeysOf(FLY_IN_PATH nPath, float x) {
  switch (nPath) {
    case FLY_IN_SIDE_0:
      return {{-2796, 571.5f, -2642}, {0.1f, 0.785f, 0}, {x, 2345, -2482}, {0.6f, 0, 0}, 3.0f};
    case FLY_IN_OTHER_SIDE:
      return {{-2753, 697, 4267}, {0.12f, 2.355f, 0}, {x, 2345, 4082}, {0.6f, 3.1415f, 0}, 3.0f};
    case FLY_IN_BACKGAMMON:
      break;
  }
  return {{x, 500, 6200}, {0.085f, 3.1415f, 0}, {x, 1812, 1932}, {0.919f, 3.1415f, 0}, 3.5f};
}

}  // namespace

// The mask works as a range limit because FIREWORKS_RAND_MAX, 32767, has its low 15 bits all set.
int32_t LibraryRand() { return std::rand() & FIREWORKS_RAND_MAX; }

void WriteFlyInPath(KeyAnimation& track, FLY_IN_PATH nPath, float fCentreX) {
  const FlyInKeys keys = KeysOf(nPath, fCentreX);
  track.Reset();
  for (float fTime : {0.0f, 1.0f}) {
    track.AddKeyFirstTrack(fTime, keys.start);
    track.AddKeySecondTrack(fTime, keys.startAngles);
  }
  track.AddKeyFirstTrack(keys.fEndTime, keys.end);
  track.AddKeySecondTrack(keys.fEndTime, keys.endAngles);
}

bool Cinematograph::SetupFlyIn(uint32_t nFlags, FLY_IN_PATH nPath, float fCentreX) {
  m_nFlags = nFlags;
  WriteFlyInPath(m_Track, nPath, fCentreX);
  // Works out the start pose now, so that GetViewMatrix has it before the first Update.
  m_Track.EvaluateCameraView();
  m_nMode = PLAY_ROOM_ENTER;
  // A later setup keeps the item already made.
  if (IsFireworksEnabled() && m_fnMakeFireworks && !m_Fireworks.HasItem())
    m_fnMakeFireworks(m_Fireworks);
  return true;
}

bool Cinematograph::Play(uint32_t nMode) {
  if (nMode != PLAY_FIREWORKS || !IsFireworksEnabled() || !m_Fireworks.Start()) return false;
  m_nMode = PLAY_FIREWORKS;
  return true;
}

void Cinematograph::StopIf(uint32_t nMode) {
  if (m_nMode != nMode) return;
  if (nMode == PLAY_FIREWORKS && IsFireworksEnabled()) m_Fireworks.Stop();
  m_nMode = PLAY_IDLE;
}

bool Cinematograph::GetViewMatrix(Mat4* pView) const {
  if (m_nMode != PLAY_ROOM_ENTER) return false;
  if (pView) *pView = m_Track.GetViewMatrix();
  return true;
}

void Cinematograph::Update(float fStep, bool bInputHeld) {
  // A step of 8 s counts as 0.1 s and a negative one as 0.
  fStep = std::clamp(fStep, 0.0f, MAX_FRAME_STEP);
  switch (m_nMode) {
    case PLAY_IDLE:
      return;
    case PLAY_ROOM_ENTER:
      return UpdateFlight(fStep, bInputHeld);
    case PLAY_FIREWORKS:
      if (!IsFireworksEnabled() || !m_Fireworks.Step(fStep)) m_nMode = PLAY_IDLE;
      return;
    default:
      m_nMode = PLAY_IDLE;
  }
}

void Cinematograph::UpdateFlight(float fStep, bool bInputHeld) {
  if (m_Track.UpdateAll(fStep, bInputHeld)) return;
  // Idle is set before the callback, so a mode that the callback starts is not overwritten.
  m_nMode = PLAY_IDLE;
  if (m_bStartPlayAtEnd && m_fnStartPlay) m_fnStartPlay();
}
