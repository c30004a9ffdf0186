// Gems life cycle and frame step. Sections: life cycle, frame step, timers and heartbeat.
#include "arcadion/gems/gems_game.h"

#include <algorithm>
#include <limits>

#include "arcadion/action/action_sounds.h"

namespace {

// The later of two ticks on the wrapping millisecond clock.
uint32_t Later(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) >= 0 ? a : b; }

}  // namespace

// ---- life cycle ---------------------------------------------------------------------
GemsGame::GemsGame(ActionHost& host, GemsView* pView)
    : m_pView(pView ? pView : &m_NullView),
      m_Score([&host](int32_t nPoints) { host.AddScore(nPoints); }),
      m_Host(host) {
  m_keysSelect.Add(KEY_MOUSE_LEFT);
  m_keysCamera.Add(KEY_F3);
  m_keysMute.Add(KEY_F6);
}

// Deals until the first field has a move to offer.
void GemsGame::Init() {
  const uint32_t dwNow = m_Host.GetTime();
  m_nLastActionTick = m_nLastIdleTick = m_nLastMoveTick = m_nLastHintTick = dwNow;
  m_Score.Reset();
  const GemSource fnPiece = [this] { return RandomPiece(); };
  do FillWithoutRuns(m_Field, fnPiece);
  while (!FindHint(m_Field, m_ptHint));
  m_pView->RestartIdleShow();
  m_nState = GEMS_PLAYING;
}

void GemsGame::Stop() {
  m_Score.Update(0.0f);
  m_Host.StopSound(SOUND_HEART);
  m_Host.PlaySound(SOUND_SHOT_TIMEOUT, 1.0f);
  m_nAnimEnd = m_pView->GetQueue().QueueGameOver(m_Field, m_nAnimEnd);
  m_nState = GEMS_STOPPED;
}

void GemsGame::OnKeyMessage() {
  HandleInput();
  m_Host.SaveKeyStates();
}

void GemsGame::OnCommand(int32_t nCommand) {
  if (nCommand == CMD_NEXT_CAMERA_PRESET) m_pView->NextCameraPreset();
  if (nCommand == CMD_TOGGLE_MUTE) ToggleMuteSetting(m_Host);
}

std::string GemsGame::GetResultText(std::string& strScore) const {
  strScore = FormatScoreLine(static_cast<int32_t>(m_Score.GetScore()));
  return FormatActionResult(static_cast<int32_t>(m_Score.GetLevel()),
                            "\r\nTotal Gems Collected: ", "\r\nAverage Gems/Min: ",
                            static_cast<int32_t>(m_Score.GetGemsCollected()),
                            m_Host.GetTime() - m_Host.GetStartTime());
}

// ---- frame step ---------------------------------------------------------------------
void GemsGame::Update(float fStep) {
  if (m_nState != GEMS_PLAYING) {
    AdvanceAnimClock(fStep);
    m_pView->DrawAnimations(m_nAnimClock, static_cast<float>(m_dAnimFraction), m_ptHover,
                            m_ptSelected, fStep);
    m_pView->StepStopped(fStep);
    return;
  }
  StepPlaying(fStep, m_Host.GetTime());
}

void GemsGame::StepPlaying(float fStep, uint32_t dwNow) {
  m_pView->SetScore(m_Score.GetScore());
  UpdateHeartbeat(dwNow);
  StepTimers(dwNow);
  AdvanceAnimClock(fStep);
  if (AnimationsEnded() && !StepRules(fStep)) return;
  if (AnimationsEnded())
    m_pView->DrawIdle(m_Field, m_ptHover, m_ptSelected, fStep);
  else
    m_pView->DrawAnimations(m_nAnimClock, static_cast<float>(m_dAnimFraction), m_ptHover,
                            m_ptSelected, fStep);
  HandleInput();
  m_pView->Step(m_Score.GetProgress());
}

// The clock keeps the fraction of a millisecond that a frame leaves over, so short frames
// add up instead of being lost; it stops at the end of the queued animations.
void GemsGame::AdvanceAnimClock(float fStep) {
  double dMs = static_cast<double>(fStep) * 1000.0 + m_dAnimFraction;
  if (!(dMs >= 0.0)) dMs = 0.0;  // also a step that is not a number
  dMs = std::min(dMs, static_cast<double>(std::numeric_limits<uint32_t>::max()));
  const uint32_t dwWhole = static_cast<uint32_t>(dMs);
  m_dAnimFraction = dMs - dwWhole;
  if (m_nAnimEnd - m_nAnimClock <= dwWhole) {
    m_nAnimClock = m_nAnimEnd;
    m_dAnimFraction = 0.0;
  } else {
    m_nAnimClock += dwWhole;
  }
  m_pView->GetQueue().DropEndedBefore(m_nAnimClock);
}

// Runs when the animations have ended: counts the tally, then ends, levels up or lets a
// cascade continue. False when the game ended.
bool GemsGame::StepRules(float fStep) {
  m_Score.Update(fStep);
  if (m_Score.GetProgress() < 0.0f) {
    m_Host.GameOver(0);
    return false;
  }
  if (m_Score.GetProgress() >= 1.0f) {
    m_Score.LevelUp();
    m_Host.PlaySound(SOUND_ZING, 1.0f);
    m_Host.PopupPane(PANE_NEXT_LEVEL);
  }
  if (!m_bCheckRuns) return true;
  if (!FindHint(m_Field, m_ptHint)) {
    m_Host.GameOver(0);
    return false;
  }
  m_bCheckRuns = CollectRuns(NO_CELL);
  return true;
}

// ---- timers and heartbeat -----------------------------------------------------------
void GemsGame::StepTimers(uint32_t dwNow) {
  if (dwNow - Later(m_nLastActionTick, m_nLastIdleTick) > IDLE_DELAY) {
    m_nLastIdleTick = dwNow;
    m_pView->RestartIdleShow();
  }
  if (IsCell(m_ptHint) && dwNow - Later(m_nLastMoveTick, m_nLastHintTick) > HINT_DELAY) {
    m_nLastHintTick = dwNow;
    m_pView->ShowHint(m_ptHint);
  }
}

// Louder as the bar empties below a fifth and over the last 20 s of the time limit. Before
// play begins there is no start time, so only the bar counts.
void GemsGame::UpdateHeartbeat(uint32_t dwNow) {
  float v = 0.0f;
  const uint32_t dwStart = m_Host.GetStartTime();
  if (dwStart != 0) {
    const uint32_t dwRemaining = m_Host.GetTimeLimit() * 1000u - (dwNow - dwStart);
    if (dwRemaining < 20000) v = 1.0f - static_cast<float>(dwRemaining) / 20000.0f;
  }
  const float fProgress = m_Score.GetProgress();
  if (fProgress < 0.2f) v = std::max(v, 1.0f - fProgress * 0.5f / 0.2f);
  if (v > 1.1920929e-07f) {
    if (!m_Host.IsSoundPlaying(SOUND_HEART))
      m_Host.PlaySound(SOUND_HEART, v, 0, true);
    else
      m_Host.SetSoundVolume(SOUND_HEART, v);
  } else if (m_Host.IsSoundPlaying(SOUND_HEART)) {
    m_Host.StopSound(SOUND_HEART);
  }
}
