#pragma once
// The action client's sound list, by index: the games ask the host for these.
#include <cstdint>

enum ActionSound : int32_t {
  SOUND_SHOT_TIMEOUT = 0,  // the end of a game
  SOUND_WHISH = 1,         // a drop (Blocks, Columns) or a swap (Gems)
  SOUND_BLOOP = 2,         // cells removed or coins collected
  SOUND_ZING = 4,          // a level-up
  SOUND_CASH = 6,          // a pot swallows its column
  SOUND_HEART = 7,         // the heartbeat, looping
};
