#include <cstdlib>
#include <cstring>

#include "engine/sound/wave_image.h"

// A wave comes from a library file that may be damaged: parsing stays inside the image,
// and what it takes writes back to a canonical image that parses to the same sound.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  for (WAVE_LAYOUT nLayout : {WAVE_LAYOUT_CANONICAL, WAVE_LAYOUT_SIZED_FORMAT}) {
    WaveImage wave;
    if (!ParseWaveImage(pData, nSize, nLayout, wave)) continue;
    if (wave.nDataSize == 0 || wave.nDataOffset + wave.nDataSize > nSize) std::abort();
    const std::vector<uint8_t> arrData(pData + wave.nDataOffset,
                                       pData + wave.nDataOffset + wave.nDataSize);
    const std::vector<uint8_t> arrImage = MakeWaveImage(wave.format, arrData);
    WaveImage again;
    if (!ParseWaveImage(arrImage.data(), arrImage.size(), WAVE_LAYOUT_CANONICAL, again) ||
        !(again.format == wave.format) || again.nDataSize != wave.nDataSize ||
        std::memcmp(arrImage.data() + again.nDataOffset, arrData.data(), arrData.size()) != 0)
      std::abort();
  }
  return 0;
}
