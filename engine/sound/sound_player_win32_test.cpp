// The sound player on DirectSound under Wine, in a folder of its own whose builder folder
// is the build's: a first start builds "sounds.dat" from the waves, every sound is
// prepared, and events play (or not, with sounds off) on real buffers.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"
#include "engine/sound/sound_device_win32.h"
#include "engine/sound/sound_library_win32.h"
#include "engine/sound/sound_player.h"
#include "engine/timing/high_res_clock.h"

namespace {

// Gives each test a real window and a folder without a library, so that every Load has to build
// one. The player works on relative paths, which is why the working folder is set before anything
// is loaded.
struct DirectSoundFixture : ::testing::Test {
  DirectSoundFixture() {
    // Wine maps drive Z: to the root of the Unix file system by default, which turns the build's
    // folder into a Windows path.
    SetCurrentDirectoryA((std::string("Z:") + LUDO_SOUND_FOLDER).c_str());
    DeleteFileA("sounds.dat");
    hWnd = CreateWindowExA(0, "STATIC", "sound test", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  ~DirectSoundFixture() override {
    // The device is bound to the window, so it is released while the window still exists.
    player.Shutdown();
    DestroyWindow(hWnd);
  }
  void SetSoundsOn(bool bOn) { properties.SetValue(bOn ? 1 : 0, PROP_SOUNDS, false); }

  HWND hWnd = nullptr;
  SoundDevice device{DirectSoundSystem::Instance()};
  MemoryStore settings;
  GameProperty properties{&settings};
  SoundPlayer player{ENGINE_SOUND_SET, device, properties, *SystemClock()};
};

// Opening at the end makes the first position the size. A file that cannot be opened gives -1,
// which no resource size equals, so a missing wave fails the comparison.
long long FileSize(const std::string& strPath) {
  std::ifstream file(strPath, std::ios::binary | std::ios::ate);
  return file ? static_cast<long long>(file.tellg()) : -1;
}

TEST_F(DirectSoundFixture, FirstStartBuildsTheLibraryFromTheWaves) {
  SoundLibraryWin32& store = *SoundLibraryWin32::Instance();
  player.Load(store);
  player.Start(reinterpret_cast<uintptr_t>(hWnd));
  ASSERT_TRUE(player.IsAvailable());
  EXPECT_EQ(player.GetSoundCount(), 18u);
  SoundLibraryStore::Module hLibrary = store.Open("sounds.dat");
  ASSERT_NE(hLibrary, 0u);
  for (size_t i = 0; i < ENGINE_SOUND_SET.arrSounds.size(); ++i) {
    const std::string strWave =
        std::string("BuilderData/Sounds/") + ENGINE_SOUND_SET.arrSounds[i].szWaveFile;
    // Equal sizes show that a resource holds the whole wave file, header included, under id index
    // + 1.
    EXPECT_EQ(static_cast<long long>(store.Resource(hLibrary, uint16_t(i + 1)).size()),
              FileSize(strWave))
        << strWave;
  }
  store.Close(hLibrary);
  WIN32_FIND_DATAA found;
  HANDLE hFind = FindFirstFileA("sounds.dat.*.tmp", &found);
  // The message is evaluated only when the check fails, which means a file was found and its name
  // has been filled in.
  EXPECT_EQ(hFind, INVALID_HANDLE_VALUE) << "left behind: " << found.cFileName;
  if (hFind != INVALID_HANDLE_VALUE) FindClose(hFind);
}

TEST_F(DirectSoundFixture, EventPlaysUntilStoppedAndSoundsOffPlaysNothing) {
  player.Load(*SoundLibraryWin32::Instance());
  player.Start(reinterpret_cast<uintptr_t>(hWnd));
  ASSERT_TRUE(player.IsAvailable());
  player.PlayEvent(7, 1.0f);
  EXPECT_TRUE(player.IsEventPlaying(7));
  player.StopEvent(7);
  EXPECT_FALSE(player.IsEventPlaying(7));
  SetSoundsOn(false);
  player.PlayEvent(7, 1.0f);
  player.PlayEvent(10, 1.0f);
  EXPECT_FALSE(player.IsEventPlaying(7) || player.IsEventPlaying(10));
}

// Duplicates of the first buffer carry the overlap up to 32 plays, on real buffers made
// with the descriptor's own size.
TEST_F(DirectSoundFixture, ThirtyThirdOverlappingPlayIsRefused) {
  // This test drives a SoundBase without the player, so it opens and binds the device itself.
  ASSERT_TRUE(device.CreateDevice() && device.Create(reinterpret_cast<uintptr_t>(hWnd)));
  // At 44100 bytes a second, 44100 * 4 bytes last four seconds, long enough for the first play to
  // be still running when the 33rd is asked for.
  const std::vector<uint8_t> arrWave = MakeWaveImage({WAVE_FORMAT_TAG_PCM, 1, 22050, 44100, 2, 16},
                                                     std::vector<uint8_t>(44100 * 4, 0x40));
  // Being local, the sound is gone before the fixture's destructor releases the device.
  SoundBase sound{device};
  ASSERT_TRUE(sound.CreateSound(arrWave.data(), arrWave.size()));
  // One prepared buffer is the start; the other 31 have to come from overlapping plays.
  ASSERT_TRUE(sound.Prepare(1, 0.0f, 1.0f));
  for (int i = 0; i < 32; ++i) ASSERT_TRUE(sound.Play(0.0f)) << "play " << i + 1;
  EXPECT_FALSE(sound.Play(0.0f));
  EXPECT_EQ(sound.GetBufferCount(), 32u);
  sound.Stop();
  EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
