// The client's sounds. Start-up loads them from the sound library (building it first when
// it is missing), binds the device to the render window once it exists and prepares every
// sound's buffers; the rest of the client plays them through the game sound events, or by
// index with an optional delay and loop. Sound is all or nothing: when any step of loading
// or preparing fails the player holds no sounds and ignores every request until the end.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/sound/sound_base.h"
#include "engine/sound/sound_library.h"
#include "engine/sound/sound_set.h"

class GameProperty;
class HighResClock;

class SoundPlayer : public SingletonBase {
 public:
  // The process's player: the sound set UseSoundSet chose (the engine's by default), the
  // process's device and settings and the system clock.
  static SoundPlayer* Instance();
  // Set-up before the first Instance() call; false (and no effect) once it is built.
  static bool UseSoundSet(const SoundSet& set);

  SoundPlayer(const SoundSet& set, SoundDevice& device, const GameProperty& properties,
              HighResClock& clock);

  // Before the render window exists: opens the device and reads every sound.
  void Load(SoundLibraryStore& store);
  // After the render window and the Direct3D device exist.
  void Start(uintptr_t hWindow);
  // At exit: every sound releases its buffers, then the device goes.
  void Shutdown();

  // The device exists and the sounds are loaded; everything below does nothing without.
  bool IsAvailable() const;
  // Plays the sound at nIndex now, or queues it for UpdateDelayedSounds after nDelayMs.
  void Play(size_t nIndex, float fFactor, uint32_t nDelayMs = 0, bool bLoop = false);
  void Stop(size_t nIndex);
  bool IsPlaying(size_t nIndex);
  // Plays the queued sounds that are due, in the order they were queued; once a frame.
  void UpdateDelayedSounds();

  // Only while the setting IsSounds is on at the time of the call.
  void PlayEvent(int32_t nEvent, float fFactor);
  void StopEvent(int32_t nEvent);
  bool IsEventPlaying(int32_t nEvent);

  size_t GetSoundCount() const { return m_arrSounds.size(); }
  const SoundBase* GetSound(size_t nIndex) const;

 private:
  struct DelayedSound {
    size_t nIndex;
    float fFactor;
    uint32_t nDueMs;
  };

  bool ReadSounds(SoundLibraryStore& store, SoundLibraryStore::Module hLibrary);
  void Silence(const char* szWhy);

  const SoundSet& m_Set;
  SoundDevice& m_Device;
  const GameProperty& m_Properties;
  HighResClock& m_Clock;
  std::vector<std::unique_ptr<SoundBase>> m_arrSounds;
  std::vector<DelayedSound> m_arrDelayedSounds;
};
