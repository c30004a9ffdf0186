/*
 * Brings the device up in two steps, CreateDevice to open it and Create to bind it to the window,
 * and keeps the flag that singles out the first play.
 */
#include "engine/sound/sound_device.h"

namespace {

// What the mixer writes: 16-bit stereo at 44100 samples per second.
constexpr WaveFormat PRIMARY_FORMAT{WAVE_FORMAT_TAG_PCM, 2, 44100, 176400, 4, 16};

}  // namespace

SoundDevice* SoundDevice::Instance() {
  static SoundDevice s_Instance;
  return &s_Instance;
}

bool SoundDevice::CreateDevice() {
  if (m_pDevice) return true;
  if (m_pSystem) m_pDevice = m_pSystem->OpenDefaultDevice();
  // Having no system set ends here too, and a later success does not clear the mark.
  if (!m_pDevice) m_bNotAvailable = true;
  return m_pDevice != nullptr;
}

bool SoundDevice::Create(uintptr_t hWindow) {
  if (!m_pDevice) return false;
  if (!m_pDevice->SetCooperativeLevel(hWindow, SOUND_COOP_NORMAL) &&
      !m_pDevice->SetCooperativeLevel(hWindow, SOUND_COOP_PRIORITY)) {
    m_pDevice.reset();
    m_bNotAvailable = true;
    return false;
  }
  m_pDevice->SetPrimaryFormat(PRIMARY_FORMAT);
  return true;
}

bool SoundDevice::TakeFirstPlay() {
  const bool bFirst = m_bFirstPlay;
  // Asking uses the turn up, even if the caller's play then fails.
  m_bFirstPlay = false;
  return bFirst;
}
