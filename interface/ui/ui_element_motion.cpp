// Index: the clock · starting motions · one frame of a motion · the needle.
#include "interface/ui/ui_element_motion.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by all animated elements and called once for each moving element drawn, so it has to
// return the frame's step, not the time since its last call. While unset, the step is 0 and
// motions stand still.
std::function<float()> s_fnStep;

uint32_t ClampByte(float fValue) { return uint32_t(std::clamp(std::trunc(fValue), 0.0f, 255.0f)); }

uint32_t WithAlpha(uint32_t nArgb, uint32_t nAlpha) {
  return (nArgb & 0x00FFFFFFu) | (nAlpha << 24);
}

}  // namespace

void UIElementAnimated::SetClock(std::function<float()> fnStep) { s_fnStep = std::move(fnStep); }

void UIElementAnimated::SetMotion(int32_t nMode, float fFrom, float fTo, float fDuration,
                                  bool bHideAtEnd) {
  m_nMotionMode = nMode;
  m_fFrom = fFrom;
  m_fTo = fTo;
  m_fDuration = fDuration;
  m_bHideAtEnd = bHideAtEnd;
}

void UIElementAnimated::StartMotion() {
  // A run that ends hidden leaves the flag off, so it is turned on here; other motions start only
  // on an element already visible.
  if (m_bHideAtEnd) m_bVisible = true;
  if (m_bVisible) m_fRemaining = m_fDuration;
}

void UIElementAnimated::RestartMotion() {
  if (m_nMotionMode != MOTION_NONE) StartMotion();
}

// Zoom and slide snap to whole pixels so the quad's edges stay sharp.
void UIElementAnimated::Apply(float fValue, ScreenVertex (&arrCorners)[4]) {
  if (m_nMotionMode == MOTION_ZOOM) {
    const float fCx = float(m_nX + m_nWidth / 2), fCy = float(m_nY + m_nHeight / 2);
    for (ScreenVertex& corner : arrCorners) {
      // Truncation pulls toward the centre: for a corner 25 above it, value 0.1 gives -2.5, cut to
      // -2.
      corner.x = fCx + std::trunc((corner.x - fCx) * fValue);
      corner.y = fCy + std::trunc((corner.y - fCy) * fValue);
    }
  } else if (m_nMotionMode == MOTION_SLIDE) {
    arrCorners[0].y = arrCorners[1].y = float(m_nY) - fValue;
    arrCorners[2].y = arrCorners[3].y = float(m_nY + m_nHeight) - fValue;
    for (UIString& line : m_arrLines) line.m_nOffsetY = -int32_t(std::round(fValue));
  } else if (m_nMotionMode == MOTION_FADE) {
    for (ScreenVertex& corner : arrCorners)
      corner.nColour = WithAlpha(corner.nColour, ClampByte(float(corner.nColour >> 24) * fValue));
  }
  if (m_nTextFadeColour) {
    // The fourth power makes the text fade well ahead of the value: at 0.5 only a sixteenth of the
    // alpha is left.
    const float fAlpha = std::pow(fValue, 4.0f) * float(m_nTextFadeColour >> 24);
    for (UIString& line : m_arrLines)
      line.m_nColour = WithAlpha(m_nTextFadeColour, ClampByte(fAlpha));
  }
}

void UIElementAnimated::Render(DrawLayer& layer) {
  if (!m_bVisible || IsEmpty()) {
    // Dropping the remaining time here means an element shown again later does not resume halfway;
    // it needs StartMotion.
    m_fRemaining = 0;
    return;
  }
  if (m_nMotionMode == MOTION_NONE || m_fRemaining <= 0 || m_fDuration <= 0) {
    DrawWith(layer, m_arrCorners);
    return;
  }
  ScreenVertex arrDrawn[4];
  std::copy(std::begin(m_arrCorners), std::end(m_arrCorners), arrDrawn);
  m_fRemaining -= s_fnStep ? s_fnStep() : 0.0f;
  if (m_fRemaining >= 0) {
    const float fT = m_fRemaining / m_fDuration;
    Apply(m_fFrom * fT + m_fTo * (1 - fT), arrDrawn);
  } else {
    m_fRemaining = 0;
    if (m_bHideAtEnd) m_bVisible = false;
  }
  DrawWith(layer, arrDrawn);
  // Apply wrote into the lines themselves, unlike the corners, so they are put back after drawing.
  // The colour goes back to the fade colour, not to the one a line had before.
  for (UIString& line : m_arrLines) {
    if (m_nMotionMode == MOTION_SLIDE) line.m_nOffsetY = 0;
    if (m_nTextFadeColour) line.m_nColour = m_nTextFadeColour;
  }
}

void UIElementNeedle::Render(DrawLayer& layer) {
  if (!m_bVisible || IsEmpty()) return;
  // The pivot lies half the height in from the chosen end, on the middle line.
  const float fHalf = float(m_nHeight) / 2;
  float fPx = m_bPivotRight ? float(m_nX + m_nWidth) - fHalf : float(m_nX) + fHalf;
  float fPy = float(m_nY) + fHalf;
  auto snap = [this](float f) { return m_bPixelSnap ? std::floor(f + 0.5f) : f; };
  fPx = snap(fPx), fPy = snap(fPy);
  // With y pointing down, the opposite signs make a small positive angle lift the free end on
  // either side.
  const float fAngle = m_bPivotRight ? m_fAngle : -m_fAngle;
  const float fCos = std::cos(fAngle), fSin = std::sin(fAngle);
  ScreenVertex arrDrawn[4];
  for (int i = 0; i < 4; ++i) {
    arrDrawn[i] = m_arrCorners[i];
    const float fDx = m_arrCorners[i].x - fPx, fDy = m_arrCorners[i].y - fPy;
    arrDrawn[i].x = snap(fPx + fDx * fCos - fDy * fSin);
    arrDrawn[i].y = snap(fPy + fDy * fCos + fDx * fSin);
  }
  DrawWith(layer, arrDrawn);
}
