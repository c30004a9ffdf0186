/*
 * Drives the C calls against a temporary cache folder and checks results, cell contents, the log
 * and the stalls. The fixture resets the process-wide state around each test and replaces the
 * sleep, so a scripted stall is recorded without waiting. Each test writes its manifest and files
 * before rad_start_session, because that call reads the manifest. The log checks read
 * rad_calls.log in that folder, which is where it goes while RAD_STANDIN_LOG is unset.
 */
#include "vendalo/sdk/rad_sdk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vendalo/sdk/rad_test_folder.h"

namespace {

// Global because RAD_SLEEP_FN is a plain function pointer and cannot carry the fixture with it.
std::vector<uint32_t> g_arrSleeps;
void FakeSleep(uint32_t nMilliseconds) { g_arrSleeps.push_back(nMilliseconds); }

class RadSdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rad_standin_reset();
    rad_standin_set_sleep(FakeSleep);
    g_arrSleeps.clear();
    // Also zero-terminates cache_dir, since the loop below copies only the characters of the path.
    std::memset(&m_Session, 0, sizeof(m_Session));
    m_Session.app_id = 255;
    const std::string strDir = m_Folder.Path();
    for (size_t i = 0; i < strDir.size(); ++i) {
      // Widens each byte to one UTF-16 unit, which is right for ASCII paths; Open refuses units
      // from 0x80 up.
      m_Session.cache_dir[i] = uint8_t(strDir[i]);
    }
  }
  void TearDown() override {
    rad_standin_reset();
    // Needed besides the reset, which leaves the sleep function as it is.
    rad_standin_set_sleep(nullptr);
  }

  std::vector<RADCELL> Cells(std::initializer_list<uint32_t> ids) {
    std::vector<RADCELL> arrCells;
    for (uint32_t nId : ids) {
      // The zeroed result matters: rad_load_content skips cells whose result is not 0.
      RADCELL cell = {};
      cell.cell_id = nId;
      arrCells.push_back(cell);
    }
    return arrCells;
  }

  RadTestFolder m_Folder;
  RADSESSION m_Session;
};

TEST_F(RadSdkTest, ServesTheManifestsFilesPerCell) {
  // The explicit length keeps the zero byte and the "a" after it, so the test shows that content
  // is not cut at a zero.
  m_Folder.Write("a.png", std::string("\x89PNG\0a", 6));
  m_Folder.Write("b.jpg", "\xFF\xD8jpeg");
  // Cells 1 and 2 load, 3 is rejected at selection, 4 names a file that does not exist, 5 fails at
  // loading and 6 is not listed.
  m_Folder.Write("manifest.txt",
                 "cell 1 a.png 100\ncell 2 b.jpg 200\ncell 3 a.png 100 9\n"
                 "cell 4 gone.png 400\ncell 5 b.jpg 200 0 33\n");
  ASSERT_EQ(rad_start_session(&m_Session), RAD_OK);
  ASSERT_EQ(rad_refresh_cache(&m_Session), RAD_OK);
  std::vector<RADCELL> arrCells = Cells({1, 2, 3, 4, 5, 6});
  ASSERT_EQ(rad_select_content(&m_Session, 6, arrCells.data()), RAD_OK);
  ASSERT_EQ(rad_load_content(&m_Session, 6, arrCells.data()), RAD_OK);

  struct Expected {
    int32_t nResult;
    uint64_t nContentId;
    std::string strBytes;
  } arrExpected[] = {{0, 100, std::string("\x89PNG\0a", 6)},
                     {0, 200, "\xFF\xD8jpeg"},
                     {9, 0, ""},
                     {RAD_E_IO, 0, ""},
                     {33, 0, ""},
                     {RAD_E_NO_CONTENT, 0, ""}};
  for (size_t i = 0; i < arrCells.size(); ++i) {
    const RADCELL& cell = arrCells[i];
    EXPECT_EQ(cell.result, arrExpected[i].nResult) << "cell " << cell.cell_id;
    EXPECT_EQ(cell.content_id, arrExpected[i].nContentId) << "cell " << cell.cell_id;
    // Cells without content hold a null pointer, which is swapped for an empty string here.
    const std::string strBytes(static_cast<const char*>(cell.content) ?: "", cell.content_size);
    EXPECT_EQ(strBytes, arrExpected[i].strBytes) << "cell " << cell.cell_id;
  }
  EXPECT_NE(arrCells[0].content, arrCells[1].content);

  // Includes the four cells that never loaded: freeing them must work too.
  ASSERT_EQ(rad_free_content(&m_Session, 6, arrCells.data()), RAD_OK);
  for (const RADCELL& cell : arrCells) {
    EXPECT_EQ(cell.content, nullptr);
    EXPECT_EQ(cell.content_size, 0u);
  }
}

TEST_F(RadSdkTest, LogsEveryCallWithItsResult) {
  m_Folder.Write("a.png", "img");
  m_Folder.Write("manifest.txt", "cell 7 a.png 1\n");
  std::vector<RADCELL> arrCells = Cells({7});
  EXPECT_EQ(rad_start_session(&m_Session), RAD_OK);
  // Too early on purpose: the session runs but the cache has not been refreshed.
  EXPECT_EQ(rad_select_content(&m_Session, 1, arrCells.data()), RAD_E_NOT_REFRESHED);
  EXPECT_EQ(rad_refresh_cache(&m_Session), RAD_OK);
  EXPECT_EQ(rad_track_cell(&m_Session, &arrCells[0], 0.25f, 0.5f), RAD_OK);
  EXPECT_EQ(rad_send_impressions(&m_Session), RAD_OK);
  EXPECT_EQ(rad_stop_session(&m_Session), RAD_OK);
  // The send before it cleared the count, so this refused one logs tracked=0.
  EXPECT_EQ(rad_send_impressions(&m_Session), RAD_E_NO_SESSION);
  const std::vector<std::string> arrExpected = {
      "rad_start_session app=255 -> 0",
      "rad_select_content cells=1 -> " + std::to_string(RAD_E_NOT_REFRESHED),
      "rad_refresh_cache -> 0",
      "rad_track_cell cell=7 share=0.25 angle=0.50 -> 0",
      "rad_send_impressions tracked=1 -> 0",
      "rad_stop_session -> 0",
      "rad_send_impressions tracked=0 -> " + std::to_string(RAD_E_NO_SESSION),
  };
  EXPECT_EQ(m_Folder.LogLines(), arrExpected);
}

TEST_F(RadSdkTest, ScriptedFailuresAndStallsFollowTheManifest) {
  m_Folder.Write("manifest.txt", "fail start 61\nfail refresh always 62\nstall refresh 7000\n");
  EXPECT_EQ(rad_start_session(&m_Session), 61);
  // The second start reads the manifest again, but the call count goes on, so the single code 61
  // is used up.
  EXPECT_EQ(rad_start_session(&m_Session), RAD_OK);
  EXPECT_EQ(rad_refresh_cache(&m_Session), 62);
  EXPECT_EQ(rad_refresh_cache(&m_Session), 62);
  // The stall comes before the scripted failure, so both failing calls paused.
  EXPECT_EQ(g_arrSleeps, (std::vector<uint32_t>{7000, 7000}));
  EXPECT_EQ(
      m_Folder.LogLines("rad_refresh_cache"),
      (std::vector<std::string>{"rad_refresh_cache stalls 7000 ms", "rad_refresh_cache -> 62",
                                "rad_refresh_cache stalls 7000 ms", "rad_refresh_cache -> 62"}));
}

TEST_F(RadSdkTest, WithoutAManifestTheSessionStartsButTheCacheCannotRefresh) {
  EXPECT_EQ(rad_start_session(&m_Session), RAD_OK);
  // A missing manifest shows up only here, while one that cannot be parsed already fails the
  // start.
  EXPECT_EQ(rad_refresh_cache(&m_Session), RAD_E_NO_MANIFEST);
}

TEST_F(RadSdkTest, AnUnreadableManifestFailsTheStart) {
  m_Folder.Write("manifest.txt", "cell 1 ../x 1\n");
  EXPECT_EQ(rad_start_session(&m_Session), RAD_E_MANIFEST);
}

}  // namespace
