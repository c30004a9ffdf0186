// One sound: a PCM wave kept in memory with a pool of playback buffers, so that the sound
// can overlap itself, and a volume range that turns a caller's factor from 0 to 1 into an
// attenuation. Main thread only; the system mixes the playing buffers by itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sound/sound_device.h"
#include "engine/sound/wave_image.h"

// The attenuation of a factor in the range fMin..fMax, in hundredths of a decibel: the
// factor is mapped into the range, clamped to 0..1 (a factor that is no number counts as
// 0) and turned into -3000 at 0, 0 at 1, truncating toward zero.
int32_t SoundLevel(float fMinVolume, float fMaxVolume, float fFactor);

class SoundBase {
 public:
  static constexpr size_t MAX_BUFFERS = 32;
  static constexpr uint32_t PRIMING_MS = 100;

  explicit SoundBase(SoundDevice& device = *SoundDevice::Instance());
  ~SoundBase();
  SoundBase(const SoundBase&) = delete;
  SoundBase& operator=(const SoundBase&) = delete;

  // Fills the sound from a wave file's image, once; false without a device, for a second
  // call, or for an image the layout refuses.
  bool CreateSound(const uint8_t* pImage, size_t nSize,
                   WAVE_LAYOUT nLayout = WAVE_LAYOUT_CANONICAL);
  // Sets the volume range (each end clamped to 0..1) and makes nCount buffers; false when
  // the sound is empty or any buffer could not be made and filled.
  bool Prepare(int nCount, float fMinVolume, float fMaxVolume);
  // Plays on the first free buffer, adding one while the pool holds fewer than 32; false
  // when nothing could be played. The first play of the process primes its buffer first.
  bool Play(float fFactor, bool bLoop = false);
  // Stops and rewinds every playing buffer.
  void Stop();
  bool IsPlaying();

  bool IsEmpty() const { return m_arrData.empty(); }
  size_t GetBufferCount() const { return m_arrPtrBuffers.size(); }
  const WaveFormat& GetFormat() const { return m_Format; }

 private:
  SoundBufferPort* AddBuffer(bool bForceNew);
  std::unique_ptr<SoundBufferPort> CreateBuffer(SoundDevicePort& device);
  bool FillBuffer(SoundBufferPort* pBuffer);
  SoundBufferPort* FindFreeBuffer();
  void Prime(SoundBufferPort& buffer);

  SoundDevice& m_Device;
  WaveFormat m_Format;
  std::vector<uint8_t> m_arrData;  // empty while the sound is empty
  uint32_t m_dwDataSize = 0;
  std::vector<std::unique_ptr<SoundBufferPort>> m_arrPtrBuffers;
  std::vector<bool> m_arrFilled;  // per pool entry: the buffer holds the samples
  float m_fMinVolume = 0.0f;
  float m_fMaxVolume = 1.0f;
};
