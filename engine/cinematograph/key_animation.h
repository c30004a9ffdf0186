// A small key-frame track: keys of time and value in ascending time, read by linear
// interpolation at a running time; the duration follows the latest key. A camera track
// is a position track and a rotation track (pitch, yaw, roll in radians) from which a
// view matrix is built each frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/vecmath/vec_math.h"

class RenderItem;

struct VectorKey {
  float fTime = 0;
  Vec3 value;
};
using VectorTrack = std::vector<VectorKey>;

struct VisibilityKey {
  float fTime = 0;
  bool bVisible = true;
};

// The keys round t: the last key at or before t and the one after it (both 0 for one
// key; lo = 0, hi = 1 before the first key). Needs at least one key.
void FindKeyPair(const VectorTrack& track, float t, size_t& nLo, size_t& nHi);

class KeyAnimation {
 public:
  // The skip on input leaves the track alone when less than this remains.
  static constexpr float MIN_SKIP_REMAINING = 0.1f;

  void AddKeyFirstTrack(float fTime, Vec3 position);
  void AddKeySecondTrack(float fTime, Vec3 rotation);
  void AddVisibilityKey(float fTime, bool bVisible);
  void AddTarget(RenderItem* pItem) { m_arrTargets.push_back(pItem); }
  // Empties every track and starts the time again.
  void Reset();

  // False for an empty track; otherwise the value at t, held before the first key and
  // after the last one.
  static bool EvaluateVector(const VectorTrack& track, float t, Vec3& out);
  // The visibility at the running time: the nearer of the two keys round it.
  bool EvaluateVisibility() const;
  // Advances the running time; false once the track has ended. The frame that reaches
  // the duration still runs (and shows the end pose); the next positive step ends it.
  bool AdvanceTime(float fStep);
  void EvaluateCameraView();
  // One frame of a camera track; a held button or key jumps to the end. True while it runs.
  bool UpdateAll(float fStep, bool bInputHeld);

  float GetDuration() const { return m_fDuration; }
  float GetTimePast() const { return m_fTimePast; }
  const Mat4& GetViewMatrix() const { return m_matView; }
  const VectorTrack& GetPositions() const { return m_arrPositions; }
  const VectorTrack& GetRotations() const { return m_arrRotations; }

 private:
  void AddKey(VectorTrack& track, float fTime, Vec3 value);
  void ShowTargets(bool bVisible);

  float m_fDuration = 0;
  float m_fTimePast = 0;
  VectorTrack m_arrPositions;
  VectorTrack m_arrRotations;
  Mat4 m_matView;
  std::vector<VisibilityKey> m_arrVisibility;
  std::vector<RenderItem*> m_arrTargets;
};
