#include "tabulon/view/token_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/render_item.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float FLIP_MIN_HEIGHT = 30.0f;  // a turning coin clears the board
constexpr float SHADOW_MAX_SCALE = 1.15f;
constexpr float SHADOW_MIN_SQUEEZE = 0.3f;

}  // namespace

void CopyMatrix(const Mat4& from, float* pTo) {
  std::copy(std::begin(from.m), std::end(from.m), pTo);
}

TokenMotion::TokenMotion(RenderItem* pItem, const MotionPath& path, bool bHideAtEnd)
    : m_pItem(pItem), m_path(path), m_bHideAtEnd(bHideAtEnd) {}

// The end pose is drawn once more in the step after the end was reached, which then
// reports the motion over.
bool TokenMotion::Step(float fStep, const ShadowRange& range) {
  if (!m_pItem) return false;
  const bool bRunning = m_path.fElapsed < m_path.fDuration;
  m_path.fElapsed += fStep;
  const float t = m_path.fDuration > 0 ? std::min(m_path.fElapsed / m_path.fDuration, 1.0f) : 1.0f;
  Vec3 position{m_path.fStartX, 0, m_path.fStartZ}, angles;
  if (t > 0) Evaluate(position, angles, bRunning, t);
  // A moving piece shows no turn of its own.
  const Mat4 world = MatrixMultiply(MatrixRotationYawPitchRoll(angles.y, angles.x, angles.z),
                                    MatrixTranslation(position.x, position.y, position.z));
  CopyMatrix(world, m_pItem->m_matWorld.m);
  if (m_pShadow) PlaceShadow(position, angles, range);
  return bRunning;
}

// The higher the piece, the fainter and (but in a flip) the wider its shadow.
void TokenMotion::PlaceShadow(Vec3 position, Vec3 angles, const ShadowRange& range) {
  const float fRise = position.y / std::max(m_path.fHeight, 100.0f);
  const float fAlpha = (1 - fRise) * (1 - fRise);
  m_pShadow->m_bVisible = true;
  m_pShadow->m_bUseAlpha = true;
  m_pShadow->m_fAlpha = std::clamp(fAlpha, range.fLow, range.fHigh);
  Mat4 scale;
  if (angles.x > 0) {
    scale = MatrixScaling(1, 1, std::max(std::fabs(std::cos(angles.x)), SHADOW_MIN_SQUEEZE));
  } else {
    const float s = std::min(1 + fRise * fRise, SHADOW_MAX_SCALE);
    scale = MatrixScaling(s, 1, s);
  }
  CopyMatrix(MatrixMultiply(scale, MatrixTranslation(position.x, 0, position.z)),
             m_pShadow->m_matWorld.m);
}

void MoveMotion::Evaluate(Vec3& position, Vec3&, bool, float t) {
  position.x = m_path.fStartX + (m_path.fEndX - m_path.fStartX) * t;
  position.z = m_path.fStartZ + (m_path.fEndZ - m_path.fStartZ) * t;
  position.y = std::sin(PI * t) * m_path.fHeight;
}

// Rises, fades out in its second half and hides itself in its last step.
void VanishMotion::Evaluate(Vec3& position, Vec3&, bool bRunning, float t) {
  position.y = std::sin(PI / 2 * t) * m_path.fHeight;
  m_pItem->m_bUseAlpha = true;
  m_pItem->m_fAlpha = t <= 0.5f ? 1.0f : 2 * (1 - t);
  if (!bRunning) m_pItem->m_bVisible = false;
}

void AppearMotion::Evaluate(Vec3& position, Vec3&, bool, float t) {
  position.y = std::cos(PI / 2 * t) * m_path.fHeight;
  m_pItem->m_bUseAlpha = true;
  m_pItem->m_fAlpha = std::pow(t, 2.2f);
}

void FlipMotion::Evaluate(Vec3& position, Vec3& angles, bool, float t) {
  position.y = std::sin(PI * t) * m_path.fHeight;
  if (t > 0.5f && position.y < FLIP_MIN_HEIGHT) position.y = FLIP_MIN_HEIGHT;
  angles.x = PI * t;
}
