/*
 * Simulates the sound system by flipping flags and logging calls; no sound is made and no time
 * passes. Devices and buffers all refer to one FakeSoundState, where tests set the failures they
 * want and read what happened. Buffers enter themselves in its list when built and leave it when
 * destroyed, so the state must outlive them.
 */
#include "engine/sound/fake_sound_port.h"

#include <algorithm>

FakeSoundBuffer::FakeSoundBuffer(FakeSoundState& state, uint32_t nFlags, bool bDuplicate)
    : m_State(state), m_nFlags(nFlags), m_bDuplicate(bDuplicate) {
  m_State.arrBuffers.push_back(this);
}

FakeSoundBuffer::~FakeSoundBuffer() {
  std::erase(m_State.arrBuffers, this);
  // A forgotten buffer is not counted, so tests can tell the two ways of letting go apart.
  if (!m_bForgotten) ++m_State.nReleasedBuffers;
}

bool FakeSoundBuffer::GetStatus(uint32_t& nStatus) {
  if (m_bStatusFails) return false;
  // Looping is reported only together with playing, even if m_bLooping is still set from an
  // earlier play.
  nStatus = (m_bPlaying ? SOUND_STATUS_PLAYING : 0) | (m_bLost ? SOUND_STATUS_LOST : 0) |
            (m_bPlaying && m_bLooping ? SOUND_STATUS_LOOPING : 0);
  return true;
}

bool FakeSoundBuffer::Restore() {
  m_bLost = false;
  m_nFilledBytes = 0;  // a restored buffer has lost its samples
  return true;
}

bool FakeSoundBuffer::Fill(const uint8_t*, uint32_t nSize) {
  // A lost buffer takes no samples until Restore has been called.
  if (m_State.bFillFails || m_bLost) return false;
  m_nFilledBytes = nSize;
  return true;
}

SOUND_PLAY_RESULT FakeSoundBuffer::Play(bool bLoop) {
  // Each refused play uses up one count and is not logged. With 1, the first play answers lost and
  // a retry succeeds.
  if (m_State.nPlaysLost > 0) {
    --m_State.nPlaysLost;
    return SOUND_PLAY_LOST;
  }
  // Logs the level in force at this moment, so a level set too late shows.
  m_State.arrLog.push_back("play " + std::to_string(m_nLevel));
  m_bPlaying = true;
  m_bLooping = bLoop;
  return SOUND_PLAY_OK;
}

bool FakeSoundBuffer::SetLevel(int32_t nLevel) {
  m_nLevel = nLevel;
  return true;
}

void FakeSoundState::FinishAll() {
  // Looping sounds have no end of their own and go on until Stop.
  for (FakeSoundBuffer* pBuffer : arrBuffers)
    if (!pBuffer->m_bLooping) pBuffer->m_bPlaying = false;
}

int FakeSoundState::CountPlaying() const {
  return int(std::count_if(arrBuffers.begin(), arrBuffers.end(),
                           [](const FakeSoundBuffer* p) { return p->m_bPlaying; }));
}

FakeSoundDevice::FakeSoundDevice(FakeSoundState& state) : m_State(state) { ++m_State.nOpenDevices; }

FakeSoundDevice::~FakeSoundDevice() { --m_State.nOpenDevices; }

bool FakeSoundDevice::SetCooperativeLevel(uintptr_t, SOUND_COOPERATION nLevel) {
  // Logged before the refusal is decided, so the log also shows the levels that were tried in
  // vain.
  m_State.arrLog.push_back("coop " + std::to_string(nLevel));
  const auto& arrRefused = m_State.arrRefusedLevels;
  return std::find(arrRefused.begin(), arrRefused.end(), nLevel) == arrRefused.end();
}

void FakeSoundDevice::SetPrimaryFormat(const WaveFormat& format) {
  m_State.arrLog.push_back("format " + std::to_string(format.nSamplesPerSec));
}

std::unique_ptr<SoundBufferPort> FakeSoundDevice::CreateBuffer(const WaveFormat&, uint32_t,
                                                               uint32_t nFlags) {
  const auto& arrRefused = m_State.arrRefusedFlags;
  // Compares the whole flag set; a refused set does not affect others that share some of its
  // flags.
  if (std::find(arrRefused.begin(), arrRefused.end(), nFlags) != arrRefused.end()) return nullptr;
  return std::make_unique<FakeSoundBuffer>(m_State, nFlags, false);
}

// A duplicate shares the original's samples, so it starts filled.
std::unique_ptr<SoundBufferPort> FakeSoundDevice::DuplicateBuffer(SoundBufferPort& original) {
  if (m_State.bDuplicateFails) return nullptr;
  // Valid only for buffers made by this fake.
  auto& source = static_cast<FakeSoundBuffer&>(original);
  auto pBuffer = std::make_unique<FakeSoundBuffer>(m_State, source.m_nFlags, true);
  pBuffer->m_nFilledBytes = source.m_nFilledBytes;
  return pBuffer;
}

void FakeSoundDevice::Wait(uint32_t nMilliseconds) {
  // Only noted, so tests do not really wait.
  m_State.arrLog.push_back("wait " + std::to_string(nMilliseconds));
}

std::unique_ptr<SoundDevicePort> FakeSoundSystem::OpenDefaultDevice() {
  if (m_State.bOpenFails) return nullptr;
  m_State.arrLog.push_back("open");
  return std::make_unique<FakeSoundDevice>(m_State);
}
