// DirectSound 8 behind the sound ports: the default device, its secondary buffers and
// their duplicates. UseDirectSound makes it the process's sound system.
#pragma once

#include "engine/sound/sound_port.h"

class DirectSoundSystem final : public SoundSystemPort {
 public:
  static DirectSoundSystem* Instance();
  std::unique_ptr<SoundDevicePort> OpenDefaultDevice() override;
};

// Before the first SoundDevice::CreateDevice.
void UseDirectSound();
