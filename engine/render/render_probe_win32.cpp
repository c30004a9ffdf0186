// A small program over the render system for checks from outside: it opens the render
// window in the working folder (building the resource libraries from "BuilderData/" when
// they are missing), draws a test mesh on the clear colour, and quits after the given
// number of seconds. It prints the milliseconds from process start to the first
// presented frame and ends with the stored error code.
#include <windows.h>

#include <d3dx9.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/application_error.h"
#include "engine/render/render_system_win32.h"
#include "engine/resources/render_resource_d3d9_win32.h"
#include "engine/scene/item_getters.h"
#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"

namespace {

double MillisecondsSinceProcessStart() {
  FILETIME ftCreation, ftExit, ftKernel, ftUser, ftNow;
  GetProcessTimes(GetCurrentProcess(), &ftCreation, &ftExit, &ftKernel, &ftUser);
  GetSystemTimeAsFileTime(&ftNow);
  auto ticks = [](FILETIME ft) { return (uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime; };
  return double(ticks(ftNow) - ticks(ftCreation)) / 10000.0;
}

void LookAtTheCube(IDirect3DDevice9* pDevice) {
  D3DXMATRIX view, projection;
  D3DXVECTOR3 eye(0, 0, -6), at(0, 0, 0), up(0, 1, 0);
  D3DXMatrixLookAtLH(&view, &eye, &at, &up);
  D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 4, 4.0f / 3.0f, 1.0f, 100.0f);
  pDevice->SetTransform(D3DTS_VIEW, &view);
  pDevice->SetTransform(D3DTS_PROJECTION, &projection);
}

}  // namespace

int main(int argc, char** argv) {
  const double fSeconds = argc > 1 ? std::atof(argv[1]) : 2.0;
  auto pStore = std::make_unique<MemoryStore>();
  pStore->SetRaw("IsFullSceen", STORE_TYPE_DWORD, {0, 0, 0, 0});
  GameProperty::UseStore(std::move(pStore));
  RenderMeshItem* pCube = GetMeshItem(nullptr, "cube");
  pCube->m_pMesh = GetMesh("test_cube");
  pCube->m_nSubsets = 1;
  RenderSystem* pSystem = RenderSystem::Instance();
  pSystem->SetViewHook(LookAtTheCube);
  uint8_t arrOptions[11] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  if (!pSystem->Create(arrOptions))
    return int(ApplicationError::Instance()->GetCode());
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
    if (fTime >= fSeconds)
      pSystem->Quit();
  });
  pSystem->Run();
  return int(ApplicationError::Instance()->GetCode());
}
