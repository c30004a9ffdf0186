// Starts sound as a client does, in the working folder, and reports what it got:
//   sound_probe [--start-at UNIX_MS] [--event N [--factor F]] [--hold-ms MS]
// It loads the sound library (building it from BuilderData/Sounds/ when missing) with the
// registry's settings, binds the device to a window of its own and prepares every sound;
// with --event it plays the game sound event, waits until it has ended and holds the
// device for --hold-ms more, so that the mixer writes the end out. --start-at lets two
// probes start at one moment. It prints "sounds <n> available <0|1> playing <0|1>".
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/settings/registry_store_win32.h"
#include "engine/sound/sound_device_win32.h"
#include "engine/sound/sound_library_win32.h"
#include "engine/sound/sound_player.h"
#include "engine/trace/trace_log.h"

namespace {

struct ProbeOptions {
  long long nStartAtMs = 0;
  int nEvent = -1;
  float fFactor = 1.0f;
  DWORD nHoldMs = 0;
};

ProbeOptions ReadOptions(int argc, char** argv) {
  ProbeOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--start-at")) options.nStartAtMs = std::atoll(argv[i + 1]);
    if (!std::strcmp(argv[i], "--event")) options.nEvent = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--factor")) options.fFactor = float(std::atof(argv[i + 1]));
    if (!std::strcmp(argv[i], "--hold-ms")) options.nHoldMs = DWORD(std::atol(argv[i + 1]));
  }
  return options;
}

// Unix milliseconds, the clock the test script reads.
long long UnixMilliseconds() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const long long n100ns = (long long)now.dwHighDateTime << 32 | now.dwLowDateTime;
  return n100ns / 10000 - 11644473600000LL;
}

void WaitUntil(long long nUnixMs) {
  for (long long nLeft = nUnixMs - UnixMilliseconds(); nLeft > 0;
       nLeft = nUnixMs - UnixMilliseconds())
    Sleep(DWORD(nLeft));
}

// Plays the event and waits (at most 10 s) until it has ended; whether it played.
bool PlayToTheEnd(SoundPlayer& player, int nEvent, float fFactor) {
  player.PlayEvent(nEvent, fFactor);
  const bool bPlaying = player.IsEventPlaying(nEvent);
  for (int i = 0; i < 1000 && player.IsEventPlaying(nEvent); ++i) Sleep(10);
  return bPlaying;
}

}  // namespace

int main(int argc, char** argv) {
  const ProbeOptions options = ReadOptions(argc, argv);
  TraceLog::Instance()->OpenFromEnvironment();
  UseRegistrySettings();
  UseDirectSound();
  if (options.nStartAtMs) WaitUntil(options.nStartAtMs);
  SoundPlayer* pPlayer = SoundPlayer::Instance();
  pPlayer->Load(*SoundLibraryWin32::Instance());
  HWND hWnd = CreateWindowExA(0, "STATIC", "sound probe", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  pPlayer->Start(reinterpret_cast<uintptr_t>(hWnd));
  const bool bPlayed =
      options.nEvent >= 0 && PlayToTheEnd(*pPlayer, options.nEvent, options.fFactor);
  Sleep(options.nHoldMs);
  std::printf("sounds %zu available %d playing %d\n", pPlayer->GetSoundCount(),
              pPlayer->IsAvailable() ? 1 : 0, bPlayed ? 1 : 0);
  pPlayer->Shutdown();
  DestroyWindow(hWnd);
  return 0;
}
