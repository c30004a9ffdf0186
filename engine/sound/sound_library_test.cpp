#include "engine/sound/sound_library.h"

#include <gtest/gtest.h>

#include "engine/sound/fake_sound_library.h"
#include "engine/sound/sound_test_data.h"

namespace {

const std::string LIBRARY = "sounds.dat";
const std::string TEMPLATE = "BuilderData/Sounds/sounds.dat";

struct LibraryFixture : ::testing::Test {
  LibraryFixture() { store.AddBuilderFolder(ENGINE_SOUND_SET, arrWaves); }
  // The files other than the builder folder's: what a build leaves behind.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> arr;
    for (const auto& [strPath, file] : store.m_mapFiles)
      if (strPath.rfind("BuilderData/", 0) != 0) arr.push_back(strPath);
    return arr;
  }
  std::vector<std::vector<uint8_t>> arrWaves = MakeTestWaves();
  FakeSoundLibrary store;
};

TEST_F(LibraryFixture, BuildAddsEveryWaveUnderItsIdAndSaysSo) {
  ASSERT_TRUE(BuildSoundLibrary(store, ENGINE_SOUND_SET));
  EXPECT_EQ(Leftovers(), std::vector<std::string>{LIBRARY});
  const FakeFile& library = store.m_mapFiles[LIBRARY];
  ASSERT_EQ(library.mapResources.size(), 18u);
  for (uint16_t nId = 1; nId <= 18; ++nId)
    EXPECT_EQ(library.mapResources.at(nId), arrWaves[nId - 1]);
  ASSERT_EQ(store.m_arrDebugLines.size(), 18u);
  EXPECT_EQ(store.m_arrDebugLines.front(), "> Add to sound library:BALL_HIT_BALL_1.wav\n");
  EXPECT_EQ(store.m_arrDebugLines.back(), "> Add to sound library:CUE_CHALKING.wav\n");
}

TEST_F(LibraryFixture, MissingOrEmptyWaveIsSkipped) {
  store.m_mapFiles.erase("BuilderData/Sounds/SHUFFLE_RACK.wav");
  store.m_mapFiles["BuilderData/Sounds/CLOCK_TICKS.wav"].arrBytes.clear();
  ASSERT_TRUE(BuildSoundLibrary(store, ENGINE_SOUND_SET));
  const auto& mapResources = store.m_mapFiles[LIBRARY].mapResources;
  EXPECT_EQ(mapResources.size(), 16u);
  EXPECT_FALSE(mapResources.count(SHUFFLE_RACK) || mapResources.count(CLOCK_TICKS));
  EXPECT_EQ(store.m_arrDebugLines.size(), 16u);
}

// A build that cannot be finished leaves nothing behind: no library, no half-made file.
TEST_F(LibraryFixture, FailedBuildLeavesNoLibrary) {
  store.m_bEndUpdateFails = true;  // the bare template must not pass for a library
  EXPECT_FALSE(BuildSoundLibrary(store, ENGINE_SOUND_SET));
  EXPECT_TRUE(Leftovers().empty());
  store.m_bEndUpdateFails = false;
  store.m_mapFiles.erase(TEMPLATE);
  EXPECT_FALSE(BuildSoundLibrary(store, ENGINE_SOUND_SET));
  EXPECT_TRUE(Leftovers().empty());
}

// Two clients starting at once: the one that finishes second finds the place taken and
// uses the first one's library, leaving it as it is.
TEST_F(LibraryFixture, LaterBuildKeepsTheLibraryAnotherClientPutInPlace) {
  FakeFile winners;
  winners.bLibrary = true;
  winners.mapResources[1] = {42};
  store.m_fnBeforeRename = [&] { store.m_mapFiles.emplace(LIBRARY, winners); };
  ASSERT_TRUE(BuildSoundLibrary(store, ENGINE_SOUND_SET));
  EXPECT_EQ(Leftovers(), std::vector<std::string>{LIBRARY});
  EXPECT_EQ(store.m_mapFiles[LIBRARY].mapResources, winners.mapResources);
}

TEST_F(LibraryFixture, DamagedLibraryIsReplaced) {
  store.m_mapFiles[LIBRARY].arrBytes = {'M', 'Z'};  // cannot be opened as a library
  ASSERT_TRUE(BuildSoundLibrary(store, ENGINE_SOUND_SET));
  EXPECT_EQ(store.m_mapFiles[LIBRARY].mapResources.size(), 18u);
  EXPECT_EQ(Leftovers(), std::vector<std::string>{LIBRARY});
}

// Each process builds under a name of its own, beside the library (one rename moves it).
TEST_F(LibraryFixture, BuildWorksUnderANameOfItsOwn) {
  std::vector<std::string> arrSeen;
  store.m_fnBeforeRename = [&] { arrSeen = Leftovers(); };
  store.m_strTag = "4711";
  ASSERT_TRUE(BuildSoundLibrary(store, ENGINE_SOUND_SET));
  EXPECT_EQ(arrSeen, std::vector<std::string>{"sounds.dat.4711.tmp"});
}

}  // namespace
