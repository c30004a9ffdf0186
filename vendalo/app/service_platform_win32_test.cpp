/*
 * Checks the two Windows ports inside the test's own process, against real named mappings and a
 * real message-only window. The block test plays both writer and reader to see when a name becomes
 * free again. The window test sends its commands from the thread that owns the window, so each one
 * is answered before the message loop is entered.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/adblock/ad_link_protocol.h"
#include "vendalo/app/service_window_win32.h"
#include "vendalo/app/shared_block_store_win32.h"
#include "vendalo/service/service_app.h"

namespace {

TEST(SharedBlockStore, WritesOnlyIntoAMappingItCreatedItself) {
  SharedBlockStore store;
  SharedBlock block;
  ASSERT_EQ(store.CreateBlock("vendalo_store_test", 300, block), BLOCK_CREATED);
  // Offset 296 plus 4 bytes ends exactly at the requested 300, so this write reaches the block's
  // last bytes.
  std::memcpy(block.pView + 296, "tail", 4);

  // A reader's handle keeps the name alive after the service lets go of it.
  HANDLE hReader = OpenFileMappingA(FILE_MAP_READ, FALSE, "vendalo_store_test");
  ASSERT_NE(hReader, nullptr);
  const char* pRead = static_cast<const char*>(MapViewOfFile(hReader, FILE_MAP_READ, 0, 0, 0));
  ASSERT_NE(pRead, nullptr);
  EXPECT_EQ(std::memcmp(pRead + 296, "tail", 4), 0);
  store.ReleaseBlock(block);
  EXPECT_EQ(block.pView, nullptr);

  SharedBlock again;
  EXPECT_EQ(store.CreateBlock("vendalo_store_test", 300, again), BLOCK_NAME_IN_USE);
  EXPECT_EQ(again.hMapping, nullptr);
  UnmapViewOfFile(pRead);
  CloseHandle(hReader);
  // With the reader's view and handle gone too, the system drops the mapping and the name can be
  // created afresh.
  ASSERT_EQ(store.CreateBlock("vendalo_store_test", 300, again), BLOCK_CREATED);
  store.ReleaseBlock(again);
}

TEST(ServiceWindow, StartsOnAClassAlreadyRegisteredAndAnswersUntilQuit) {
  ServiceWindow first;
  ASSERT_TRUE(first.Create(GetModuleHandleA(nullptr)));
  ServiceWindow window;
  ServiceApp::Instance()->SetPorts(&window, nullptr);
  ASSERT_TRUE(window.Create(GetModuleHandleA(nullptr))) << "the class is registered already";
  // The class survives this call, because Windows refuses to unregister a class that the second
  // window still uses.
  first.Destroy();
  HWND hService = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, AD_SERVICE_WINDOW_NAME);
  ASSERT_NE(hService, nullptr);
  EXPECT_EQ(SendMessageA(hService, WM_PROVIDER_COMMAND, PROVIDER_CMD_QUERY, 0), 0);
  EXPECT_EQ(SendMessageA(hService, WM_PROVIDER_COMMAND, PROVIDER_CMD_QUIT, 0), 0);
  EXPECT_EQ(window.RunMessageLoop(), 0);
  window.Destroy();
  EXPECT_EQ(FindWindowExA(HWND_MESSAGE, nullptr, nullptr, AD_SERVICE_WINDOW_NAME), nullptr);
  // The window is a local of this test, so the application object must not keep a pointer to it.
  ServiceApp::Instance()->SetPorts(nullptr, nullptr);
}

}  // namespace
