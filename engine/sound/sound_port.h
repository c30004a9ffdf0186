// What the sound layer needs of the system's audio: a device that binds to a window and
// makes secondary buffers with volume control, buffers that can be duplicated (sharing
// their samples), report their status, be restored, filled, played, stopped, rewound and
// turned down. DirectSound provides them on Windows (sound_device_win32); tests use fakes.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/sound/wave_image.h"

// Buffer status bits, as DirectSound reports them.
constexpr uint32_t SOUND_STATUS_PLAYING = 0x1;
constexpr uint32_t SOUND_STATUS_LOST = 0x2;
constexpr uint32_t SOUND_STATUS_LOOPING = 0x4;

// Cooperative levels, as DirectSound numbers them.
enum SOUND_COOPERATION : uint32_t { SOUND_COOP_NORMAL = 1, SOUND_COOP_PRIORITY = 2 };

// Secondary buffer flags, tried in this order until the system makes a buffer:
// in hardware, deferred to play time, then wherever the system likes; always with volume.
constexpr uint32_t SOUND_BUFFER_FLAG_SETS[] = {0x84, 0x40080, 0x80};

// Attenuation in hundredths of a decibel.
constexpr int32_t SOUND_LEVEL_QUIETEST = -3000;
constexpr int32_t SOUND_LEVEL_SILENT = -10000;

enum SOUND_PLAY_RESULT { SOUND_PLAY_OK, SOUND_PLAY_LOST, SOUND_PLAY_FAILED };

class SoundBufferPort {
 public:
  virtual ~SoundBufferPort() = default;
  // False when the status cannot be read.
  virtual bool GetStatus(uint32_t& nStatus) = 0;
  virtual bool Restore() = 0;
  // Locks the buffer from offset 0 for nSize bytes, copies what fits and unlocks.
  virtual bool Fill(const uint8_t* pData, uint32_t nSize) = 0;
  virtual SOUND_PLAY_RESULT Play(bool bLoop) = 0;
  virtual void Stop() = 0;
  virtual void Rewind() = 0;
  virtual bool SetLevel(int32_t nLevel) = 0;
  // The device that made this buffer is gone and took the buffer with it: the object
  // must not release it again.
  virtual void Forget() = 0;
};

class SoundDevicePort {
 public:
  virtual ~SoundDevicePort() = default;
  virtual bool SetCooperativeLevel(uintptr_t hWindow, SOUND_COOPERATION nLevel) = 0;
  // The primary buffer's format; nothing when the primary buffer cannot be made.
  virtual void SetPrimaryFormat(const WaveFormat& format) = 0;
  // Null when the system refuses.
  virtual std::unique_ptr<SoundBufferPort> CreateBuffer(const WaveFormat& format, uint32_t nSize,
                                                        uint32_t nFlags) = 0;
  virtual std::unique_ptr<SoundBufferPort> DuplicateBuffer(SoundBufferPort& original) = 0;
  // The pause of the first play's silent priming.
  virtual void Wait(uint32_t nMilliseconds) = 0;
};

// The machine's audio system: opens its default device, or answers null.
class SoundSystemPort {
 public:
  virtual ~SoundSystemPort() = default;
  virtual std::unique_ptr<SoundDevicePort> OpenDefaultDevice() = 0;
};
