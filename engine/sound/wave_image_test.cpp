/*
 * Runs the wave parser over a table of images: each row takes a canonical image and may alter it,
 * and both layouts then parse the result. A row that a layout accepts must also give back the
 * format, the offset and the samples. Separate tests cover a null or empty image and the fields'
 * byte order.
 */
#include "engine/sound/wave_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One 16-bit channel makes a block of 2 bytes, so 22050 blocks a second take 44100 bytes.
const WaveFormat MONO_22050{WAVE_FORMAT_TAG_PCM, 1, 22050, 44100, 2, 16};
const std::vector<uint8_t> SAMPLES{1, 2, 3, 4, 5, 6};

void Put32(std::vector<uint8_t>& arr, size_t nAt, uint32_t n) {
  for (int i = 0; i < 4; ++i) arr[nAt + i] = uint8_t(n >> (8 * i));
}

// The canonical image with an 18-byte "fmt " chunk (two bytes of extra size, 0).
std::vector<uint8_t> WithFormatChunkOf18(std::vector<uint8_t> arr) {
  // The format bytes run from 20 to 36, so the two added there move "data" from 36 to 38 and the
  // samples from 44 to 46.
  Put32(arr, 16, 18);
  arr.insert(arr.begin() + 36, {0, 0});
  return arr;
}

// The canonical image with a "LIST" chunk of 4 bytes between "fmt " and "data".
std::vector<uint8_t> WithListChunk(std::vector<uint8_t> arr) {
  // With a format size of 16 the parser expects "data" at 20 + 16 = 36, finds "LIST" and looks no
  // further.
  arr.insert(arr.begin() + 36, {'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'});
  return arr;
}

struct HeaderCase {
  const char* szWhat;
  std::function<std::vector<uint8_t>(std::vector<uint8_t>)> fnDamage;
  bool bCanonical;     // the engine's layout takes it
  bool bSizedFormat;   // the action client's layout takes it
  size_t nDataOffset;  // where the samples start when taken
};

const HeaderCase HEADER_CASES[] = {
    {"canonical", [](auto arr) { return arr; }, true, true, 44},
    {"18-byte format chunk", WithFormatChunkOf18, false, true, 46},
    {"non-PCM format tag",
     [](auto arr) {
       arr[20] = 3;
       return arr;
     },
     false, false, 0},
    {"extra chunk before data", WithListChunk, false, false, 0},
    {"data past the end",
     [](auto arr) {
       // The header still claims 6 sample bytes: 44 + 6 = 50 exceeds the 49 left.
       arr.pop_back();
       return arr;
     },
     false, false, 0},
    {"data size near 4 GiB",
     [](auto arr) {
       // In 32 bits 44 + 0xFFFFFFF0 would wrap to 28 and seem to fit; the 64-bit sum does not.
       Put32(arr, 40, 0xFFFFFFF0u);
       return arr;
     },
     false, false, 0},
    {"zero-length data chunk", [](auto) { return MakeWaveImage(MONO_22050, {}); }, false, false, 0},
    {"format chunk size near 4 GiB",
     [](auto arr) {
       // The canonical layout refuses any size but 16; for the other, 20 + 0xFFFFFFFC stays past
       // the end instead of wrapping to 16.
       Put32(arr, 16, 0xFFFFFFFCu);
       return arr;
     },
     false, false, 0},
    {"format chunk of 15 bytes",
     [](auto arr) {
       Put32(arr, 16, 15);
       return arr;
     },
     false, false, 0},
    {"not RIFF",
     [](auto arr) {
       arr[0] = 'X';
       return arr;
     },
     false, false, 0},
    {"not WAVE",
     [](auto arr) {
       arr[8] = 'X';
       return arr;
     },
     false, false, 0},
    {"no fmt tag",
     [](auto arr) {
       arr[12] = 'X';
       return arr;
     },
     false, false, 0},
    {"header cut short",
     [](auto arr) {
       arr.resize(43);
       return arr;
     },
     false, false, 0},
    {"trailing bytes after data",
     [](auto arr) {
       // The samples end at 50 of 51 bytes; what follows the data chunk is ignored.
       arr.push_back(9);
       return arr;
     },
     true, true, 44},
};

TEST(WaveImage, HeaderTableForBothLayouts) {
  for (const HeaderCase& row : HEADER_CASES) {
    const std::vector<uint8_t> arrImage = row.fnDamage(MakeWaveImage(MONO_22050, SAMPLES));
    for (WAVE_LAYOUT nLayout : {WAVE_LAYOUT_CANONICAL, WAVE_LAYOUT_SIZED_FORMAT}) {
      const bool bExpected = nLayout == WAVE_LAYOUT_CANONICAL ? row.bCanonical : row.bSizedFormat;
      WaveImage wave;
      SCOPED_TRACE(std::string(row.szWhat) + (nLayout ? " (sized format)" : " (canonical)"));
      ASSERT_EQ(ParseWaveImage(arrImage.data(), arrImage.size(), nLayout, wave), bExpected);
      if (!bExpected) continue;
      EXPECT_EQ(wave.format, MONO_22050);
      EXPECT_EQ(wave.nDataOffset, row.nDataOffset);
      EXPECT_EQ(std::vector<uint8_t>(arrImage.begin() + wave.nDataOffset,
                                     arrImage.begin() + wave.nDataOffset + wave.nDataSize),
                SAMPLES);
    }
  }
}

TEST(WaveImage, NullOrEmptyImageIsRefused) {
  WaveImage wave;
  // A length of 100 passes the size check, so the null check alone refuses this.
  EXPECT_FALSE(ParseWaveImage(nullptr, 100, WAVE_LAYOUT_CANONICAL, wave));
  const std::vector<uint8_t> arrImage = MakeWaveImage(MONO_22050, SAMPLES);
  EXPECT_FALSE(ParseWaveImage(arrImage.data(), 0, WAVE_LAYOUT_CANONICAL, wave));
}

// Every field the header carries reaches the format, byte order included.
TEST(WaveImage, FormatFieldsAreReadLittleEndian) {
  // Differing bytes expose a swap: 0x0506 read high byte first would be 0x0605.
  const WaveFormat stereo{WAVE_FORMAT_TAG_PCM, 2, 0x0102AC44, 0x0304B110, 0x0506, 0x0708};
  const std::vector<uint8_t> arrImage = MakeWaveImage(stereo, SAMPLES);
  WaveImage wave;
  ASSERT_TRUE(ParseWaveImage(arrImage.data(), arrImage.size(), WAVE_LAYOUT_CANONICAL, wave));
  EXPECT_EQ(wave.format, stereo);
  EXPECT_EQ(arrImage.size(), WAVE_CANONICAL_HEADER + SAMPLES.size());
}

}  // namespace
