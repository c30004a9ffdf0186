/*
 * Plays one wave sound through a pool of buffers, so that it can overlap itself. CreateSound must
 * come first and keeps a copy of the samples; Prepare sets the volume range and makes buffers
 * ahead of time; Play takes a free buffer or adds one. m_arrPtrBuffers and m_arrFilled run in
 * parallel: entry i of the second tells whether buffer i holds the samples.
 */
#include "engine/sound/sound_base.h"

#include <algorithm>
#include <cmath>

// The factor moves the volume from minimum (0) to maximum (1). Volume 1 gives level 0 and volume 0
// gives SOUND_LEVEL_QUIETEST; with 0.2, 0.6 and factor 0.5 the volume is 0.4, so the level is 60%
// of the quietest.
int32_t SoundLevel(float fMinVolume, float fMaxVolume, float fFactor) {
  float fVolume = fMinVolume + (fMaxVolume - fMinVolume) * fFactor;
  // A NaN fails both comparisons and ends as 0, so the integer conversion below never sees one.
  fVolume = fVolume > 1.0f ? 1.0f : (fVolume >= 0.0f ? fVolume : 0.0f);
  return SOUND_LEVEL_QUIETEST - int32_t(std::trunc(float(SOUND_LEVEL_QUIETEST) * fVolume));
}

SoundBase::SoundBase(SoundDevice& device) : m_Device(device) {
  m_arrPtrBuffers.reserve(MAX_BUFFERS);
  m_arrFilled.reserve(MAX_BUFFERS);
}

// Releasing the device released its buffers with it.
SoundBase::~SoundBase() {
  if (!m_Device.Get())
    for (auto& pBuffer : m_arrPtrBuffers) pBuffer->Forget();
}

bool SoundBase::CreateSound(const uint8_t* pImage, size_t nSize, WAVE_LAYOUT nLayout) {
  WaveImage wave;
  // A sound that is already loaded is refused, so the samples cannot change under existing
  // buffers.
  if (!m_Device.Get() || !IsEmpty() || !ParseWaveImage(pImage, nSize, nLayout, wave)) return false;
  m_Format = wave.format;
  // A copy of its own, because lost buffers are filled again long after the caller's image may be
  // gone.
  m_arrData.assign(pImage + wave.nDataOffset, pImage + wave.nDataOffset + wave.nDataSize);
  m_dwDataSize = wave.nDataSize;
  return true;
}

bool SoundBase::Prepare(int nCount, float fMinVolume, float fMaxVolume) {
  if (IsEmpty()) return false;
  m_fMinVolume = std::clamp(fMinVolume, 0.0f, 1.0f);
  m_fMaxVolume = std::clamp(fMaxVolume, 0.0f, 1.0f);
  bool bAll = true;
  for (int i = 0; i < nCount; ++i) {
    const SoundBufferPort* pBuffer = AddBuffer(false);
    // The loop goes on after a failure to get as many buffers as it can. back() is read only when
    // AddBuffer has just appended its flag.
    bAll = bAll && pBuffer && m_arrFilled.back();
  }
  return bAll;
}

// A duplicate shares the first buffer's samples; when the system cannot duplicate, a
// buffer of its own is made instead.
SoundBufferPort* SoundBase::AddBuffer(bool bForceNew) {
  SoundDevicePort* pDevice = m_Device.Get();
  if (IsEmpty() || !pDevice) return nullptr;
  std::unique_ptr<SoundBufferPort> pBuffer;
  if (!m_arrPtrBuffers.empty() && !bForceNew) {
    pBuffer = pDevice->DuplicateBuffer(*m_arrPtrBuffers.front());
    // Recurses once at most, since the forced call takes the other branch.
    if (!pBuffer) return AddBuffer(true);
  } else {
    pBuffer = CreateBuffer(*pDevice);
  }
  if (!pBuffer) return nullptr;
  // A buffer that could not be filled still joins the pool; FindFreeBuffer tries it again later.
  m_arrFilled.push_back(FillBuffer(pBuffer.get()));
  m_arrPtrBuffers.push_back(std::move(pBuffer));
  return m_arrPtrBuffers.back().get();
}

std::unique_ptr<SoundBufferPort> SoundBase::CreateBuffer(SoundDevicePort& device) {
  // The first flag set the device accepts wins, so their order is the order of preference.
  for (uint32_t nFlags : SOUND_BUFFER_FLAG_SETS)
    if (auto pBuffer = device.CreateBuffer(m_Format, m_dwDataSize, nFlags)) return pBuffer;
  return nullptr;
}

bool SoundBase::FillBuffer(SoundBufferPort* pBuffer) {
  uint32_t nStatus = 0;
  if (!pBuffer || IsEmpty() || !pBuffer->GetStatus(nStatus)) return false;
  if ((nStatus & SOUND_STATUS_LOST) && !pBuffer->Restore()) return false;
  return pBuffer->Fill(m_arrData.data(), m_dwDataSize);
}

// The first buffer, in pool order, that is not playing and holds the samples; a lost
// buffer is restored and filled again on the way.
SoundBufferPort* SoundBase::FindFreeBuffer() {
  for (size_t i = 0; i < m_arrPtrBuffers.size(); ++i) {
    SoundBufferPort& buffer = *m_arrPtrBuffers[i];
    uint32_t nStatus = 0;
    if (!buffer.GetStatus(nStatus) || (nStatus & SOUND_STATUS_PLAYING)) continue;
    if (nStatus & SOUND_STATUS_LOST) {
      buffer.Restore();
      // Restoring brings back the memory but not the samples, so the flag must fall for the refill
      // below.
      m_arrFilled[i] = false;
    }
    if (!m_arrFilled[i]) m_arrFilled[i] = FillBuffer(&buffer);
    if (m_arrFilled[i]) return &buffer;
  }
  return nullptr;
}

// A device plays its very first sound late and may click: run one buffer silently first.
void SoundBase::Prime(SoundBufferPort& buffer) {
  buffer.SetLevel(SOUND_LEVEL_SILENT);
  m_Device.Get()->Wait(PRIMING_MS);
  buffer.Play(false);
  buffer.Stop();
  // Without this the real play would start where the silent one stopped.
  buffer.Rewind();
}

bool SoundBase::Play(float fFactor, bool bLoop) {
  if (!m_Device.Get()) return false;
  SoundBufferPort* pBuffer = FindFreeBuffer();
  if (!pBuffer) {
    // With the pool full and no buffer usable, the new sound is dropped rather than cutting off
    // one that is playing.
    if (m_arrPtrBuffers.size() >= MAX_BUFFERS) return false;
    pBuffer = AddBuffer(false);
    if (!pBuffer || !m_arrFilled.back()) return false;
  }
  if (m_Device.TakeFirstPlay()) Prime(*pBuffer);
  // Must follow Prime, which leaves the buffer silent.
  pBuffer->SetLevel(SoundLevel(m_fMinVolume, m_fMaxVolume, fFactor));
  SOUND_PLAY_RESULT nResult = pBuffer->Play(bLoop);
  // The buffer can be lost between the status check and the play. It is refilled and retried once;
  // a second loss returns false.
  if (nResult == SOUND_PLAY_LOST && FillBuffer(pBuffer)) nResult = pBuffer->Play(bLoop);
  return nResult == SOUND_PLAY_OK;
}

void SoundBase::Stop() {
  if (!m_Device.Get()) return;
  for (auto& pBuffer : m_arrPtrBuffers) {
    uint32_t nStatus = 0;
    if (pBuffer->GetStatus(nStatus) && (nStatus & SOUND_STATUS_PLAYING)) {
      pBuffer->Stop();
      // Stopping keeps the position, so without rewinding the next play of this buffer would begin
      // in mid-sound.
      pBuffer->Rewind();
    }
  }
}

bool SoundBase::IsPlaying() {
  if (!m_Device.Get()) return false;
  for (auto& pBuffer : m_arrPtrBuffers) {
    uint32_t nStatus = 0;
    if (pBuffer->GetStatus(nStatus) && (nStatus & SOUND_STATUS_PLAYING)) return true;
  }
  return false;
}
