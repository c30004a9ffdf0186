// The ad link against a stand-in service in this process: a message-only window named as
// the service's, a published block and the ad-cell list in named shared memory.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/adblock/ad_block.h"
#include "engine/adblock/ad_link_protocol.h"
#include "engine/advertiser/ad_link_win32.h"
#include "engine/advertiser/advertiser.h"
#include "engine/resources/render_resource.h"

namespace {

std::vector<std::pair<WPARAM, LPARAM>> g_arrReceived;

// Tells the two kinds of message apart in one list: a command keeps its wParam, a track gets
// 0x10000 added, so a track for cell 9 is stored as 0x10009. The query is answered with 1, which
// Init takes as one published block.
LRESULT CALLBACK StandInProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_PROVIDER_COMMAND || nMsg == WM_PROVIDER_TRACK) {
    g_arrReceived.emplace_back(nMsg == WM_PROVIDER_COMMAND ? wParam : 0x10000 + wParam, lParam);
    return nMsg == WM_PROVIDER_COMMAND && wParam == PROVIDER_CMD_QUERY ? 1 : 0;
  }
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// The caller owns the returned handle. It keeps the named memory in existence after the view is
// unmapped, so it must stay open while the link reads the name.
HANDLE Publish(const char* szName, const std::vector<uint8_t>& bytes) {
  HANDLE h = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                static_cast<DWORD>(bytes.size()), szName);
  void* p = MapViewOfFile(h, FILE_MAP_WRITE, 0, 0, 0);
  std::memcpy(p, bytes.data(), bytes.size());
  UnmapViewOfFile(p);
  return h;
}

struct StandInService {
  StandInService() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = StandInProc;
    wc.lpszClassName = AD_SERVICE_WINDOW_CLASS;
    RegisterClassA(&wc);
    hWnd = CreateWindowExA(0, AD_SERVICE_WINDOW_CLASS, AD_SERVICE_WINDOW_NAME, 0, 0, 0, 0, 0,
                           HWND_MESSAGE, nullptr, nullptr, nullptr);
    const uint8_t image[4] = {1, 2, 3, 4};
    // The block carries two cells, 7 from the encoding and 9 added afterwards, so finding cell 9
    // shows that added ids are read too.
    std::vector<uint8_t> block(AdBlockSize(sizeof image));
    EncodeAdBlock(block.data(), block.size(), 7, image, sizeof image);
    AddAdBlockCell(block.data(), 9);
    hBlock = Publish("sharedata_0", block);
  }
  ~StandInService() {
    DestroyWindow(hWnd);
    CloseHandle(hBlock);
  }
  HWND hWnd = nullptr;
  HANDLE hBlock = nullptr;
};

// Init gives up at the missing list, before the query, and the reload is then dropped because the
// link is down.
TEST(AdLinkWin32, WithoutTheListNothingReachesTheService) {
  StandInService service;
  g_arrReceived.clear();
  Advertiser ads;
  ads.Init(*AdLinkWin32::Instance());
  ads.RequestReload();
  EXPECT_TRUE(g_arrReceived.empty());
  std::vector<uint32_t> arrStatistics;
  ads.GetStatistics(arrStatistics);
  EXPECT_EQ(arrStatistics, std::vector<uint32_t>{1});
}

TEST(AdLinkWin32, ListWindowAndBlockGiveTexturesTracksAndReload) {
  StandInService service;
  g_arrReceived.clear();
  // The count 2 comes first, then per cell the id and one word with the group in its low half and
  // the kind in its high half: cell 7 is group 3, kind 1.
  const uint32_t arrList[] = {2, 7, 3 | 1 << 16, 9, 2 | 2 << 16};
  std::vector<uint8_t> list(sizeof arrList);
  std::memcpy(list.data(), arrList, sizeof arrList);
  HANDLE hList = Publish(AD_CELL_LIST_NAME, list);
  Advertiser ads;
  ads.Init(*AdLinkWin32::Instance());
  ASSERT_TRUE(ads.IsConnected());
  EXPECT_EQ(ads.GetShareCount(), 1);
  ASSERT_NE(ads.FindCell(9), nullptr);
  EXPECT_EQ(ads.FindCell(9)->GetName(), "mem:sharedata_0");
  // Cell 11 is not in the list, so the first free cell of group 2 and kind 2 is taken.
  EXPECT_EQ(ads.BindBoardCells(2, 2, 11), 9u);
  EXPECT_EQ(ads.SendTrack(9, 4550u << 16 | 100u), 0);
  ads.RequestReload();
  std::vector<std::pair<WPARAM, LPARAM>> arrExpected = {
      {PROVIDER_CMD_QUERY, 0},
      {0x10000 + 9, static_cast<LPARAM>(4550u << 16 | 100u)},
      {PROVIDER_CMD_RELOAD, 0}};
  EXPECT_EQ(g_arrReceived, arrExpected);
  std::vector<uint32_t> arrStatistics;
  ads.GetStatistics(arrStatistics);
  // A directly sent track adds no seen time, so bound cell 9 reports 0 ms.
  EXPECT_EQ(arrStatistics, (std::vector<uint32_t>{0, 0}));
  CloseHandle(hList);
}

}  // namespace
