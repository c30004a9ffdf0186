// The per-frame update of every subsystem, in its fixed order. Subsystems hook
// themselves in at start-up; a step without a hook is skipped, so the frame runs
// before every subsystem exists.
#pragma once

#include <array>
#include <functional>

#include "engine/timing/frame_timer.h"  // MIN_FRAME_STEP

enum FRAME_STEP {
  STEP_TIMER_EXPIRIES,  // pending expiries of the session's timers
  STEP_LOBBY,           // at most one received lobby command
  STEP_MOUSE,           // only while the window is active
  STEP_CAMERA_PATH,
  STEP_CAMERA,
  STEP_GAME_VIEW,
  STEP_INTERFACE,
  STEP_CLIPPER,
  STEP_AD_LINK,
  NUM_FRAME_STEPS
};

class FrameUpdate {
 public:
  using Hook = std::function<void(float fStep)>;
  using Clock = std::function<float()>;

  // The clock takes the frame's time and gives its step in seconds.
  void SetClock(Clock clock) { m_Clock = std::move(clock); }
  void SetHook(FRAME_STEP nStep, Hook hook) { m_arrHooks[nStep] = std::move(hook); }

  void Update(bool bActive);

 private:
  Clock m_Clock;
  std::array<Hook, NUM_FRAME_STEPS> m_arrHooks;
};
