// One sound over the fake sound system.
//   SoundLevel                  the factor's attenuation
//   pool                        overlap up to 32 plays, duplicates, flag fall-backs
//   play                        first-play priming, lost buffers, stop, loops, volume range
//   life                        refused fills, buffers released only while the device lives
#include "engine/sound/sound_base.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/sound/fake_sound_port.h"

namespace {

const std::vector<uint8_t> WAVE =
    MakeWaveImage({WAVE_FORMAT_TAG_PCM, 1, 22050, 44100, 2, 16}, std::vector<uint8_t>(64, 7));

struct SoundFixture : ::testing::Test {
  SoundFixture() {
    device.CreateDevice();
    device.Create(1);
    sound.CreateSound(WAVE.data(), WAVE.size());
  }
  FakeSoundState& state = system.m_State;
  FakeSoundSystem system;
  SoundDevice device{&system};
  SoundBase sound{device};
};

struct LevelCase {
  float fMin, fMax, fFactor;
  int32_t nLevel;
};

TEST(SoundLevel, FactorMapsIntoTheRangeAndTruncates) {
  const LevelCase CASES[] = {
      {0.001f, 1.0f, 0.0f, -2997},  // -3000 x 0.001 truncates to -3
      {0.001f, 1.0f, 1.0f, 0},      {0.0f, 1.0f, 0.5f, -1500},
      {0.0f, 1.0f, 0.0f, -3000},    {0.2f, 0.5f, 2.0f, -600},  // clamped after the mapping: v = 0.8
      {0.001f, 0.7f, 0.5f, -1949},                             // v = 0.3505
      {0.001f, 1.0f, -1.0f, -3000},                            // below the range
      {0.7f, 0.2f, 0.0f, -900},                                // a reversed range is taken as it is
      {0.001f, 1.0f, NAN, -3000},                              // no number: the quietest
  };
  for (const LevelCase& row : CASES)
    EXPECT_EQ(SoundLevel(row.fMin, row.fMax, row.fFactor), row.nLevel)
        << row.fMin << ".." << row.fMax << " factor " << row.fFactor;
}

TEST_F(SoundFixture, ThirtyThirdOverlappingPlayIsRefused) {
  ASSERT_TRUE(sound.Prepare(1, 0.0f, 1.0f));
  for (int i = 0; i < 32; ++i) ASSERT_TRUE(sound.Play(1.0f)) << "play " << i + 1;
  EXPECT_EQ(state.CountPlaying(), 32);
  EXPECT_FALSE(sound.Play(1.0f));
  EXPECT_EQ(sound.GetBufferCount(), 32u);
  // Once one has ended its buffer is taken again; the pool does not grow.
  state.FinishAll();
  EXPECT_TRUE(sound.Play(1.0f));
  EXPECT_EQ(sound.GetBufferCount(), 32u);
}

TEST_F(SoundFixture, PoolGrowsByDuplicatesOfTheFirstBuffer) {
  ASSERT_TRUE(sound.Prepare(3, 0.0f, 1.0f));
  ASSERT_EQ(state.arrBuffers.size(), 3u);
  EXPECT_FALSE(state.arrBuffers[0]->m_bDuplicate);
  EXPECT_TRUE(state.arrBuffers[1]->m_bDuplicate && state.arrBuffers[2]->m_bDuplicate);
  // A failed duplicate falls back to a buffer of its own, filled with the samples.
  state.bDuplicateFails = true;
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(sound.Play(1.0f));
  ASSERT_EQ(state.arrBuffers.size(), 4u);
  EXPECT_FALSE(state.arrBuffers[3]->m_bDuplicate);
  EXPECT_EQ(state.arrBuffers[3]->m_nFilledBytes, 64u);
}

TEST_F(SoundFixture, BufferFlagsFallBackInOrder) {
  state.arrRefusedFlags = {0x84};
  ASSERT_TRUE(sound.Prepare(1, 0.0f, 1.0f));
  EXPECT_EQ(state.arrBuffers[0]->m_nFlags, 0x40080u);
  SoundBase other{device};
  other.CreateSound(WAVE.data(), WAVE.size());
  state.arrRefusedFlags = {0x84, 0x40080};
  ASSERT_TRUE(other.Prepare(1, 0.0f, 1.0f));
  EXPECT_EQ(state.arrBuffers[1]->m_nFlags, 0x80u);
  SoundBase refused{device};
  refused.CreateSound(WAVE.data(), WAVE.size());
  state.arrRefusedFlags = {0x84, 0x40080, 0x80};
  EXPECT_FALSE(refused.Prepare(1, 0.0f, 1.0f));
  EXPECT_EQ(refused.GetBufferCount(), 0u);
}

TEST_F(SoundFixture, PrepareFailsWhenABufferCannotBeFilled) {
  state.bFillFails = true;
  EXPECT_FALSE(sound.Prepare(2, 0.0f, 1.0f));
  SoundBase empty{device};
  EXPECT_FALSE(empty.Prepare(0, 0.0f, 1.0f));
  state.bFillFails = false;
  EXPECT_TRUE(sound.Prepare(0, 0.0f, 1.0f));
}

// The very first play of the process runs its buffer silently for 100 ms first; later
// plays, of any sound, start at once.
TEST_F(SoundFixture, FirstPlayOfTheProcessIsPrimedSilently) {
  SoundBase other{device};
  other.CreateSound(WAVE.data(), WAVE.size());
  ASSERT_TRUE(sound.Prepare(1, 0.0f, 1.0f) && other.Prepare(1, 0.0f, 1.0f));
  state.arrLog.clear();
  ASSERT_TRUE(sound.Play(0.5f));
  EXPECT_EQ(state.arrLog, (std::vector<std::string>{"wait 100", "play -10000", "play -1500"}));
  EXPECT_EQ(state.arrBuffers[0]->m_nRewinds, 1);
  state.arrLog.clear();
  ASSERT_TRUE(other.Play(1.0f));
  EXPECT_EQ(state.arrLog, (std::vector<std::string>{"play 0"}));
}

TEST_F(SoundFixture, LostBufferIsRestoredAndFilledBeforePlay) {
  ASSERT_TRUE(sound.Prepare(1, 0.0f, 1.0f));
  FakeSoundBuffer& buffer = *state.arrBuffers[0];
  buffer.m_bLost = true;
  buffer.m_nFilledBytes = 0;
  ASSERT_TRUE(sound.Play(1.0f));
  EXPECT_EQ(buffer.m_nFilledBytes, 64u);
  EXPECT_EQ(sound.GetBufferCount(), 1u);
}

// The first play primes (one play), so the loss strikes the real play.
TEST_F(SoundFixture, PlayThatFindsTheBufferLostFillsAndPlaysAgain) {
  ASSERT_TRUE(sound.Prepare(1, 0.0f, 1.0f));
  device.TakeFirstPlay();
  state.nPlaysLost = 1;
  EXPECT_TRUE(sound.Play(1.0f));
  EXPECT_EQ(state.CountPlaying(), 1);
  state.FinishAll();
  state.nPlaysLost = 2;
  EXPECT_FALSE(sound.Play(1.0f));
}

TEST_F(SoundFixture, StopEndsEveryPlayingBufferAndLoopsPlayOn) {
  ASSERT_TRUE(sound.Prepare(2, 0.0f, 1.0f));
  ASSERT_TRUE(sound.Play(1.0f, true) && sound.Play(1.0f));
  state.FinishAll();
  EXPECT_TRUE(sound.IsPlaying());  // the looping one
  EXPECT_TRUE(state.arrBuffers[0]->m_bLooping);
  sound.Stop();
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_EQ(state.arrBuffers[0]->m_nRewinds, 2);  // the priming's and the stop's
  EXPECT_EQ(state.arrBuffers[1]->m_nRewinds, 0);  // it was not playing
}

TEST_F(SoundFixture, VolumeRangeIsClampedAtPrepare) {
  ASSERT_TRUE(sound.Prepare(2, -1.0f, 2.0f));
  device.TakeFirstPlay();
  ASSERT_TRUE(sound.Play(0.0f) && sound.Play(1.0f));
  EXPECT_EQ(state.arrBuffers[0]->m_nLevel, -3000);
  EXPECT_EQ(state.arrBuffers[1]->m_nLevel, 0);
}

TEST_F(SoundFixture, CreateSoundIsRefusedTwiceWithoutDeviceOrForABadImage) {
  EXPECT_FALSE(sound.CreateSound(WAVE.data(), WAVE.size()));  // already filled
  SoundBase damaged{device};
  EXPECT_FALSE(damaged.CreateSound(WAVE.data(), WAVE.size() - 1));
  EXPECT_TRUE(damaged.IsEmpty());
  SoundDevice none{&system};
  SoundBase silent{none};
  EXPECT_FALSE(silent.CreateSound(WAVE.data(), WAVE.size()));
}

// Releasing the device released its buffers with it: a sound that outlives the device
// must not release them again, while one destroyed first releases its own.
TEST_F(SoundFixture, BuffersAreReleasedOnlyWhileTheDeviceExists) {
  {
    SoundBase first{device};
    first.CreateSound(WAVE.data(), WAVE.size());
    ASSERT_TRUE(first.Prepare(2, 0.0f, 1.0f));
  }
  EXPECT_EQ(state.nReleasedBuffers, 2);
  {
    SoundBase late{device};
    late.CreateSound(WAVE.data(), WAVE.size());
    ASSERT_TRUE(late.Prepare(3, 0.0f, 1.0f));
    device.ReleaseDevice();
    EXPECT_FALSE(late.Play(1.0f));
    EXPECT_FALSE(late.IsPlaying());
  }
  EXPECT_EQ(state.nReleasedBuffers, 2);
  EXPECT_TRUE(state.arrBuffers.empty());
}

}  // namespace
