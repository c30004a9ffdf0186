// A small program over the render system for checks from outside: it opens the render
// window in the working folder (building the resource libraries from "BuilderData/" when
// they are missing), draws a test mesh on the clear colour, and quits after the given
// number of seconds of frames (never before one was presented), or earlier once the file
// named by its second argument exists (a test's screenshot may take longer than any fixed
// span on a loaded machine). It prints the milliseconds from process start to the first
// presented frame and ends with the stored error code.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/application_error.h"
#include "engine/render/render_system_win32.h"
#include "engine/render/test_cube_win32.h"
#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"
#include "engine/setup/setup_record.h"

namespace {

double MillisecondsSinceProcessStart() {
  FILETIME ftCreation, ftExit, ftKernel, ftUser, ftNow;
  GetProcessTimes(GetCurrentProcess(), &ftCreation, &ftExit, &ftKernel, &ftUser);
  GetSystemTimeAsFileTime(&ftNow);
  auto ticks = [](FILETIME ft) { return (uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime; };
  return double(ticks(ftNow) - ticks(ftCreation)) / 10000.0;
}

}  // namespace

int main(int argc, char** argv) {
  const double fSeconds = argc > 1 ? std::atof(argv[1]) : 2.0;
  const char* szStopFile = argc > 2 ? argv[2] : nullptr;
  auto pStore = std::make_unique<MemoryStore>();
  pStore->SetRaw("IsFullSceen", STORE_TYPE_DWORD, {0, 0, 0, 0});
  GameProperty::UseStore(std::move(pStore));
  RenderSystem* pSystem = RenderSystem::Instance();
  PlaceTheTestCube(*pSystem);
  uint8_t arrOptions[NUM_OPTIONS] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  if (!pSystem->Create(arrOptions)) return int(ApplicationError::Instance()->GetCode());
  double fTime = 0.0;
  bool bReported = false;
  pSystem->GetFrameUpdate().SetHook(STEP_AD_LINK, [&](float fStep) {
    // The first update after a frame was drawn follows its present.
    if (pSystem->GetFramesDrawn() >= 1 && !bReported) {
      bReported = true;
      std::printf("first_frame_ms %.1f\n", MillisecondsSinceProcessStart());
      std::fflush(stdout);
    }
    fTime += fStep;
    const bool bStopped = szStopFile && GetFileAttributesA(szStopFile) != INVALID_FILE_ATTRIBUTES;
    // The time runs out only once a frame was reported: on a loaded machine the steps
    // before the first present can add up to more than a short run's whole time.
    if ((fTime >= fSeconds && bReported) || bStopped) pSystem->Quit();
  });
  pSystem->Run();
  return int(ApplicationError::Instance()->GetCode());
}
