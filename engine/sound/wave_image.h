// The wave files the sound library holds: a RIFF "WAVE" image with a PCM "fmt " chunk and
// a "data" chunk, read from bytes that may be damaged or cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The WAVEFORMATEX fields a sound keeps (its extra size is always 0).
struct WaveFormat {
  uint16_t nFormatTag = 0;
  uint16_t nChannels = 0;
  uint32_t nSamplesPerSec = 0;
  uint32_t nAvgBytesPerSec = 0;
  uint16_t nBlockAlign = 0;
  uint16_t nBitsPerSample = 0;

  bool operator==(const WaveFormat&) const = default;
};

constexpr uint16_t WAVE_FORMAT_TAG_PCM = 1;
constexpr uint32_t WAVE_CANONICAL_HEADER = 44;

// Which headers a client takes: the board-games engine only the canonical 44-byte one,
// the action client also a longer "fmt " chunk with "data" right after it.
enum WAVE_LAYOUT { WAVE_LAYOUT_CANONICAL, WAVE_LAYOUT_SIZED_FORMAT };

// Where the samples lie inside the image: nDataOffset + nDataSize <= the image's size.
struct WaveImage {
  WaveFormat format;
  size_t nDataOffset = 0;
  uint32_t nDataSize = 0;
};

// False for a null or empty image, a required field that does not match, or a data chunk
// that is empty or runs past the end of the image. Nothing is read outside pImage[0, nSize).
bool ParseWaveImage(const uint8_t* pImage, size_t nSize, WAVE_LAYOUT nLayout, WaveImage& wave);

// The canonical image of a format and its samples (test data, tools).
std::vector<uint8_t> MakeWaveImage(const WaveFormat& format, const std::vector<uint8_t>& arrData);
