// A sound system in memory for tests: buffers play until a test ends them (FinishAll) or
// stops them, and every failure the system can report is a switch a test turns on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/sound_port.h"

struct FakeSoundState;

class FakeSoundBuffer final : public SoundBufferPort {
 public:
  FakeSoundBuffer(FakeSoundState& state, uint32_t nFlags, bool bDuplicate);
  ~FakeSoundBuffer() override;
  bool GetStatus(uint32_t& nStatus) override;
  bool Restore() override;
  bool Fill(const uint8_t* pData, uint32_t nSize) override;
  SOUND_PLAY_RESULT Play(bool bLoop) override;
  void Stop() override { m_bPlaying = false; }
  void Rewind() override { ++m_nRewinds; }
  bool SetLevel(int32_t nLevel) override;
  void Forget() override { m_bForgotten = true; }

  FakeSoundState& m_State;
  uint32_t m_nFlags;
  bool m_bDuplicate;
  bool m_bPlaying = false;
  bool m_bLooping = false;
  bool m_bLost = false;
  bool m_bForgotten = false;
  bool m_bStatusFails = false;
  uint32_t m_nFilledBytes = 0;
  int32_t m_nLevel = 0;
  int m_nRewinds = 0;
};

// What the system did and what it refuses, shared by the device and its buffers.
struct FakeSoundState {
  // Switches.
  bool bOpenFails = false;
  std::vector<SOUND_COOPERATION> arrRefusedLevels;
  std::vector<uint32_t> arrRefusedFlags;  // buffer flag sets CreateBuffer refuses
  bool bDuplicateFails = false;
  bool bFillFails = false;
  int nPlaysLost = 0;  // the next n plays answer "lost"
  // Record.
  std::vector<FakeSoundBuffer*> arrBuffers;  // alive, in creation order
  std::vector<std::string> arrLog;  // "open", "coop 1", "format 44100", "wait 100", "play 0 -1500"
  int nReleasedBuffers = 0;
  int nOpenDevices = 0;

  void FinishAll();  // every playing sound reaches its end
  int CountPlaying() const;
};

class FakeSoundDevice final : public SoundDevicePort {
 public:
  explicit FakeSoundDevice(FakeSoundState& state);
  ~FakeSoundDevice() override;
  bool SetCooperativeLevel(uintptr_t hWindow, SOUND_COOPERATION nLevel) override;
  void SetPrimaryFormat(const WaveFormat& format) override;
  std::unique_ptr<SoundBufferPort> CreateBuffer(const WaveFormat& format, uint32_t nSize,
                                                uint32_t nFlags) override;
  std::unique_ptr<SoundBufferPort> DuplicateBuffer(SoundBufferPort& original) override;
  void Wait(uint32_t nMilliseconds) override;

  FakeSoundState& m_State;
};

class FakeSoundSystem final : public SoundSystemPort {
 public:
  std::unique_ptr<SoundDevicePort> OpenDefaultDevice() override;
  FakeSoundState m_State;
};
