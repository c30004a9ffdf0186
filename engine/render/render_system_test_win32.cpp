// The render system under Wine: window, device, frames, the clear colour and a mesh
// item drawn, resource libraries built from a builder folder on a first start and read
// on the next, and the message loop ended by Quit.
#include <windows.h>

#include <d3dx9.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/application_error.h"
#include "engine/render/back_buffer_reader_win32.h"
#include "engine/render/render_system_win32.h"
#include "engine/render_context/render_context_win32.h"
#include "engine/resources/render_resource_d3d9_win32.h"
#include "engine/scene/item_getters.h"
#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"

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

void LookAtTheCube(IDirect3DDevice9* pDevice) {
  D3DXMATRIX view, projection;
  D3DXVECTOR3 eye(0, 0, -6), at(0, 0, 0), up(0, 1, 0);
  D3DXMatrixLookAtLH(&view, &eye, &at, &up);
  D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 4, 4.0f / 3.0f, 1.0f, 100.0f);
  pDevice->SetTransform(D3DTS_VIEW, &view);
  pDevice->SetTransform(D3DTS_PROJECTION, &projection);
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
  if (hModule)
    FreeLibrary(hModule);
  return bFound;
}

TEST(RenderSystemWine, FirstStartBuildsTheLibrariesDrawsAndTheNextStartReadsThem) {
  EnterFreshFolder();
  UseWindowedSettings();
  RenderMeshItem* pCube = GetMeshItem(nullptr, "cube");
  pCube->m_pMesh = GetMesh("test_cube");
  pCube->m_nSubsets = 1;
  RenderSystem* pSystem = RenderSystem::Instance();
  pSystem->SetViewHook(LookAtTheCube);
  uint8_t arrOptions[11] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  ASSERT_TRUE(pSystem->Create(arrOptions, "Render Test"));
  EXPECT_EQ(ApplicationError::Instance()->GetCode(), 0u);
  HWND hWnd = FindWindowA(RENDER_WINDOW_CLASS, "Render Test");
  ASSERT_NE(hWnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(hWnd));
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(RenderContext::Instance()->Frame());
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
    if (++nFrames == 5)
      pSystem->Quit();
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
  uint8_t arrOptions[11] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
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

#include "engine/adblock/ad_block.h"

namespace {

// A 2x2 24-bit BMP file, the kind of image an ad block carries.
std::vector<uint8_t> TinyBitmap() {
  std::vector<uint8_t> arrBytes(54 + 16, 0);
  auto put32 = [&](size_t nAt, uint32_t n) {
    for (int i = 0; i < 4; ++i)
      arrBytes[nAt + i] = uint8_t(n >> (8 * i));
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

  if (FindWindowA(RENDER_WINDOW_CLASS, nullptr))
    RenderContext::Instance()->Shutdown();
  ApplicationError::Instance()->SetCode(0);
  UseWindowedSettings();
  uint8_t arrOptions[11] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  ASSERT_TRUE(RenderSystem::Instance()->Create(arrOptions, "Render Test"));
  EXPECT_TRUE(pAd->IsCreated());
  EXPECT_FALSE(pMissing->IsCreated());
  EXPECT_EQ(ApplicationError::Instance()->GetCode(), 0u);
  RenderContext::Instance()->Shutdown();
  UnmapViewOfFile(pBlock);
  CloseHandle(hMapping);
}

}  // namespace
