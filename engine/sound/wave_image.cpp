#include "engine/sound/wave_image.h"

#include <cstring>

namespace {

uint16_t Read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Read32(const uint8_t* p) { return uint32_t(Read16(p)) | uint32_t(Read16(p + 2)) << 16; }

void Write16(std::vector<uint8_t>& arr, uint16_t n) {
  arr.push_back(uint8_t(n));
  arr.push_back(uint8_t(n >> 8));
}
void Write32(std::vector<uint8_t>& arr, uint32_t n) {
  Write16(arr, uint16_t(n));
  Write16(arr, uint16_t(n >> 16));
}

bool HasTag(const uint8_t* p, const char* szTag) { return std::memcmp(p, szTag, 4) == 0; }

// The "fmt " chunk's size: exactly 16 in the canonical layout, at least 16 otherwise.
bool FormatSizeFits(uint32_t nFormatSize, WAVE_LAYOUT nLayout) {
  return nLayout == WAVE_LAYOUT_CANONICAL ? nFormatSize == 16 : nFormatSize >= 16;
}

}  // namespace

// Layout, little-endian: +0 "RIFF", +4 RIFF size (any), +8 "WAVE", +12 "fmt ", +16 format
// chunk size f, +20 format tag, +22 channels, +24 samples per second, +28 average bytes
// per second, +32 block align, +34 bits per sample, +20+f "data", +24+f data size n, then
// n sample bytes. Offsets are summed in 64 bits: f and n are whatever the file says.
bool ParseWaveImage(const uint8_t* pImage, size_t nSize, WAVE_LAYOUT nLayout, WaveImage& wave) {
  if (!pImage || nSize < WAVE_CANONICAL_HEADER) return false;
  if (!HasTag(pImage, "RIFF") || !HasTag(pImage + 8, "WAVE") || !HasTag(pImage + 12, "fmt "))
    return false;
  const uint32_t nFormatSize = Read32(pImage + 16);
  if (!FormatSizeFits(nFormatSize, nLayout) || Read16(pImage + 20) != WAVE_FORMAT_TAG_PCM)
    return false;
  const uint64_t nDataTag = 20 + uint64_t(nFormatSize);
  if (nDataTag + 8 > nSize || !HasTag(pImage + nDataTag, "data")) return false;
  const uint32_t nDataSize = Read32(pImage + nDataTag + 4);
  // No buffer holds zero bytes, and a sound without samples is an empty sound.
  if (nDataSize == 0 || nDataTag + 8 + nDataSize > nSize) return false;
  wave.format = {WAVE_FORMAT_TAG_PCM, Read16(pImage + 22), Read32(pImage + 24),
                 Read32(pImage + 28), Read16(pImage + 32), Read16(pImage + 34)};
  wave.nDataOffset = size_t(nDataTag + 8);
  wave.nDataSize = nDataSize;
  return true;
}

std::vector<uint8_t> MakeWaveImage(const WaveFormat& format, const std::vector<uint8_t>& arrData) {
  std::vector<uint8_t> arr{'R', 'I', 'F', 'F'};
  Write32(arr, uint32_t(36 + arrData.size()));
  arr.insert(arr.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Write32(arr, 16);
  Write16(arr, format.nFormatTag);
  Write16(arr, format.nChannels);
  Write32(arr, format.nSamplesPerSec);
  Write32(arr, format.nAvgBytesPerSec);
  Write16(arr, format.nBlockAlign);
  Write16(arr, format.nBitsPerSample);
  arr.insert(arr.end(), {'d', 'a', 't', 'a'});
  Write32(arr, uint32_t(arrData.size()));
  arr.insert(arr.end(), arrData.begin(), arrData.end());
  return arr;
}
