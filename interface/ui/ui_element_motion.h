// Elements that change how they are drawn over time or by an angle: the animated element
// (zoom, slide, fade; the dark overlay and messages) and the needle (a hand turned about
// one end). A motion changes the drawn corners for one frame at a time; the stored corners
// stay as laid out.
#pragma once

#include <functional>

#include "interface/ui/ui_element.h"

enum UI_MOTION : int32_t { MOTION_NONE = 0, MOTION_ZOOM = 1, MOTION_SLIDE = 2, MOTION_FADE = 3 };

class UIElementAnimated : public UIElement {
 public:
  void Render(DrawLayer& layer) override;

  // From is the value at the start, to at the end; seconds.
  void SetMotion(int32_t nMode, float fFrom, float fTo, float fDuration, bool bHideAtEnd);
  void StartMotion();
  // Starts the motion again from its start value, when it has one.
  void RestartMotion();
  // The colour the lines fade with the motion (0: the lines keep theirs).
  void SetMotionMode(uint32_t nTextFadeArgb) { m_nTextFadeColour = nTextFadeArgb; }
  bool IsMoving() const { return m_fRemaining > 0; }

  // The frame's time step in seconds; the frame timer's on Windows, a fixed step in tests.
  static void SetClock(std::function<float()> fnStep);

  int32_t m_nMotionMode = MOTION_NONE;
  float m_fFrom = 0, m_fTo = 0, m_fDuration = 0, m_fRemaining = 0;
  bool m_bHideAtEnd = false;
  uint32_t m_nTextFadeColour = 0;

 private:
  void Apply(float fValue, ScreenVertex (&arrCorners)[4]);
};

class UIElementNeedle : public UIElement {
 public:
  void Render(DrawLayer& layer) override;
  void SetAngle(float fRadians) { m_fAngle = fRadians; }
  void SetFloatValue(float fRadians) { m_fAngle = fRadians; }
  void SetPivotRight(bool bRight) { m_bPivotRight = bRight; }
  void SetPixelSnap(bool bSnap) { m_bPixelSnap = bSnap; }

  float m_fAngle = 0;
  bool m_bPivotRight = true;
  bool m_bPixelSnap = true;
};
