/*
 * Plays key-frame tracks on one shared running time. UpdateAll first advances that time, capped at
 * the duration, then builds the camera's view from the position and rotation tracks and finally
 * sets the targets' visible flags. Each read finds the two keys round the time by bisection, which
 * relies on keys having been added in ascending time, as nothing sorts them.
 */
#include "engine/cinematograph/key_animation.h"

#include <algorithm>

#include "engine/scene/render_item.h"

namespace {

constexpr float END_TOLERANCE = 0.0001f;
constexpr float OVERSHOOT_TOLERANCE = 1.1920929e-7f;

template <class Key>
void SearchKeys(const std::vector<Key>& arrKeys, float t, size_t& nLo, size_t& nHi) {
  nLo = 0;
  // Wraps round on an empty track, so callers check for that first.
  nHi = arrKeys.size() - 1;
  while (nHi - nLo > 1) {
    size_t nMid = (nLo + nHi) / 2;
    if (t < arrKeys[nMid].fTime)
      nHi = nMid;
    else
      nLo = nMid;
  }
}

}  // namespace

void FindKeyPair(const VectorTrack& track, float t, size_t& nLo, size_t& nHi) {
  SearchKeys(track, t, nLo, nHi);
}

void KeyAnimation::AddKey(VectorTrack& track, float fTime, Vec3 value) {
  track.push_back({fTime, value});
  m_fDuration = std::max(m_fDuration, fTime);
}

void KeyAnimation::AddKeyFirstTrack(float fTime, Vec3 position) {
  AddKey(m_arrPositions, fTime, position);
}

void KeyAnimation::AddKeySecondTrack(float fTime, Vec3 rotation) {
  AddKey(m_arrRotations, fTime, rotation);
}

void KeyAnimation::AddVisibilityKey(float fTime, bool bVisible) {
  m_arrVisibility.push_back({fTime, bVisible});
  m_fDuration = std::max(m_fDuration, fTime);
}

// The targets go too and must be added again.
void KeyAnimation::Reset() { *this = KeyAnimation(); }

bool KeyAnimation::EvaluateVector(const VectorTrack& track, float t, Vec3& out) {
  if (track.empty()) return false;
  size_t nLo, nHi;
  FindKeyPair(track, t, nLo, nHi);
  const VectorKey &lo = track[nLo], &hi = track[nHi];
  out = hi.value;
  float fSpan = hi.fTime - lo.fTime;
  // A single key, or two at the same time, has no span to divide by; the later key's value stands.
  if (nLo < nHi && fSpan > 0) {
    float f = std::clamp((t - lo.fTime) / fSpan, 0.0f, 1.0f);
    out = lo.value + (hi.value - lo.value) * f;
  }
  return true;
}

bool KeyAnimation::EvaluateVisibility() const {
  if (m_arrVisibility.empty()) return true;
  size_t nLo, nHi;
  SearchKeys(m_arrVisibility, m_fTimePast, nLo, nHi);
  const VisibilityKey &lo = m_arrVisibility[nLo], &hi = m_arrVisibility[nHi];
  // Keys at 0 and 2 switch just after 1; the midpoint itself still belongs to the earlier key.
  return m_fTimePast <= (lo.fTime + hi.fTime) / 2 ? lo.bVisible : hi.bVisible;
}

bool KeyAnimation::AdvanceTime(float fStep) {
  float fRemaining = m_fDuration - m_fTimePast;
  m_fTimePast += fStep;
  bool bRunning = fRemaining >= END_TOLERANCE || m_fTimePast - m_fDuration < OVERSHOOT_TOLERANCE;
  m_fTimePast = std::min(m_fTimePast, m_fDuration);
  return bRunning;
}

void KeyAnimation::EvaluateCameraView() {
  Vec3 p, r;
  EvaluateVector(m_arrPositions, m_fTimePast, p);
  EvaluateVector(m_arrRotations, m_fTimePast, r);
  Mat4 rotation = MatrixRotationYawPitchRoll(r.y, r.x, r.z);
  Vec3 up = TransformNormal({0, 1, 0}, rotation);
  Vec3 forward = TransformNormal({0, 0, 1}, rotation);
  m_matView = MatrixLookAtLH(p, p + forward, up);
}

bool KeyAnimation::UpdateAll(float fStep, bool bInputHeld) {
  if (bInputHeld && m_fDuration - m_fTimePast >= MIN_SKIP_REMAINING) {
    // With no step left to add, this frame still counts as running and shows the end pose.
    m_fTimePast = m_fDuration;
    fStep = 0;
  }
  bool bRunning = AdvanceTime(fStep);
  EvaluateCameraView();
  // Once the track has ended the targets are shown, whatever the last key says.
  ShowTargets(!bRunning || EvaluateVisibility());
  return bRunning;
}

void KeyAnimation::ShowTargets(bool bVisible) {
  for (RenderItem* pItem : m_arrTargets) pItem->m_bVisible = bVisible;
}
