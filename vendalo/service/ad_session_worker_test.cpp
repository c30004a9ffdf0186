/*
 * Runs the worker on the test's own thread against scripted SDK failures and checks pauses, posts,
 * flags and the later query answer. The manifest's "fail" lines give the codes that successive SDK
 * calls return. Further tests follow the flags word from the first build to shutdown and check
 * which SDK calls a shutdown makes.
 */
#include "vendalo/service/service_test_fixture.h"

std::vector<uint32_t> g_arrSdkSleeps;
void RecordingSleep(uint32_t nMilliseconds) { g_arrSdkSleeps.push_back(nMilliseconds); }

namespace {

// Each code gets a leading blank, so the text can follow "fail refresh" directly: Codes(101, 3)
// gives " 101 102 103".
std::string Codes(int nFirst, int nCount) {
  std::string strCodes;
  for (int i = 0; i < nCount; ++i) {
    strCodes += " " + std::to_string(nFirst + i);
  }
  return strCodes;
}

TEST_F(ServiceTest, WorkerRetriesStartOnceAndRefreshUpToTwelveTimes) {
  struct Case {
    const char* szWhat;
    std::string strFaults;
    std::vector<uint32_t> arrSleeps;
    uint32_t nOutcome;
    int32_t nCode;
    uint32_t dwFlagsAfter;
    int64_t nQuery;
  } arrCases[] = {
      {"all well", "", {}, WORKER_SUCCEEDED, 0, 0x31, 1},
      {"start fails once", "fail start 71\n", {2000}, WORKER_SUCCEEDED, 0, 0x31, 1},
      {"start fails twice", "fail start 71 72\n", {2000}, WORKER_FAILED, 72, 0x01, -1},
      {"refresh fails 11 times", "fail refresh" + Codes(101, 11) + "\n",
       std::vector<uint32_t>(11, 10000), WORKER_SUCCEEDED, 0, 0x31, 1},
      {"refresh fails 12 times", "fail refresh" + Codes(101, 12) + "\n",
       std::vector<uint32_t>(11, 10000), WORKER_FAILED, 112, 0x11, -1},
  };
  for (const Case& c : arrCases) {
    SCOPED_TRACE(c.szWhat);
    rad_standin_reset();
    // Nothing clears m_bReadyHandled or m_nLastError, so each case needs an app of its own.
    ServiceApp app(m_Folder.Path());
    FakeThreadPort port;
    port.m_pSession = &app.Session();
    app.SetPorts(&port, &m_Memory);
    m_Folder.Write("manifest.txt", "cell 1 a.png 10\n" + c.strFaults);
    ASSERT_TRUE(app.ParseCommandLine("3 1"));
    ASSERT_TRUE(app.BuildCells());
    app.Session().MarkWorkerRunning();
    EXPECT_EQ(app.Session().WorkerMain(port), c.nOutcome == WORKER_SUCCEEDED);
    EXPECT_EQ(port.m_arrSleeps, c.arrSleeps);
    ASSERT_EQ(port.m_arrPosts.size(), 1u);
    EXPECT_EQ(port.m_arrPosts[0], std::make_pair(c.nOutcome, c.nCode));
    // Checked before the completion message is delivered, because publishing would add
    // ADS_CONTENT_LOADED (0x40) to the successful cases.
    EXPECT_EQ(app.Session().GetFlags(), c.dwFlagsAfter);

    int64_t nAnswer = 0;
    app.HandleMessage(WM_PROVIDER_READY, c.nOutcome, c.nCode, nAnswer);
    app.HandleMessage(WM_PROVIDER_COMMAND, PROVIDER_CMD_QUERY, 0, nAnswer);
    EXPECT_EQ(nAnswer, c.nQuery);
    app.Shutdown(false);
  }
}

TEST_F(ServiceTest, FlagsFollowTheSessionThroughItsLife) {
  EXPECT_EQ(m_App.Session().GetFlags(), 0u);
  Start("cell 1 a.png 10\nfail refresh 5\n", "3 1");
  EXPECT_EQ(m_App.Session().GetFlags(), 0x01u);
  ASSERT_TRUE(m_App.Session().CanStartWorker());
  m_App.Session().MarkWorkerRunning();
  EXPECT_EQ(m_App.Session().GetFlags(), 0x03u);
  // The one refresh failure forces a single pause, where the flags are built, running and started
  // (0x13). At the post the running bit has gone and the refreshed bit has come (0x31).
  m_App.Session().WorkerMain(m_Port);
  // Seen at the refresh pause, then at the completion message.
  EXPECT_EQ(m_Port.m_arrFlagsSeen, (std::vector<uint32_t>{0x13, 0x31}));
  // Refused twice over: the flags are no longer ADS_CELLS_BUILT alone, and an outcome is marked.
  EXPECT_FALSE(m_App.Session().CanStartWorker());
  Send(WM_PROVIDER_READY, WORKER_SUCCEEDED, 0);
  EXPECT_EQ(m_App.Session().GetFlags(), 0x71u);
  Send(WM_PROVIDER_TRACK, 1, 25 | (50 << 16));
  EXPECT_EQ(m_App.Session().GetFlags(), 0x171u);
  Send(WM_PROVIDER_COMMAND, PROVIDER_CMD_RELOAD);
  EXPECT_EQ(m_App.Session().GetFlags(), 0x71u) << "the reload keeps the session bits";
  m_App.Shutdown(false);
  // Flush frees the content and drops 0x40, while StopSession leaves ADS_SESSION_STARTED set.
  EXPECT_EQ(m_App.Session().GetFlags(), 0x31u);
  EXPECT_EQ(m_Folder.LogLines("rad_stop_session"),
            (std::vector<std::string>{"rad_stop_session -> 0"}));
}

TEST_F(ServiceTest, ShutdownStopsOnlyASessionThatStarted) {
  // Two codes use up both start attempts, so ADS_SESSION_STARTED is never set and shutdown has
  // nothing to stop.
  Start("cell 1 a.png 10\nfail start 1 2\n", "3 1");
  RunWorker();
  m_App.Shutdown(false);
  EXPECT_TRUE(m_Folder.LogLines("rad_stop_session").empty());
  EXPECT_TRUE(m_Folder.LogLines("rad_send_impressions").empty());
}

TEST_F(ServiceTest, AWorkerEndedByForceSkipsFlushAndStop) {
  Start("cell 1 a.png 10\n", "3 1");
  RunWorker();
  // Leaves an impression pending and content loaded, so a flush would have had work to do.
  Send(WM_PROVIDER_TRACK, 1, 0);
  m_App.Shutdown(true);
  EXPECT_TRUE(m_Folder.LogLines("rad_send_impressions").empty());
  EXPECT_TRUE(m_Folder.LogLines("rad_free_content").empty());
  EXPECT_TRUE(m_Folder.LogLines("rad_stop_session").empty());
}

}  // namespace
