// What Tabulon's interface reaches outside the session: the lobby link (chat lines and the
// next-game answer) and the program around it (quitting, the window mode, the camera's
// fly-in and fireworks, clocks, sound). The program fills them with the real ones; native
// tests with fakes.
#pragma once

#include <cstdint>
#include <string>

class RenderResource;

class UiLobby {
 public:
  virtual ~UiLobby() = default;
  virtual bool IsNetMode() const = 0;
  virtual void SendNextGameAnswer(bool bPlay) = 0;
  // nKind: 0 plain, 2 locked chat, 3 a watcher's line.
  virtual void SendChat(const std::string& strText, int32_t nKind) = 0;
};

class UiPlatform {
 public:
  virtual ~UiPlatform() = default;
  virtual void Quit() = 0;
  virtual void ToggleFullScreen() = 0;
  virtual void SetWindowed(bool bWindowed) = 0;
  virtual bool IsFlyInPlaying() const = 0;
  virtual void StartFireworks() = 0;
  virtual void StopFireworks() = 0;
  virtual void BringToForeground() = 0;
  virtual uint32_t GetTickCount() const = 0;
  virtual double GetSeconds() const = 0;
  virtual float GetFrameStep() const = 0;
  // The raw state of the mouse buttons and control keys is non-zero.
  virtual bool IsInputHeld() const = 0;
  virtual void PlaySound(int32_t nEvent, float fVolume) = 0;
  virtual void StopSound(int32_t nEvent) = 0;
  virtual bool IsSoundPlaying(int32_t nEvent) const = 0;
  // The tournament cup's mesh, and a texture put into the texture cache; null or nothing
  // where there are none.
  virtual RenderResource* GetMesh(const std::string& strName) = 0;
  virtual void LoadTexture(const std::string& strName) = 0;
};
