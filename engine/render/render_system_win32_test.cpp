// The render system under Wine: window, device, frames, the clear colour and a mesh
// item drawn, resource libraries built from a builder folder on a first start and read
// on the next, and the message loop ended by Quit.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/application_error.h"
#include "engine/base/named_objects.h"
#include "engine/render/back_buffer_reader_win32.h"
#include "engine/render/render_system_win32.h"
#include "engine/render/test_cube_win32.h"
#include "engine/render_context/render_context_win32.h"
#include "engine/resources/render_resource_d3d9_win32.h"
#include "engine/scene/item_getters.h"
#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"
#include "engine/setup/setup_record.h"
#include "engine/startup/pin_to_one_cpu_win32.h"

namespace {

const std::string FIXTURE = std::string("Z:") + LUDO_RENDER_FIXTURE;

// A fresh working folder holding only the builder folder: no library exists yet.
void EnterFreshFolder() {
  char szTemp[MAX_PATH];
  GetTempPathA(MAX_PATH, szTemp);
  std::string strDir = std::string(szTemp) + "ludo_render_" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(strDir.c_str(), nullptr);
  CreateDirectoryA((strDir + "\\BuilderData").c_str(), nullptr);
  CreateDirectoryA((strDir + "\\BuilderData\\Meshes").c_str(), nullptr);
  ASSERT_TRUE(CopyFileA((FIXTURE + "/BuilderData/resources_empty.dat").c_str(),
                        (strDir + "\\BuilderData\\resources_empty.dat").c_str(), FALSE));
  ASSERT_TRUE(CopyFileA((FIXTURE + "/BuilderData/Meshes/test_cube.x").c_str(),
                        (strDir + "\\BuilderData\\Meshes\\test_cube.x").c_str(), FALSE));
  ASSERT_TRUE(SetCurrentDirectoryA(strDir.c_str()));
}

void UseWindowedSettings() {
  auto pStore = std::make_unique<MemoryStore>();
  pStore->SetRaw("IsFullSceen", STORE_TYPE_DWORD, {0, 0, 0, 0});
  GameProperty::UseStore(std::move(pStore));
}

// Draws one frame without presenting and reads the colour of two points of the target.
void ReadCornerAndCentre(DWORD& dwCorner, DWORD& dwCentre) {
  RenderSystem::Instance()->Render();
  BackBufferPicture picture;
  ASSERT_TRUE(ReadBackBuffer(RenderSystem::Instance()->GetDevice(), picture));
  dwCorner = picture.At(2, 2);
  dwCentre = picture.At(picture.nWidth / 2, picture.nHeight / 2);
}

bool LibraryHolds(const char* szLibrary, const char* szEntry) {
  HMODULE hModule = LoadLibraryExA(szLibrary, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  bool bFound = hModule && FindResourceA(hModule, szEntry, MAKEINTRESOURCEA(10));
  if (hModule) FreeLibrary(hModule);
  return bFound;
}

DWORD_PTR ThreadAffinity() {
  DWORD_PTR dwProcess = 0, dwSystem = 0;
  GetProcessAffinityMask(GetCurrentProcess(), &dwProcess, &dwSystem);
  const DWORD_PTR dwOwn = SetThreadAffinityMask(GetCurrentThread(), dwProcess);
  SetThreadAffinityMask(GetCurrentThread(), dwOwn);
  return dwOwn;
}

// A resource that notes the processors its creation may run on.
class AffinityProbe : public RenderResource {
 public:
  using RenderResource::RenderResource;
  bool Create() override {
    s_dwSeen = ThreadAffinity();
    return true;
  }
  bool Restore() override { return true; }
  bool OnLost() override { return true; }
  bool Release() override { return true; }
  bool IsCreated() const override { return s_dwSeen != 0; }
  static inline DWORD_PTR s_dwSeen = 0;
};

TEST(RenderSystemWine, FirstStartBuildsTheLibrariesDrawsAndTheNextStartReadsThem) {
  EnterFreshFolder();
  UseWindowedSettings();
  // The main thread is pinned to one processor; the resources are created on every one
  // of them, and the pin is back once they are.
  PinToOneCpu();
  const DWORD_PTR dwPinned = ThreadAffinity();
  DWORD_PTR dwProcess = 0, dwSystem = 0;
  GetProcessAffinityMask(GetCurrentProcess(), &dwProcess, &dwSystem);
  GetNamedResource<RenderResource, AffinityProbe>("affinity_probe");
  RenderSystem* pSystem = RenderSystem::Instance();
  RenderMeshItem* pCube = PlaceTheTestCube(*pSystem);
  uint8_t arrOptions[NUM_OPTIONS] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  ASSERT_TRUE(pSystem->Create(arrOptions, "Render Test"));
  EXPECT_EQ(ApplicationError::Instance()->GetCode(), 0u);
  EXPECT_EQ(AffinityProbe::s_dwSeen, dwProcess);
  EXPECT_EQ(ThreadAffinity(), dwPinned);
  HWND hWnd = FindWindowA(RENDER_WINDOW_CLASS, "Render Test");
  ASSERT_NE(hWnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(hWnd));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(RenderContext::Instance()->Frame());
  EXPECT_EQ(pSystem->GetFramesDrawn(), 3u);

  DWORD dwCorner = 0, dwCentre = 0;
  ReadCornerAndCentre(dwCorner, dwCentre);
  EXPECT_EQ(dwCorner, 0x5F554Bu);
  EXPECT_NE(dwCentre, 0x5F554Bu);  // the unlit cube covers the middle
  EXPECT_TRUE(LibraryHolds("resources.dat", "BUILDERDATA/MESHES/TEST_CUBE.X"));
  EXPECT_EQ(GetFileAttributesA("resources2.dat") != INVALID_FILE_ATTRIBUTES, true);

  // Next start without the source file: the mesh comes from the library.
  RenderContext::Instance()->Shutdown();
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  ASSERT_TRUE(DeleteFileA("BuilderData\\Meshes\\test_cube.x"));
  ASSERT_TRUE(pSystem->Create(arrOptions, "Render Test"));
  EXPECT_TRUE(pCube->m_pMesh->IsCreated());
  ReadCornerAndCentre(dwCorner, dwCentre);
  EXPECT_NE(dwCentre, 0x5F554Bu);
  EXPECT_EQ(ApplicationError::Instance()->GetCode(), 0u);

  // The loop runs frames until Quit closes the window, and gives the quit code.
  int nFrames = 0;
  pSystem->GetFrameUpdate().SetHook(STEP_AD_LINK, [&](float fStep) {
    EXPECT_GT(fStep, 0.0f);
    if (++nFrames == 5) pSystem->Quit();
  });
  EXPECT_EQ(pSystem->Run(), 0u);
  EXPECT_EQ(nFrames, 5);
  EXPECT_EQ(FindWindowA(RENDER_WINDOW_CLASS, nullptr), nullptr);
}

}  // namespace

namespace {

// Each faulting pass stores the loop's code and the loop goes on; the eleventh closes
// the render context, which ends the loop.
TEST(RenderSystemWine, FaultingFramesAreCaughtAndTheEleventhCloses) {
  RenderSystem* pSystem = RenderSystem::Instance();
  uint8_t arrOptions[NUM_OPTIONS] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  if (!FindWindowA(RENDER_WINDOW_CLASS, nullptr) && !RenderContext::Instance()->GetDevice()) {
    UseWindowedSettings();
    ASSERT_TRUE(pSystem->Create(arrOptions, "Render Test"));
  }
  ApplicationError::Instance()->SetCode(0);
  int nFaults = 0;
  pSystem->GetFrameUpdate().SetHook(STEP_AD_LINK, [&](float) {
    ++nFaults;
    *static_cast<volatile int*>(nullptr) = 1;
  });
  EXPECT_EQ(pSystem->Run(), 0u);
  EXPECT_EQ(nFaults, 11);
  EXPECT_EQ(ApplicationError::Instance()->GetCode(), uint32_t(ERR_SEH_FRAME));
  EXPECT_EQ(FindWindowA(RENDER_WINDOW_CLASS, nullptr), nullptr);
  pSystem->GetFrameUpdate().SetHook(STEP_AD_LINK, nullptr);
}

}  // namespace

namespace {

// A close that arrives while the window is dragged by its top band destroys the window
// inside the drag's own message loop: the quit message it posts must stay for the frame
// loop, or the client would run on without a window.
TEST(RenderSystemWine, ACloseDuringAWindowDragLeavesTheQuitForTheLoop) {
  if (FindWindowA(RENDER_WINDOW_CLASS, nullptr)) RenderContext::Instance()->Shutdown();
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  ApplicationError::Instance()->SetCode(0);
  UseWindowedSettings();
  uint8_t arrOptions[NUM_OPTIONS] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  ASSERT_TRUE(RenderSystem::Instance()->Create(arrOptions, "Render Test"));
  HWND hWnd = FindWindowA(RENDER_WINDOW_CLASS, "Render Test");
  ASSERT_NE(hWnd, nullptr);
  RECT rc;
  GetWindowRect(hWnd, &rc);
  const POINT ptBand = {(rc.left + rc.right) / 2, rc.top + 5};
  ASSERT_TRUE(SetCursorPos(ptBand.x, ptBand.y));
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  ASSERT_EQ(SendInput(1, &input, sizeof(input)), 1u);
  ASSERT_TRUE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);

  PostMessageA(hWnd, WM_CLOSE, 0, 0);  // waits in the queue the drag will read
  SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptBand.x, ptBand.y));
  input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &input, sizeof(input));

  EXPECT_FALSE(IsWindow(hWnd));
  bool bQuit = false;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) bQuit = bQuit || msg.message == WM_QUIT;
  EXPECT_TRUE(bQuit);
  RenderContext::Instance()->Shutdown();
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
}

}  // namespace

#include "engine/adblock/ad_block.h"

namespace {

// A 2x2 24-bit BMP file, the kind of image an ad block carries.
std::vector<uint8_t> TinyBitmap() {
  std::vector<uint8_t> arrBytes(54 + 16, 0);
  auto put32 = [&](size_t nAt, uint32_t n) {
    for (int i = 0; i < 4; ++i) arrBytes[nAt + i] = uint8_t(n >> (8 * i));
  };
  arrBytes[0] = 'B', arrBytes[1] = 'M';
  put32(2, uint32_t(arrBytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 2);
  put32(22, 2);
  arrBytes[26] = 1;
  arrBytes[28] = 24;
  put32(34, 16);
  return arrBytes;
}

// Ad images come from shared blocks of the ad service; a "file:" texture whose file is
// missing stays uncreated and the load goes on.
TEST(RenderSystemWine, AdBlockTexturesLoadAndMissingFilesDoNotStopTheLoad) {
  std::vector<uint8_t> arrImage = TinyBitmap();
  const uint64_t nSize = AdBlockSize(arrImage.size());
  HANDLE hMapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                       DWORD(nSize), "ludo_render_test_block");
  ASSERT_NE(hMapping, nullptr);
  auto* pBlock = static_cast<uint8_t*>(MapViewOfFile(hMapping, FILE_MAP_WRITE, 0, 0, 0));
  ASSERT_TRUE(EncodeAdBlock(pBlock, nSize, 7, arrImage.data(), uint32_t(arrImage.size())));
  RenderResourceTexture* pAd = GetTexture("mem:ludo_render_test_block");
  RenderResourceTexture* pMissing = GetTexture("file:no/such/file.png");
  ASSERT_NE(pAd, nullptr);
  EXPECT_EQ(GetMesh("mem:ludo_render_test_block"), nullptr);  // the name is a texture's

  if (FindWindowA(RENDER_WINDOW_CLASS, nullptr)) RenderContext::Instance()->Shutdown();
  ApplicationError::Instance()->SetCode(0);
  UseWindowedSettings();
  uint8_t arrOptions[NUM_OPTIONS] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  ASSERT_TRUE(RenderSystem::Instance()->Create(arrOptions, "Render Test"));
  EXPECT_TRUE(pAd->IsCreated());
  EXPECT_FALSE(pMissing->IsCreated());
  EXPECT_EQ(ApplicationError::Instance()->GetCode(), 0u);
  RenderContext::Instance()->Shutdown();
  UnmapViewOfFile(pBlock);
  CloseHandle(hMapping);
}

}  // namespace
