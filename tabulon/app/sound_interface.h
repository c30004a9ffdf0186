// The session's interface port while the playing-screen interface has not landed: its
// sound calls reach the sound player, everything else does nothing.
#pragma once

#include "engine/sound/sound_player.h"
#include "tabulon/session/interface_port.h"

class SoundInterface final : public InterfacePort {
 public:
  void ShowWindow(int, bool) override {}
  void OpenWindowById(int) override {}
  void UpdateWindow(int) override {}
  void UpdateIndicatorPane(int) override {}
  void PopupIndicatorPane(int, int) override {}
  void QueueEvent(int, int) override {}
  void StopSoundEvent(int nEvent) override { SoundPlayer::Instance()->StopEvent(nEvent); }
};
