#include "engine/render/frame_update.h"

// The step is raised to the smallest one handed on, so nothing divides by a clock that
// stood still.
void FrameUpdate::Update(bool bActive) {
  float fStep = m_Clock ? m_Clock() : 0.0f;
  if (!(fStep >= MIN_FRAME_STEP)) fStep = MIN_FRAME_STEP;
  for (int i = 0; i < NUM_FRAME_STEPS; ++i) {
    if (i == STEP_MOUSE && !bActive) continue;
    if (m_arrHooks[i]) m_arrHooks[i](fStep);
  }
}
