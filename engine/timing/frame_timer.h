#pragma once

#include <cstdint>

#include "engine/base/singleton.h"
#include "engine/timing/high_res_timer.h"

// Smallest step handed to the subsystems, so that nothing divides by a zero step.
constexpr float MIN_FRAME_STEP = 1.1920929e-07f;

// Measures each frame: the time since the start, the step since the last frame and
// the frame rate, sampled about once a second. The render context starts it once
// the Direct3D object exists and pauses it while the client is paused.
class FrameTimer : public SingletonBase {
 public:
  static FrameTimer* Instance();
  explicit FrameTimer(HighResClock* pClock);

  void Start();
  void Pause() { m_Timer.Pause(); }
  void Resume() { m_Timer.Resume(); }

  // The first step of every frame.
  void Update();

  double GetTime() const { return m_fTime; }
  float GetStep() const;
  double GetExactStep() const { return m_fStep; }
  float GetFrameRate() const { return m_fFrameRate; }

 private:
  HighResTimer m_Timer;
  double m_fTime = 0.0;
  double m_fStep = 0.0;
  double m_fLastRateSample = 0.0;
  int32_t m_nFramesSinceSample = 0;
  float m_fFrameRate = 0.0f;
};
