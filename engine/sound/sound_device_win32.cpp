/*
 * Carries the sound ports over to DirectSound 8 by wrapping COM pointers in objects that own one
 * reference each. The system object opens a device wrapper, which in turn makes buffer wrappers,
 * either new or duplicated from an existing one. Results reach the callers as false, null or a
 * play result, so they do not handle an HRESULT. A buffer wrapper that outlives its device must be
 * told to Forget before it is destroyed.
 */
#include "engine/sound/sound_device_win32.h"

#include <windows.h>

#include <mmsystem.h>

#include <dsound.h>

#include <algorithm>
#include <cstring>

#include "engine/sound/sound_device.h"

namespace {

// cbSize stays 0 from the initializer, since a PCM format has no extra bytes behind it.
WAVEFORMATEX ToWaveFormatEx(const WaveFormat& format) {
  WAVEFORMATEX wfx = {};
  wfx.wFormatTag = format.nFormatTag;
  wfx.nChannels = format.nChannels;
  wfx.nSamplesPerSec = format.nSamplesPerSec;
  wfx.nAvgBytesPerSec = format.nAvgBytesPerSec;
  wfx.nBlockAlign = format.nBlockAlign;
  wfx.wBitsPerSample = format.nBitsPerSample;
  return wfx;
}

class DirectSoundBuffer final : public SoundBufferPort {
 public:
  explicit DirectSoundBuffer(IDirectSoundBuffer* pBuffer) : m_pBuffer(pBuffer) {}
  ~DirectSoundBuffer() override {
    // The pointer is null after Forget: the released device has taken the buffer with it, and a
    // Release here would touch freed memory.
    if (m_pBuffer) m_pBuffer->Release();
  }
  IDirectSoundBuffer* Get() const { return m_pBuffer; }

  bool GetStatus(uint32_t& nStatus) override {
    DWORD dwStatus = 0;
    // On failure nStatus keeps the caller's value, so it may be read only after true.
    if (FAILED(m_pBuffer->GetStatus(&dwStatus))) return false;
    nStatus = dwStatus;
    return true;
  }
  bool Restore() override { return SUCCEEDED(m_pBuffer->Restore()); }
  bool Fill(const uint8_t* pData, uint32_t nSize) override;
  SOUND_PLAY_RESULT Play(bool bLoop) override {
    const HRESULT hr = m_pBuffer->Play(0, 0, bLoop ? DSBPLAY_LOOPING : 0);
    // A lost buffer is told apart from other failures because it can be restored, filled and
    // played again.
    return SUCCEEDED(hr)            ? SOUND_PLAY_OK
           : hr == DSERR_BUFFERLOST ? SOUND_PLAY_LOST
                                    : SOUND_PLAY_FAILED;
  }
  void Stop() override { m_pBuffer->Stop(); }
  // Stopping a DirectSound buffer keeps its play position, so starting over from the first sample
  // needs this call as well.
  void Rewind() override { m_pBuffer->SetCurrentPosition(0); }
  // DirectSound also counts volume in hundredths of a decibel, from -10000 to 0, so the level
  // passes through unchanged.
  bool SetLevel(int32_t nLevel) override { return SUCCEEDED(m_pBuffer->SetVolume(nLevel)); }
  // Gives the pointer up without releasing it. The other methods use it unchecked, so only
  // destruction may follow.
  void Forget() override { m_pBuffer = nullptr; }

 private:
  IDirectSoundBuffer* m_pBuffer;
};

bool DirectSoundBuffer::Fill(const uint8_t* pData, uint32_t nSize) {
  void* pPart1 = nullptr;
  void* pPart2 = nullptr;
  DWORD nPart1 = 0, nPart2 = 0;
  // A lock from offset 0 does not wrap while nSize is within the buffer: 64 bytes of a 64-byte
  // buffer all come as part 1, and part 2 stays empty.
  if (FAILED(m_pBuffer->Lock(0, nSize, &pPart1, &nPart1, &pPart2, &nPart2, 0))) return false;
  std::memcpy(pPart1, pData, std::min<DWORD>(nSize, nPart1));
  m_pBuffer->Unlock(pPart1, nPart1, pPart2, nPart2);
  return true;
}

class DirectSoundDevice final : public SoundDevicePort {
 public:
  explicit DirectSoundDevice(IDirectSound8* pDevice) : m_pDevice(pDevice) {}
  ~DirectSoundDevice() override { m_pDevice->Release(); }

  bool SetCooperativeLevel(uintptr_t hWindow, SOUND_COOPERATION nLevel) override {
    const DWORD dwLevel = nLevel == SOUND_COOP_NORMAL ? DSSCL_NORMAL : DSSCL_PRIORITY;
    return SUCCEEDED(m_pDevice->SetCooperativeLevel(reinterpret_cast<HWND>(hWindow), dwLevel));
  }
  void SetPrimaryFormat(const WaveFormat& format) override;
  std::unique_ptr<SoundBufferPort> CreateBuffer(const WaveFormat& format, uint32_t nSize,
                                                uint32_t nFlags) override;
  // A duplicate shares the original's sample memory, so it needs no Fill after being made. The
  // cast is unchecked: the original must be a DirectSoundBuffer.
  std::unique_ptr<SoundBufferPort> DuplicateBuffer(SoundBufferPort& original) override {
    IDirectSoundBuffer* pDuplicate = nullptr;
    auto& source = static_cast<DirectSoundBuffer&>(original);
    if (FAILED(m_pDevice->DuplicateSoundBuffer(source.Get(), &pDuplicate))) return nullptr;
    return std::make_unique<DirectSoundBuffer>(pDuplicate);
  }
  void Wait(uint32_t nMilliseconds) override { Sleep(nMilliseconds); }

 private:
  IDirectSound8* m_pDevice;
};

// Descriptor sizes differ between 32 and 64 bits: always sizeof.
void DirectSoundDevice::SetPrimaryFormat(const WaveFormat& format) {
  // DirectSound wants no size and no format in a primary buffer's descriptor, so those fields must
  // stay zero; the format is set afterwards.
  DSBUFFERDESC desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DSBCAPS_PRIMARYBUFFER;
  IDirectSoundBuffer* pPrimary = nullptr;
  if (FAILED(m_pDevice->CreateSoundBuffer(&desc, &pPrimary, nullptr))) return;
  WAVEFORMATEX wfx = ToWaveFormatEx(format);
  pPrimary->SetFormat(&wfx);  // the mixer converts when the format is refused
  pPrimary->Release();
}

std::unique_ptr<SoundBufferPort> DirectSoundDevice::CreateBuffer(const WaveFormat& format,
                                                                 uint32_t nSize, uint32_t nFlags) {
  WAVEFORMATEX wfx = ToWaveFormatEx(format);
  DSBUFFERDESC desc = {};  // a zero 3D algorithm GUID: the default
  desc.dwSize = sizeof(desc);
  desc.dwFlags = nFlags;
  desc.dwBufferBytes = nSize;
  desc.lpwfxFormat = &wfx;
  IDirectSoundBuffer* pBuffer = nullptr;
  // A refused flag combination comes back as null, which lets the caller try another.
  if (FAILED(m_pDevice->CreateSoundBuffer(&desc, &pBuffer, nullptr))) return nullptr;
  return std::make_unique<DirectSoundBuffer>(pBuffer);
}

}  // namespace

DirectSoundSystem* DirectSoundSystem::Instance() {
  static DirectSoundSystem s_Instance;
  return &s_Instance;
}

std::unique_ptr<SoundDevicePort> DirectSoundSystem::OpenDefaultDevice() {
  IDirectSound8* pDevice = nullptr;
  // The null GUID selects the default playback device, and the wrapper takes over the reference
  // obtained here.
  if (FAILED(DirectSoundCreate8(nullptr, &pDevice, nullptr)) || !pDevice) return nullptr;
  return std::make_unique<DirectSoundDevice>(pDevice);
}

void UseDirectSound() { SoundDevice::Instance()->UseSystem(DirectSoundSystem::Instance()); }
