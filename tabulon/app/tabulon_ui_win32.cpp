/*
 * Carries the interface's requests to the engine, one short forwarding call each. The lobby half
 * goes through the NetPlay reference it was built with; the platform half keeps no state and
 * fetches the engine's singletons anew on each call.
 */
#include "tabulon/app/tabulon_ui_win32.h"

#include <windows.h>

#include <chrono>

#include "engine/cinematograph/cinematograph_win32.h"
#include "engine/mouse/mouse_input.h"
#include "engine/netplay/netplay.h"
#include "engine/render/render_system_win32.h"
#include "engine/render_context/render_context_win32.h"
#include "engine/resources/render_resource_d3d9_win32.h"
#include "engine/sound/sound_player.h"
#include "engine/timing/frame_timer.h"

bool TabulonUiLobby::IsNetMode() const { return m_netPlay.IsNetMode(); }
void TabulonUiLobby::SendNextGameAnswer(bool bPlay) { m_netPlay.SendNextGameAnswer(bPlay); }
void TabulonUiLobby::SendChat(const std::string& strText, int32_t nKind) {
  // The cast keeps only the low eight bits of the kind: 256 would go out as 0 and -1 as 255.
  m_netPlay.SendChat(strText, static_cast<uint8_t>(nKind));
}

void TabulonUiPlatform::Quit() { RenderSystem::Instance()->Quit(); }
void TabulonUiPlatform::ToggleFullScreen() { RenderContext::Instance()->ToggleFullScreen(); }
void TabulonUiPlatform::SetWindowed(bool bWindowed) {
  RenderContext::Instance()->SetWindowed(bWindowed);
}
bool TabulonUiPlatform::IsFlyInPlaying() const {
  return Cinematograph::Instance()->IsPlaying(Cinematograph::PLAY_ROOM_ENTER);
}
void TabulonUiPlatform::StartFireworks() { CinematographPlayFireworks(); }
void TabulonUiPlatform::StopFireworks() {
  Cinematograph::Instance()->StopIf(Cinematograph::PLAY_FIREWORKS);
}

void TabulonUiPlatform::BringToForeground() {
  // Without a window there is nothing to raise. Windows may also refuse the request, and the
  // result is ignored.
  if (HWND hWindow = RenderContext::Instance()->GetWindow()) SetForegroundWindow(hWindow);
}
// The leading :: picks the Win32 function; without it the method would call itself endlessly. The
// count of milliseconds wraps after about 49.7 days, so compare times by unsigned subtraction.
uint32_t TabulonUiPlatform::GetTickCount() const { return ::GetTickCount(); }
double TabulonUiPlatform::GetSeconds() const {
  using Clock = std::chrono::steady_clock;
  // The steady clock never runs backwards, but its zero point is arbitrary: only differences
  // between two readings mean anything.
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}
float TabulonUiPlatform::GetFrameStep() const { return FrameTimer::Instance()->GetStep(); }
bool TabulonUiPlatform::IsInputHeld() const { return MouseInput::Instance()->GetRawState() != 0; }
void TabulonUiPlatform::PlaySound(int32_t nEvent, float fVolume) {
  SoundPlayer::Instance()->PlayEvent(nEvent, fVolume);
}
void TabulonUiPlatform::StopSound(int32_t nEvent) { SoundPlayer::Instance()->StopEvent(nEvent); }
bool TabulonUiPlatform::IsSoundPlaying(int32_t nEvent) const {
  return SoundPlayer::Instance()->IsEventPlaying(nEvent);
}

RenderResource* TabulonUiPlatform::GetMesh(const std::string& strName) {
  return ::GetMesh(strName);
}
// The returned texture is dropped; the call is made for its loading alone.
void TabulonUiPlatform::LoadTexture(const std::string& strName) { ::GetTexture(strName); }
