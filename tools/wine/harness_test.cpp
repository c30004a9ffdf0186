// The harness promises a display that takes windows, DirectSound on a null device and
// windowed settings. When one of these breaks, every later Windows test fails in a
// confusing way; these cases say plainly which promise broke.
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <gtest/gtest.h>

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
