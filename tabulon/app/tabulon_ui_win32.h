// What Tabulon's interface reaches on Windows: the lobby link for chat lines and the
// next-game answer, and the render system, camera, clocks and sound player around it.
#pragma once

#include "tabulon/ui/ui_ports.h"

class NetPlay;

class TabulonUiLobby final : public UiLobby {
 public:
  explicit TabulonUiLobby(NetPlay& netPlay) : m_netPlay(netPlay) {}
  bool IsNetMode() const override;
  void SendNextGameAnswer(bool bPlay) override;
  void SendChat(const std::string& strText, int32_t nKind) override;

 private:
  NetPlay& m_netPlay;
};

class TabulonUiPlatform final : public UiPlatform {
 public:
  void Quit() override;
  void ToggleFullScreen() override;
  void SetWindowed(bool bWindowed) override;
  bool IsFlyInPlaying() const override;
  void StartFireworks() override;
  void StopFireworks() override;
  void BringToForeground() override;
  uint32_t GetTickCount() const override;
  double GetSeconds() const override;
  float GetFrameStep() const override;
  bool IsInputHeld() const override;
  void PlaySound(int32_t nEvent, float fVolume) override;
  void StopSound(int32_t nEvent) override;
  bool IsSoundPlaying(int32_t nEvent) const override;
  RenderResource* GetMesh(const std::string& strName) override;
  void LoadTexture(const std::string& strName) override;
};
