/*
 * Loads the sounds of one set and plays them by index or by game event. Load fills m_arrSounds
 * from the library, Start then binds the device and prepares each sound, and Shutdown undoes both.
 * An empty m_arrSounds is the silent state that the playing and stopping paths test through
 * IsAvailable. Events become indices through the tables behind PickEventSound and GetEventSounds
 * and then take the same Play, Stop and IsPlaying as direct requests.
 */
#include "engine/sound/sound_player.h"

#include "engine/settings/game_property.h"
#include "engine/timing/high_res_clock.h"
#include "engine/trace/trace_log.h"

namespace {

const SoundSet* g_pProcessSet = &ENGINE_SOUND_SET;
bool g_bPlayerBuilt = false;

}  // namespace

SoundPlayer* SoundPlayer::Instance() {
  // The first call fixes the set: the player binds a reference to it here, so a set chosen later
  // could not reach it.
  static SoundPlayer s_Instance(*g_pProcessSet, *SoundDevice::Instance(), *GameProperty::Instance(),
                                *SystemClock());
  g_bPlayerBuilt = true;
  return &s_Instance;
}

bool SoundPlayer::UseSoundSet(const SoundSet& set) {
  if (g_bPlayerBuilt) return false;
  // Only the address is kept, so the set must live as long as the player.
  g_pProcessSet = &set;
  return true;
}

SoundPlayer::SoundPlayer(const SoundSet& set, SoundDevice& device, const GameProperty& properties,
                         HighResClock& clock)
    : m_Set(set), m_Device(device), m_Properties(properties), m_Clock(clock) {}

void SoundPlayer::Silence(const char* szWhy) {
  m_arrSounds.clear();
  LUDO_TRACE("sound off: %s", szWhy);
}

void SoundPlayer::Load(SoundLibraryStore& store) {
  m_arrSounds.clear();
  // The device comes first, so a machine without one does not build a library.
  if (!m_Device.CreateDevice()) return Silence("no sound device");
  SoundLibraryStore::Module hLibrary = store.Open(m_Set.szLibrary);
  // A library that cannot be opened is built once and opened again; a second failure ends in
  // silence.
  if (!hLibrary && BuildSoundLibrary(store, m_Set)) hLibrary = store.Open(m_Set.szLibrary);
  if (!hLibrary) return Silence("no sound library");
  const bool bAll = ReadSounds(store, hLibrary);
  store.Close(hLibrary);
  if (!bAll) LUDO_TRACE("sound library %s lacks sounds", m_Set.szLibrary);
}

// Each sound keeps its own copy of the samples; a missing or unusable resource leaves its
// sound empty, which Start then refuses. False when any sound stayed empty.
bool SoundPlayer::ReadSounds(SoundLibraryStore& store, SoundLibraryStore::Module hLibrary) {
  bool bAll = true;
  for (size_t i = 0; i < m_Set.arrSounds.size(); ++i) {
    m_arrSounds.push_back(std::make_unique<SoundBase>(m_Device));
    std::span<const uint8_t> image = store.Resource(hLibrary, uint16_t(i + 1));
    // CreateSound stands left of && so that it still runs for the sounds after a failed one.
    bAll = m_arrSounds.back()->CreateSound(image.data(), image.size(), m_Set.nLayout) && bAll;
  }
  return bAll;
}

void SoundPlayer::Start(uintptr_t hWindow) {
  if (m_arrSounds.empty()) return;
  if (!m_Device.Create(hWindow)) return Silence("the sound device refuses the window");
  for (size_t i = 0; i < m_arrSounds.size(); ++i) {
    // ReadSounds adds one sound per entry, so a list that is not empty matches the set index for
    // index.
    const SoundEntry& entry = m_Set.arrSounds[i];
    if (!m_arrSounds[i]->Prepare(entry.nBuffers, entry.fMinVolume, entry.fMaxVolume)) {
      LUDO_TRACE("sound %s cannot be prepared", entry.szWaveFile);
      return Silence("a sound cannot be prepared");
    }
  }
  LUDO_TRACE("sound on: %zu sounds", m_arrSounds.size());
}

void SoundPlayer::Shutdown() {
  // The sounds were made with a reference to the device, so they must go before it does.
  m_arrSounds.clear();
  m_arrDelayedSounds.clear();
  m_Device.ReleaseDevice();
}

bool SoundPlayer::IsAvailable() const { return m_Device.Get() && !m_arrSounds.empty(); }

const SoundBase* SoundPlayer::GetSound(size_t nIndex) const {
  return nIndex < m_arrSounds.size() ? m_arrSounds[nIndex].get() : nullptr;
}

void SoundPlayer::Play(size_t nIndex, float fFactor, uint32_t nDelayMs, bool bLoop) {
  if (nDelayMs != 0) {
    // Index and availability are not checked here but when the sound comes due, through the Play
    // call without a delay.
    m_arrDelayedSounds.push_back({nIndex, fFactor, m_Clock.Milliseconds() + nDelayMs});
    return;
  }
  if (IsAvailable() && nIndex < m_arrSounds.size()) m_arrSounds[nIndex]->Play(fFactor, bLoop);
}

void SoundPlayer::Stop(size_t nIndex) {
  if (IsAvailable() && nIndex < m_arrSounds.size()) m_arrSounds[nIndex]->Stop();
}

bool SoundPlayer::IsPlaying(size_t nIndex) {
  return IsAvailable() && nIndex < m_arrSounds.size() && m_arrSounds[nIndex]->IsPlaying();
}

// Due times are compared as a signed difference, so the millisecond clock may wrap.
void SoundPlayer::UpdateDelayedSounds() {
  if (m_arrDelayedSounds.empty()) return;
  const uint32_t nNow = m_Clock.Milliseconds();
  std::vector<DelayedSound> arrWaiting;
  for (const DelayedSound& sound : m_arrDelayedSounds) {
    // With a due time of 50 just past the wrap and the clock at 0xFFFFFFF0, the difference is -66
    // and the sound waits. Delays must stay below 2^31 ms for the sign to hold.
    if (int32_t(nNow - sound.nDueMs) >= 0)
      Play(sound.nIndex, sound.fFactor);
    else
      arrWaiting.push_back(sound);
  }
  // Play without a delay adds nothing to the queue, so the loop's iterators stay valid and the
  // swap loses no entry.
  m_arrDelayedSounds.swap(arrWaiting);
}

void SoundPlayer::PlayEvent(int32_t nEvent, float fFactor) {
  if (m_Properties.GetValue(PROP_SOUNDS) == 0) return;
  const int32_t nIndex = PickEventSound(nEvent, fFactor);
  if (nIndex >= 0) Play(size_t(nIndex), fFactor);
}

void SoundPlayer::StopEvent(int32_t nEvent) {
  SoundEventSounds sounds;
  if (!GetEventSounds(nEvent, sounds)) return;
  // Which sound of a pair was picked is not recorded, so both are stopped.
  Stop(size_t(sounds.nFirst));
  if (sounds.nSecond >= 0) Stop(size_t(sounds.nSecond));
}

bool SoundPlayer::IsEventPlaying(int32_t nEvent) {
  SoundEventSounds sounds;
  if (!GetEventSounds(nEvent, sounds)) return false;
  return IsPlaying(size_t(sounds.nFirst)) ||
         (sounds.nSecond >= 0 && IsPlaying(size_t(sounds.nSecond)));
}
