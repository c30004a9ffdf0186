/*
 * Holds the engine's sound table and the table that turns game events into sounds. PickEventSound
 * reads an event through GetEventSounds and lets the factor choose, while callers that need both
 * sounds of a pair use GetEventSounds directly.
 */
#include "engine/sound/sound_set.h"

namespace {

// The row order is the resource order: row 0 is id 1, so moving a row changes which sound an index
// means.
const SoundEntry ENGINE_SOUNDS[NUM_SOUND_IDS] = {
    {"BALL_HIT_BALL_1.wav", 7, 0.001f, 1.0f},  {"BALL_HIT_BALL_2.wav", 7, 0.2f, 1.0f},
    {"BALL_CUSHION.wav", 8, 0.001f, 0.8f},     {"DROP_INTO_POCKET_1.wav", 4, 0.7f, 1.0f},
    {"DROP_INTO_POCKET_2.wav", 4, 0.7f, 1.0f}, {"HIT_CUE_BALL_1.wav", 1, 0.2f, 0.5f},
    {"HIT_CUE_BALL_2.wav", 1, 0.1f, 1.0f},     {"PLACE_BALL_ON_TABLE.wav", 2, 0.5f, 0.6f},
    {"BALL_GROUP_1.wav", 2, 0.2f, 1.0f},       {"BALL_GROUP_2.wav", 2, 0.1f, 1.0f},
    {"BALL_GROUP_3.wav", 2, 0.1f, 1.0f},       {"BALL_GROUP_4.wav", 2, 0.1f, 1.0f},
    {"SHUFFLE_RACK.wav", 1, 0.7f, 0.8f},       {"CLOCK_TICKS.wav", 1, 0.2f, 0.8f},
    {"SHOT_TIMEOUT.wav", 1, 0.7f, 1.0f},       {"CHAT_MESSAGE.wav", 1, 0.7f, 1.0f},
    {"FOUL_NOTIFY.wav", 1, 0.7f, 1.0f},        {"CUE_CHALKING.wav", 1, 0.5f, 0.8f},
};

// Row n belongs to event n and holds indices into ENGINE_SOUNDS, not ids.
constexpr SoundEventSounds EVENT_SOUNDS[NUM_SOUND_EVENTS] = {
    {0, 1, 0.2f},   {8, 9, 0.5f},   {10, 11, 0.5f}, {2, -1, 0.0f},  {3, 4, 0.5f},
    {5, 6, 0.1f},   {7, -1, 0.0f},  {12, -1, 0.0f}, {13, -1, 0.0f}, {14, -1, 0.0f},
    {15, -1, 0.0f}, {16, -1, 0.0f}, {17, -1, 0.0f},
};

}  // namespace

const SoundSet ENGINE_SOUND_SET{"sounds.dat", "BuilderData/Sounds/", "sounds.dat",
                                WAVE_LAYOUT_CANONICAL, ENGINE_SOUNDS};

void IncrementSoundId(int32_t& nId, int32_t nLastId) {
  if (nId < nLastId) ++nId;
}

bool GetEventSounds(int32_t nEvent, SoundEventSounds& sounds) {
  if (nEvent < 0 || nEvent >= NUM_SOUND_EVENTS) return false;
  sounds = EVENT_SOUNDS[nEvent];
  return true;
}

int32_t PickEventSound(int32_t nEvent, float fFactor) {
  SoundEventSounds sounds;
  if (!GetEventSounds(nEvent, sounds)) return -1;
  // A single sound ignores the factor. For event 5, 0.09 gives sound 5 and 0.1 gives 6.
  return sounds.nSecond < 0 || fFactor < sounds.fThreshold ? sounds.nFirst : sounds.nSecond;
}
