/*
 * Turns one stopwatch into per-frame figures: Start sets the baseline for the rate, then one
 * Update per frame stores the values that the getters return.
 */
#include "engine/timing/frame_timer.h"

#include <algorithm>

namespace {
constexpr double RATE_SAMPLE_SECONDS = 1.0;
}

FrameTimer* FrameTimer::Instance() {
  static FrameTimer s_Instance(SystemClock());
  return &s_Instance;
}

FrameTimer::FrameTimer(HighResClock* pClock) : m_Timer(pClock) {}

void FrameTimer::Start() {
  m_Timer.Start();
  m_fLastRateSample = m_Timer.GetAbsolute();
  m_nFramesSinceSample = 0;
}

void FrameTimer::Update() {
  m_fTime = m_Timer.GetElapsed();
  m_fStep = m_Timer.Sample();
  ++m_nFramesSinceSample;
  const double fNow = m_Timer.GetAbsolute();
  const double fSinceSample = fNow - m_fLastRateSample;
  if (fSinceSample > RATE_SAMPLE_SECONDS) {
    // Dividing by the measured interval, not by 1 s, keeps the rate right: 65 frames in 1.015625 s
    // give 64.
    m_fFrameRate = static_cast<float>(m_nFramesSinceSample / fSinceSample);
    m_nFramesSinceSample = 0;
    m_fLastRateSample = fNow;
  }
}

float FrameTimer::GetStep() const { return std::max(static_cast<float>(m_fStep), MIN_FRAME_STEP); }
