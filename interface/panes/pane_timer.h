// The turn clock on the screen: a dial in the top-right corner whose two hands show the
// time used since the clock started, with "Remains" and the time left under it. The last
// twenty seconds blink, the last ten tick louder and louder, and zero plays a final sound.
#pragma once

#include <string>

#include "interface/panes/indicator_pane.h"

class PaneHost;
class UIElement;
class UIElementNeedle;

constexpr uint32_t TIMER_TIME_COLOUR = 0xB9D1A95B;
constexpr uint32_t TIMER_WORD_COLOUR = 0xB9C8C8C8;
constexpr int32_t SOUND_EVENT_TICK = 8;
constexpr int32_t SOUND_EVENT_TIME_UP = 9;

// The two lines under the dial for a number of seconds left (negative shows 0:00) at a
// moment: their texts and colours, and whether the last ten seconds run.
struct TimerFace {
  std::string strWord, strTime;
  uint32_t nWordColour = TIMER_WORD_COLOUR, nTimeColour = TIMER_TIME_COLOUR;
  bool bLastTen = false;
  int32_t nSeconds = 0;
};
TimerFace MakeTimerFace(int32_t nLeft);

class PaneTimer : public IndicatorPane {
 public:
  explicit PaneTimer(PaneHost& host) : m_host(host) {}
  void Create() override;
  void Update() override;
  void ResetTexts(int32_t nSeconds);

  UIElement* m_pItemText = nullptr;
  UIElementNeedle* m_pItemHand1 = nullptr;
  UIElementNeedle* m_pItemHand2 = nullptr;
  float m_fTickInterval = 0.6f;
  float m_fLastTick = 0;
  float m_fTickVolume = 0.2f;
  bool m_bTicking = false;

 private:
  bool Elapsed(double& fElapsed);
  void SetHands(double fElapsed);
  void ShowTime(double fElapsed);
  void Tick(double fElapsed, int32_t nSeconds);
  UIElementNeedle* MakeHand(int32_t nLength, uint32_t nArgb);

  PaneHost& m_host;
  int32_t m_nStartSeconds = 0;
  // The stopwatch: paused, or running since m_fWatchStart.
  bool m_bWatchRunning = false;
  double m_fWatchStart = 0;
};
