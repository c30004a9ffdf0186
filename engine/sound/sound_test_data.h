// Waves for the sound tests: one per sound of the engine's set, each of its own length, so
// that a resource put under the wrong id shows.
#pragma once

#include <vector>

#include "engine/sound/sound_set.h"
#include "engine/sound/wave_image.h"

inline std::vector<std::vector<uint8_t>> MakeTestWaves(size_t nCount = NUM_SOUND_IDS) {
  std::vector<std::vector<uint8_t>> arrWaves;
  for (size_t i = 0; i < nCount; ++i)
    arrWaves.push_back(MakeWaveImage({WAVE_FORMAT_TAG_PCM, 1, 22050, 44100, 2, 16},
                                     std::vector<uint8_t>(100 + 2 * i, uint8_t(i))));
  return arrWaves;
}
