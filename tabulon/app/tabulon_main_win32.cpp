// Tabulon, the board-games client: one process per game session, started by the lobby
// with the session key as its only argument.
#include <windows.h>

#include "engine/settings/registry_store_win32.h"
#include "engine/timers/timer_queue_win32.h"
#include "engine/trace/trace_log.h"
#include "tabulon/app/client_run.h"
#include "tabulon/app/tabulon_steps_win32.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  TraceLog::Instance()->OpenFromEnvironment();
  UseRegistrySettings();
  // The timer queue is made before the session, so it outlives the session's timers.
  TimerQueueWin32::Instance();
  TabulonSteps steps;
  return static_cast<int>(RunClient(steps));
}
