// The player over the fake sound system and library.
//   start-up                    building and reading the library, preparing every sound
//   events                      the event table, IsSounds, pairs, events beyond 12
//   all or nothing              each failure leaves the player silent; the trace says so
//   plays                       index checks, delayed and looping plays, shutdown
#include "engine/sound/sound_player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"
#include "engine/sound/fake_sound_library.h"
#include "engine/sound/fake_sound_port.h"
#include "engine/sound/sound_test_data.h"
#include "engine/timing/fake_clock.h"
#include "engine/trace/trace_log.h"

namespace {

// Kept apart from the gtest fixture so that a test can build several rigs, one for each failure it
// tries. The order of the members matters: state refers into system, and player holds references
// to device, properties and clock, so it is declared last and destroyed first.
struct PlayerRig {
  PlayerRig() { store.AddBuilderFolder(ENGINE_SOUND_SET, MakeTestWaves()); }
  void LoadAndStart() {
    player.Load(store);
    player.Start(1);
  }
  // The level of the buffer a sound played last on.
  int32_t LevelOfPlaying() const {
    for (const FakeSoundBuffer* pBuffer : state.arrBuffers)
      if (pBuffer->m_bPlaying) return pBuffer->m_nLevel;
    // Levels are attenuations of 0 or below, so 1 cannot match an expected level when nothing
    // plays.
    return 1;
  }
  void SetSoundsOn(bool bOn) { properties.SetValue(bOn ? 1 : 0, PROP_SOUNDS, false); }

  FakeSoundSystem system;
  FakeSoundState& state = system.m_State;
  SoundDevice device{&system};
  MemoryStore settings;
  GameProperty properties{&settings};
  FakeClock clock;
  FakeSoundLibrary store;
  SoundPlayer player{ENGINE_SOUND_SET, device, properties, clock};
};

struct PlayerFixture : ::testing::Test, PlayerRig {};

TEST_F(PlayerFixture, FirstStartBuildsTheLibraryAndPreparesEverySound) {
  LoadAndStart();
  ASSERT_TRUE(player.IsAvailable());
  ASSERT_EQ(player.GetSoundCount(), 18u);
  // Building writes one debug line per sound, which makes the line count a sign of whether a build
  // took place.
  EXPECT_EQ(store.m_arrDebugLines.size(), 18u);
  // Load must close the library again, since each sound keeps its own samples.
  EXPECT_EQ(store.m_nOpenModules, 0);
  for (size_t i = 0; i < 18; ++i)
    EXPECT_EQ(player.GetSound(i)->GetBufferCount(), size_t(ENGINE_SOUND_SET.arrSounds[i].nBuffers));
  // A later start only reads the library.
  player.Shutdown();
  // This is the template in the builder folder, not the built library in the working folder.
  // Without it a rebuild would fail, so the second start can succeed only by reading what the
  // first one built.
  store.m_mapFiles.erase("BuilderData/Sounds/sounds.dat");
  store.m_arrDebugLines.clear();
  LoadAndStart();
  EXPECT_TRUE(player.IsAvailable());
  EXPECT_TRUE(store.m_arrDebugLines.empty());
}

// One row of the event table test: the request and the index of the sound expected to answer it.
struct EventCase {
  int32_t nEvent;
  float fFactor;
  int32_t nSound;  // -1: nothing plays
};

TEST_F(PlayerFixture, EventPlaysTheSoundItsFactorPicksAtThatFactor) {
  // The rows for pairs sit on both sides of each threshold. The comparison is strict, so event 0
  // plays sound 0 at 0.19 but sound 1 at exactly 0.2. Events 13 and -1 lie just outside the table.
  const EventCase CASES[] = {
      {0, 0.19f, 0},  {0, 0.2f, 1},   {1, 0.49f, 8},  {1, 0.5f, 9},   {2, 0.49f, 10},
      {2, 0.5f, 11},  {3, 1.0f, 2},   {4, 0.49f, 3},  {4, 0.5f, 4},   {5, 0.09f, 5},
      {5, 0.1f, 6},   {6, 0.0f, 7},   {7, 1.0f, 12},  {8, 1.0f, 13},  {9, 1.0f, 14},
      {10, 1.0f, 15}, {11, 1.0f, 16}, {12, 1.0f, 17}, {13, 1.0f, -1}, {-1, 1.0f, -1},
  };
  LoadAndStart();
  for (const EventCase& row : CASES) {
    SCOPED_TRACE(::testing::Message() << "event " << row.nEvent << " factor " << row.fFactor);
    EXPECT_EQ(PickEventSound(row.nEvent, row.fFactor), row.nSound);
    player.PlayEvent(row.nEvent, row.fFactor);
    EXPECT_EQ(state.CountPlaying(), row.nSound < 0 ? 0 : 1);
    EXPECT_EQ(player.IsEventPlaying(row.nEvent), row.nSound >= 0);
    if (row.nSound < 0) continue;
    EXPECT_TRUE(player.IsPlaying(size_t(row.nSound)));
    const SoundEntry& entry = ENGINE_SOUND_SET.arrSounds[size_t(row.nSound)];
    EXPECT_EQ(LevelOfPlaying(), SoundLevel(entry.fMinVolume, entry.fMaxVolume, row.fFactor));
    // Each row stops its own sound, so the next one counts from zero playing buffers.
    player.StopEvent(row.nEvent);
    EXPECT_EQ(state.CountPlaying(), 0);
  }
  // BALL_HIT_BALL_1 at 0.001 + 0.999 x 0.19.
  EXPECT_EQ(SoundLevel(0.001f, 1.0f, 0.19f), -3000 - int32_t(-3000 * (0.001f + 0.999f * 0.19f)));
}

TEST_F(PlayerFixture, SoundsOffSilencesEventsButStopAndAskStillWork) {
  LoadAndStart();
  // Sound 12 is the one event 7 names. Playing it by index passes by the setting, which only
  // PlayEvent reads, so there is something to ask about and stop while sounds are off.
  player.Play(12, 1.0f);
  SetSoundsOn(false);
  player.PlayEvent(10, 1.0f);
  EXPECT_FALSE(player.IsEventPlaying(10));
  EXPECT_TRUE(player.IsEventPlaying(7));
  player.StopEvent(7);
  EXPECT_FALSE(player.IsEventPlaying(7));
  SetSoundsOn(true);
  player.PlayEvent(10, 1.0f);
  EXPECT_TRUE(player.IsEventPlaying(10));
}

TEST_F(PlayerFixture, EitherSoundOfAPairCountsAndStopEndsBoth) {
  LoadAndStart();
  // Event 0 has its threshold at 0.2, so these two factors start sound 0 and then sound 1, and
  // both sound at once.
  player.PlayEvent(0, 0.1f);
  player.PlayEvent(0, 0.9f);
  EXPECT_EQ(state.CountPlaying(), 2);
  player.Stop(0);
  EXPECT_TRUE(player.IsEventPlaying(0));
  // Sound 0 is started again so that StopEvent has both of the pair to end.
  player.Play(0, 1.0f);
  player.StopEvent(0);
  EXPECT_EQ(state.CountPlaying(), 0);
}

// Sound is all or nothing: each of these leaves the player without sounds, requests do
// nothing, and the start goes on.
TEST_F(PlayerFixture, AnyFailureLeavesThePlayerSilent) {
  // Each row breaks one thing in a fresh rig before it starts, from opening the device through
  // building the library to making the buffers.
  const std::pair<const char*, std::function<void(PlayerRig&)>> CASES[] = {
      {"no device", [](PlayerRig& f) { f.state.bOpenFails = true; }},
      {"no template",
       [](PlayerRig& f) { f.store.m_mapFiles.erase("BuilderData/Sounds/sounds.dat"); }},
      {"a wave missing",
       [](PlayerRig& f) { f.store.m_mapFiles.erase("BuilderData/Sounds/FOUL_NOTIFY.wav"); }},
      {"a damaged wave",
       [](PlayerRig& f) {
         // A canonical wave header takes 44 bytes, so 50 leaves room for just 6 bytes of samples.
         f.store.m_mapFiles["BuilderData/Sounds/BALL_CUSHION.wav"].arrBytes.resize(50);
       }},
      {"window refused",
       [](PlayerRig& f) {
         // Both levels must be refused, because a refusal of the normal one alone is answered by
         // trying priority.
         f.state.arrRefusedLevels = {SOUND_COOP_NORMAL, SOUND_COOP_PRIORITY};
       }},
      {"no buffer",
       [](PlayerRig& f) {
         // These are all the flag sets in SOUND_BUFFER_FLAG_SETS, so no attempt at a buffer is
         // left to succeed.
         f.state.arrRefusedFlags = {0x84, 0x40080, 0x80};
       }},
  };
  for (const auto& [szWhat, fnBreak] : CASES) {
    SCOPED_TRACE(szWhat);
    // A new rig for each row keeps one broken part from hiding the next; the fixture's own rig
    // stays unused here.
    PlayerRig fixture;
    fnBreak(fixture);
    fixture.LoadAndStart();
    EXPECT_FALSE(fixture.player.IsAvailable());
    EXPECT_EQ(fixture.player.GetSoundCount(), 0u);
    fixture.player.PlayEvent(7, 1.0f);
    fixture.player.Play(0, 1.0f);
    EXPECT_FALSE(fixture.player.IsEventPlaying(7));
    EXPECT_EQ(fixture.state.CountPlaying(), 0);
  }
}

TEST_F(PlayerFixture, MachineWithoutSoundDeviceSaysSoInTheTrace) {
  const std::string strPath = ::testing::TempDir() + "sound_player_trace.txt";
  // A trace left by an earlier run must not answer for this one.
  std::remove(strPath.c_str());
  ASSERT_TRUE(TraceLog::Instance()->Open(strPath));
  state.bOpenFails = true;
  LoadAndStart();
  // The log is closed before the file is read, so that its lines are there to be found.
  TraceLog::Instance()->Close();
  std::ifstream trace(strPath);
  const std::string strTrace{std::istreambuf_iterator<char>(trace), {}};
  EXPECT_NE(strTrace.find("sound off: no sound device"), std::string::npos) << strTrace;
  EXPECT_TRUE(store.m_arrDebugLines.empty());  // nothing was built for nobody to hear
}

TEST_F(PlayerFixture, WindowRefusedAtNormalLevelIsBoundAtPriority) {
  state.arrRefusedLevels = {SOUND_COOP_NORMAL};
  LoadAndStart();
  EXPECT_TRUE(player.IsAvailable());
  // The numbers are the cooperative levels: 1 is normal, refused here, and 2 is priority. The
  // primary format is set only after a level has been accepted.
  EXPECT_EQ(state.arrLog[1], "coop 1");
  EXPECT_EQ(state.arrLog[2], "coop 2");
  EXPECT_EQ(state.arrLog[3], "format 44100");
}

TEST_F(PlayerFixture, IndexBeyondTheSoundsIsIgnored) {
  LoadAndStart();
  // The 18 sounds have indices 0 to 17, so 18 is the first one out of range.
  player.Play(18, 1.0f);
  player.Stop(18);
  EXPECT_FALSE(player.IsPlaying(18));
  EXPECT_EQ(state.CountPlaying(), 0);
}

TEST_F(PlayerFixture, DelayedSoundPlaysInTheFirstUpdateAtOrAfterItsTime) {
  LoadAndStart();
  // The later sound is queued first, so the test also shows that an entry still waiting does not
  // hold up one queued behind it.
  player.Play(3, 1.0f, 150);
  player.Play(5, 1.0f, 100);
  EXPECT_EQ(state.CountPlaying(), 0);
  clock.Advance(0.099);
  player.UpdateDelayedSounds();
  EXPECT_EQ(state.CountPlaying(), 0);
  // The clock now stands at 100 ms, exactly the due time of sound 5, which must count as due.
  clock.Advance(0.001);
  player.UpdateDelayedSounds();
  EXPECT_TRUE(player.IsPlaying(5));
  EXPECT_FALSE(player.IsPlaying(3));
  // At 160 ms sound 3 is 10 ms late and still plays: a due time that falls between two updates is
  // not lost.
  clock.Advance(0.060);
  player.UpdateDelayedSounds();
  EXPECT_TRUE(player.IsPlaying(3));
}

TEST_F(PlayerFixture, LoopingSoundPlaysUntilStopped) {
  LoadAndStart();
  // Sound 13 is the single sound of event 8, so the event calls below can ask about it and stop
  // it.
  player.Play(13, 1.0f, 0, true);
  state.FinishAll();
  EXPECT_TRUE(player.IsEventPlaying(8));
  player.StopEvent(8);
  EXPECT_FALSE(player.IsEventPlaying(8));
}

TEST_F(PlayerFixture, ShutdownReleasesEveryBufferThenTheDevice) {
  LoadAndStart();
  player.PlayEvent(7, 1.0f);
  player.Shutdown();
  EXPECT_FALSE(player.IsAvailable());
  EXPECT_TRUE(state.arrBuffers.empty());
  int nPrepared = 0;
  for (const SoundEntry& entry : ENGINE_SOUND_SET.arrSounds) nPrepared += entry.nBuffers;
  // The set asks for 48 buffers in all. Equality catches a buffer that was never released as well
  // as one released twice.
  EXPECT_EQ(state.nReleasedBuffers, nPrepared);
  EXPECT_EQ(state.nOpenDevices, 0);
}

}  // namespace

namespace {

// The last id stays where it is instead of moving past the end, both for the default of 18 and for
// a limit the caller gives.
TEST(SoundId, IncrementStopsAtTheLastId) {
  const std::pair<int32_t, int32_t> CASES[] = {{1, 2}, {17, 18}, {18, 18}};
  for (auto [nFrom, nTo] : CASES) {
    int32_t nId = nFrom;
    IncrementSoundId(nId);
    EXPECT_EQ(nId, nTo) << nFrom;
  }
  int32_t nActionId = 8;  // a client whose set ends at 8
  IncrementSoundId(nActionId, 8);
  EXPECT_EQ(nActionId, 8);
}

}  // namespace
