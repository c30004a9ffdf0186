/*
 * Turns elapsed seconds into poses for flying chips and thrown dice. A running motion's step reads
 * its time from StepTime, blends start and end pose through an easing curve, writes the result to
 * the render item and calls Advance last. A chip's pose passes through its record, while a die's
 * stays in the motion, where the other die reads it to keep its distance.
 */
#include "tabulon/view/backgammon_motions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/render_item.h"
#include "tabulon/view/backgammon_layout.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float CHIP_ARC_TOP = 80.0f;
constexpr float DICE_MIN_DISTANCE = 68.0f;
constexpr float TRAY_LEAN = PI / 3;

float Lerp(float a, float b, float s) { return a + (b - a) * s; }
Vec3 Lerp(Vec3 a, Vec3 b, float s) { return a + (b - a) * s; }

}  // namespace

void BgChipRecord::UpdateItem() const {
  if (!pItem) return;
  if (nPoint == 0) {
    const float fPitch = position.z < BG_BOARD_CENTRE_Z ? TRAY_LEAN : -TRAY_LEAN;
    pItem->SetPositionRotation(position, {fPitch, 0.0f, 0.0f});
  } else {
    pItem->SetPositionRotation({position.x, position.y + BG_CHIP_HEIGHT / 2, position.z},
                               {0.0f, fYaw, 0.0f});
  }
}

float TimedMotion::StepTime(bool& bLast) const {
  // IsRunning turns down durations near zero, so callers that check it first never divide by zero
  // here.
  float t = m_fElapsed / m_fDuration;
  bLast = t > 1.0f;
  return bLast ? 1.0f : t;
}

void TimedMotion::Advance(bool bLast, float fSeconds) {
  if (bLast) {
    m_bRunning = false;
  } else {
    // Time is added after the pose is set, so the first step shows t = 0, the exact start pose.
    m_fElapsed += fSeconds;
  }
}

float ChipArcHeight(float fStartY, float fEndY, float t) {
  const float H = std::max(CHIP_ARC_TOP, fEndY);
  const float a0 = std::asin(std::clamp(fStartY / H, -1.0f, 1.0f));
  const float a1 = PI - std::asin(std::clamp(fEndY / H, -1.0f, 1.0f));
  // The tangent maps 0, 0.5 and 1 to themselves but runs slowest in the middle, so the chip
  // lingers near the top. From height 0 to 0, t = 0.5 gives sin(PI / 2) * 80 = 80.
  const float w = (std::tan(2.0f * (t - 0.5f)) / std::tan(1.0f) + 1.0f) / 2.0f;
  return std::sin((1.0f - w) * a0 + w * a1) * H;
}

void ChipMotion::Update(float fSeconds) {
  if (!m_pRecord) {
    m_bRunning = false;
    return;
  }
  bool bLast = false;
  const float t = StepTime(bLast);
  const float s = (std::sin(PI * (t - 0.5f)) + 1.0f) / 2.0f;
  m_pRecord->position = Lerp(m_vStart, m_vEnd, s);
  m_pRecord->position.y = ChipArcHeight(m_vStart.y, m_vEnd.y, t);
  m_pRecord->fYaw = Lerp(m_vStartAngles.y, m_vEndAngles.y, s);
  m_pRecord->UpdateItem();
  // The view hides the drag chips before it steps the motions, so the flight must show its own
  // again.
  if (m_pRecord->pItem) m_pRecord->pItem->m_bVisible = true;
  Advance(bLast, fSeconds);
}

void DiceMotion::Update(float fSeconds) {
  if (!m_pDie || !m_pDie->pItem) {
    m_bRunning = false;
    return;
  }
  bool bLast = false;
  const float t = StepTime(bLast);
  const float e = std::sin(PI / 2 * std::pow(t, 1.2f));
  m_vCurrent = Lerp(m_vStart, m_vEnd, e);
  m_vCurrent.y += (160.0f * m_fPower + 100.0f) * std::fabs(std::sin(3 * PI * t)) *
                  std::pow(2.0f, -std::sqrt(e)) * (1.0f - e);
  // Whole turns added to the end pose spin the die on its way; it lands on the same face.
  Vec3 end = m_vEndAngles;
  if (m_fPower > 0.1f) {
    end.x += 2 * PI * m_nSpin;
    end.y += std::trunc(3 * m_fPower) * 2 * PI * m_nSpin;
    end.z -= 2 * PI * m_nSpin;
  }
  m_vCurrentAngles = Lerp(m_vStartAngles, end, std::pow(e, 1.5f));
  if (m_fPower > 0.1f) m_vCurrent.z += std::sin(m_vCurrentAngles.x) * 30.0f * (1.0f - t);
  if (m_pOther && m_pOther->m_pDie) {
    const float dx = m_vCurrent.x - m_pOther->m_vCurrent.x;
    const float dz = m_vCurrent.z - m_pOther->m_vCurrent.z;
    const float fDistance = std::sqrt(dx * dx + dz * dz);
    if (fDistance < DICE_MIN_DISTANCE && fDistance > 0.0f) {
      // At distance 34 the push is 1, which doubles the offset to 68. The test above keeps a zero
      // distance out of the division.
      const float fPush = (DICE_MIN_DISTANCE - fDistance) / fDistance;
      m_vCurrent.x += dx * fPush;
      m_vCurrent.z += dz * fPush;
    }
  }
  m_pDie->pItem->SetPositionRotation(m_vCurrent, m_vCurrentAngles);
  Advance(bLast, fSeconds);
}
