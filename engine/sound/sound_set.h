// A client's sounds: the library that holds them, where its builder finds the template and
// the waves, and per sound its wave file and how it is prepared. The board-games engine's
// set is ENGINE_SOUND_SET; a client with other sounds hands its own to SoundPlayer.
#pragma once

#include <cstdint>
#include <span>

#include "engine/sound/wave_image.h"

// Resource ids 1 to 18 of "sounds.dat"; a sound's index is its id - 1.
enum SOUND_ID : int32_t {
  BALL_HIT_BALL_1 = 1,
  BALL_HIT_BALL_2,
  BALL_CUSHION,
  DROP_INTO_POCKET_1,
  DROP_INTO_POCKET_2,
  HIT_CUE_BALL_1,
  HIT_CUE_BALL_2,
  PLACE_BALL_ON_TABLE,
  BALL_GROUP_1,
  BALL_GROUP_2,
  BALL_GROUP_3,
  BALL_GROUP_4,
  SHUFFLE_RACK,
  CLOCK_TICKS,
  SHOT_TIMEOUT,
  CHAT_MESSAGE,
  FOUL_NOTIFY,
  CUE_CHALKING,
  NUM_SOUND_IDS = CUE_CHALKING,
};

// Adds one to a sound id, stopping at the last id.
void IncrementSoundId(int32_t& nId, int32_t nLastId = NUM_SOUND_IDS);

struct SoundEntry {
  const char* szWaveFile;  // below the builder folder
  int32_t nBuffers;
  float fMinVolume;
  float fMaxVolume;
};

struct SoundSet {
  const char* szLibrary;        // in the working folder
  const char* szBuilderFolder;  // holds the waves and the empty template library
  const char* szTemplate;       // the template's name in the builder folder
  WAVE_LAYOUT nLayout;
  std::span<const SoundEntry> arrSounds;  // resource id = index + 1
};

extern const SoundSet ENGINE_SOUND_SET;

// The game sound events 0 to 12: one sound, or a pair of which the factor picks one.
// Event 7 is the fly-in's, which the board-games session names itself.
enum SOUND_EVENT : int32_t {
  SOUND_EVENT_CLOCK_TICKS = 8,
  SOUND_EVENT_SHOT_TIMEOUT = 9,
  SOUND_EVENT_CHAT_MESSAGE = 10,
  SOUND_EVENT_FOUL_NOTIFY = 11,
  NUM_SOUND_EVENTS = 13,
};

struct SoundEventSounds {
  int32_t nFirst;
  int32_t nSecond;   // -1: a single sound
  float fThreshold;  // a factor below it plays the first of a pair
};

// The event's sound indices; false for an event of 13 or more (or below 0).
bool GetEventSounds(int32_t nEvent, SoundEventSounds& sounds);
// The index PlayEvent plays for the event and factor; -1 for no such event.
int32_t PickEventSound(int32_t nEvent, float fFactor);
