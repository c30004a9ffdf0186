// The harness promises a display that takes windows, DirectSound on a null device and
// windowed settings. When one of these breaks, every later Windows test fails in a
// confusing way; these cases say plainly which promise broke.
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

TEST(WineHarness, DisplayTakesAWindow) {
  HWND hWnd = CreateWindowExA(0, "STATIC", "harness", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(hWnd, nullptr);
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
  DestroyWindow(hWnd);
}

TEST(WineHarness, DirectSoundOpensOnTheNullDevice) {
  IDirectSound8* pSound = nullptr;
  ASSERT_EQ(DirectSoundCreate8(nullptr, &pSound, nullptr), DS_OK);
  pSound->Release();
}

TEST(WineHarness, SettingsStartWindowed) {
  HKEY hKey = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Korvane\\Ludomira\\Settings", 0, KEY_READ,
                          &hKey),
            ERROR_SUCCESS);
  DWORD dwValue = 1, dwType = 0, cbValue = sizeof(dwValue);
  EXPECT_EQ(RegQueryValueExA(hKey, "IsFullSceen", nullptr, &dwType,
                             reinterpret_cast<BYTE*>(&dwValue), &cbValue),
            ERROR_SUCCESS);
  EXPECT_EQ(dwType, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(dwValue, 0u);
  RegCloseKey(hKey);
}

// Without it the rasteriser's per-frame frees return the heap's top to the system and
// sessions run three to five times slower from their first frame. The Linux side of this
// very process is what has to see it, so the test reads its own process environment.
TEST(WineHarness, HeapKeepsFreedMemoryBetweenFrames) {
  std::ifstream file("Z:\\proc\\self\\environ", std::ios::binary);
  ASSERT_TRUE(file.is_open());
  const std::string all{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::string::size_type at = all.find("GLIBC_TUNABLES=");
  ASSERT_NE(at, std::string::npos);
  const std::string tunables = all.substr(at, all.find('\0', at) - at);
  EXPECT_NE(tunables.find("glibc.malloc.trim_threshold="), std::string::npos) << tunables;
}
