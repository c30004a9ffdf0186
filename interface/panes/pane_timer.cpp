// Index: the face of the time · creation · the frame's update · the ticking.
#include "interface/panes/pane_timer.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/draw_layer.h"
#include "engine/timers/timer_state.h"
#include "interface/panes/pane_host.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_element_motion.h"
#include "interface/ui/ui_resources.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr float EPSILON = 1.1920929e-07f;

}  // namespace

// The warning colours blink once a second, on the parity of the seconds shown.
TimerFace MakeTimerFace(int32_t nLeft) {
  TimerFace face;
  // Both results truncate toward zero: -3 gives 0 minutes and -3 seconds, -75 gives -1 and -15.
  // The sign of nLeft therefore has to be tested as well as the minutes.
  int32_t nMinutes = nLeft / 60, nSeconds = nLeft % 60;
  const bool bNegative = nMinutes < 0 || nLeft < 0;
  // Comparing with 0 also works below zero, where an odd remainder is -1.
  const uint32_t nWarning = nSeconds % 2 == 0 ? 0xB9EB1919 : 0xB9F57D7D;
  if ((nMinutes == 0 && nSeconds < 20) || bNegative) face.nWordColour = nWarning;
  if ((nMinutes == 0 && nSeconds < 10) || bNegative) {
    face.nTimeColour = nWarning;
    face.bLastTen = true;
  }
  // Done after the colours are chosen, so an overrun clock stays at 0:00 but goes on blinking.
  if (bNegative) nMinutes = nSeconds = 0;
  face.nSeconds = nSeconds < 0 ? 0 : nSeconds;
  char szTime[64];
  std::snprintf(szTime, sizeof(szTime), " %d:%02d", nMinutes < 0 ? 0 : nMinutes, face.nSeconds);
  face.strTime = szTime;
  face.strWord = "Remains";
  return face;
}

UIElementNeedle* PaneTimer::MakeHand(int32_t nLength, uint32_t nArgb) {
  UIElementNeedle* pHand = CreateNeedleElement(m_pWnd->GetRenderGroup(), "");
  pHand->SetTexture(GetUITexture("txtr_gui_timer_arrow"));
  pHand->SetLayout({30, 30, nLength, 3}, nArgb, {}, 1, 0);
  pHand->SetPivotRight(false);
  pHand->SetPixelSnap(false);
  // The angle SetHands gives for no time elapsed.
  pHand->SetAngle(PI / 2);
  return pHand;
}

void PaneTimer::Create() {
  m_pWnd = CreatePaneControl(0x1112, {6, 25});
  if (!m_pWnd) return;
  m_pItemText = GetUIElement(m_pWnd->GetRenderGroup(), "");
  m_pItemText->SetTexture(GetUITexture("txtr_gui_timer_panel"));
  m_pItemText->SetLayout({0, 0, 64, 64}, 0xAFFFFFFF, {}, 1, 0);
  m_pItemText->AddString(2, GetUIFont("font_arial_20"), TIMER_TIME_COLOUR,
                         TEXT_CENTER | TEXT_SINGLELINE | TEXT_NOCLIP, SHADOW_NONE);
  m_pItemText->ArrangeStrings({0, 55, 0, 0}, 12);
  m_pItemText->SetFont(GetUIFont("font_arial_12"), 0);
  m_pItemText->SetTextColor(TIMER_WORD_COLOUR, 0);
  m_pItemText->SetShadow(SHADOW_OUTLINE, 1);
  m_pItemHand1 = MakeHand(19, 0x640000FF);
  m_pItemHand2 = MakeHand(16, 0x64000000);
  m_pWnd->AddElement(m_pItemText);
  m_pWnd->AddElement(m_pItemHand1);
  m_pWnd->AddElement(m_pItemHand2);
}

void PaneTimer::ResetTexts(int32_t nSeconds) {
  if (m_pItemText) {
    m_pItemText->SetTextColor(TIMER_WORD_COLOUR, 0);
    m_pItemText->SetTextColor(TIMER_TIME_COLOUR, 1);
    m_pItemText->SetText("", 0);
    m_pItemText->SetText("", 1);
  }
  SetHands(0);
  // The total that ShowTime counts down from. Idle frames refresh it, so it is in place before the
  // clock starts.
  m_nStartSeconds = nSeconds;
}

void PaneTimer::Update() {
  const bool bFlyIn = m_host.IsFlyInPlaying();
  Show(!bFlyIn);
  double fElapsed = 0;
  // The fly-in is tested first, so the stopwatch cannot start during it; a clock started meanwhile
  // counts from the first frame after.
  if (bFlyIn || !Elapsed(fElapsed)) return;
  SetHands(fElapsed);
  // With no total the hands still move, but there is no text and no ticking.
  if (m_nStartSeconds > 0) ShowTime(fElapsed);
}

// False when the clock shows no time this frame (idle or stopped).
bool PaneTimer::Elapsed(double& fElapsed) {
  switch (m_host.GetTimerState()) {
    case TIMER_STARTED:
      // The flag lets the start time be taken once; every other state clears it, so the next start
      // counts from zero.
      if (!m_bWatchRunning) {  // the first frame after a start
        m_bWatchRunning = true;
        m_fWatchStart = m_host.GetSeconds();
        m_fLastTick = 0;
        m_bTicking = true;
        m_fTickVolume = 0.2f;
      }
      fElapsed = m_host.GetSeconds() - m_fWatchStart;
      return true;
    case TIMER_EXPIRED:
      m_bWatchRunning = false;
      m_bTicking = false;
      // The whole total counts as used, so ShowTime gets 0 left; m_bTicking is off, which keeps
      // Tick silent.
      fElapsed = m_nStartSeconds;
      return true;
    case TIMER_STOPPED:
      m_bWatchRunning = false;
      if (m_pItemText) m_pItemText->SetText("", 0), m_pItemText->SetText("", 1);
      return false;
    default:
      m_bWatchRunning = false;
      ResetTexts(m_host.GetCurrentTimeLeft());
      return false;
  }
}

// Hand 1 turns once a minute, hand 2 once an hour; smaller angles turn clockwise.
void PaneTimer::SetHands(double fElapsed) {
  const double fMinutes = fElapsed / 60;
  // Only the fraction of the minute counts: 15 s and 75 s both give 0.25 and the angle 0.
  if (m_pItemHand1)
    m_pItemHand1->SetAngle(float(PI / 2 - 2 * PI * (fMinutes - std::floor(fMinutes))));
  if (m_pItemHand2) m_pItemHand2->SetAngle(float(PI / 2 - 2 * PI * (fMinutes / 60)));
}

void PaneTimer::ShowTime(double fElapsed) {
  // Rounding up holds each number for a full second: 30 s with 20.4 used leaves 9.6 and shows 10,
  // and 0 appears only once all the time is gone.
  const TimerFace face = MakeTimerFace(int32_t(std::ceil(m_nStartSeconds - fElapsed)));
  if (!m_pItemText) return;
  m_pItemText->SetTextColor(face.nWordColour, 0);
  m_pItemText->SetTextColor(face.nTimeColour, 1);
  if (face.bLastTen && m_bTicking) Tick(fElapsed, face.nSeconds);
  m_pItemText->SetText(face.strTime, 1);
  if (m_pItemText->IsLineVisible(0)) m_pItemText->SetText(face.strWord, 0);
}

// Each tick comes a little sooner and louder than the last; the interval follows the
// frames' own pace, kept between 0.55 and 0.75 s.
void PaneTimer::Tick(double fElapsed, int32_t nSeconds) {
  if (nSeconds < 1) {
    m_host.StopSound(SOUND_EVENT_TICK);
    m_host.PlaySound(SOUND_EVENT_TIME_UP, 1.0f);
    // Later frames also show 0 seconds; clearing the flag keeps them from playing the final sound
    // again.
    m_bTicking = false;
    return;
  }
  // Before the first tick m_fLastTick is 0, so this is the whole time used, 21 s in a 30-second
  // turn, and the first tick need not wait if that exceeds the interval.
  const float fSince = float(fElapsed) - m_fLastTick;
  if (fSince <= m_fTickInterval || m_host.IsSoundPlaying(SOUND_EVENT_TICK)) return;
  m_host.PlaySound(SOUND_EVENT_TICK, m_fTickVolume);
  // The first tick is left out, as its long gap would spoil the average. Later, an interval of 0.6
  // and a gap of 0.62 give (0.589 + 0.6) / 2, about 0.594.
  if (m_fLastTick > EPSILON) m_fTickInterval = (0.95f * fSince + m_fTickInterval) * 0.5f;
  m_fTickInterval = m_fTickInterval < 0.55f   ? 0.55f
                    : m_fTickInterval > 0.75f ? 0.75f
                                              : m_fTickInterval;
  // The divisor is about the number of ticks in ten seconds: at 0.6 s the step is 0.9 / 15.67,
  // about 0.057. The limits on the interval keep the divisor well above zero.
  m_fTickVolume += 0.9f / (10.0f / m_fTickInterval - 1.0f);
  if (m_fTickVolume > 1.0f) m_fTickVolume = 1.0f;
  m_fLastTick = float(fElapsed);
}
