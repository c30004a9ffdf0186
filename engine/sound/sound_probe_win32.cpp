// Starts sound as a client does, in the working folder, and reports what it got:
//   sound_probe [--meet NAME] [--event N [--factor F]] [--hold-ms MS]
// It loads the sound library (building it from BuilderData/Sounds/ when missing) with the
// registry's settings, binds the device to a window of its own and prepares every sound;
// with --event it plays the game sound event, waits until it has ended and holds the
// device for --hold-ms more, so that the mixer writes the end out. With --meet, two probes
// wait for each other at a meeting point of that name and start their sound together. It prints
// "sounds <n> available <0|1> playing <0|1>".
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
  const char* szMeet = nullptr;
  int nEvent = -1;
  float fFactor = 1.0f;
  DWORD nHoldMs = 0;
};

ProbeOptions ReadOptions(int argc, char** argv) {
  ProbeOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--meet")) options.szMeet = argv[i + 1];
    if (!std::strcmp(argv[i], "--event")) options.nEvent = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--factor")) options.fFactor = float(std::atof(argv[i + 1]));
    if (!std::strcmp(argv[i], "--hold-ms")) options.nHoldMs = DWORD(std::atol(argv[i + 1]));
  }
  return options;
}

// Process start-up under Wine varies by a second or more: the probes count themselves in
// a shared word and go once both are there (or after 10 s).
void MeetTheOtherProbe(const char* szName) {
  HANDLE hMeeting =
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG), szName);
  void* pView =
      hMeeting ? MapViewOfFile(hMeeting, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(LONG)) : nullptr;
  if (pView) {
    volatile LONG* pArrived = static_cast<volatile LONG*>(pView);
    InterlockedIncrement(pArrived);
    for (int i = 0; i < 10000 && *pArrived < 2; ++i) Sleep(1);
    UnmapViewOfFile(pView);
  }
  if (hMeeting) CloseHandle(hMeeting);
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
  if (options.szMeet) MeetTheOtherProbe(options.szMeet);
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
