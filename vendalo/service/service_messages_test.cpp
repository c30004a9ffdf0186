/*
 * Sends the service window's messages to the app in different worker states and checks the
 * answers, the flags and the SDK calls in the log. The log matters as much as the answers, since
 * an ignored message and a handled one can both answer 0.
 */
#include "vendalo/service/service_test_fixture.h"

namespace {

TEST_F(ServiceTest, WhileTheWorkerRunsQueriesAnswerZeroAndReloadsAndTracksAreIgnored) {
  Start("default a.png 1\n", "3 1");
  m_App.Session().MarkWorkerRunning();
  EXPECT_EQ(Query(), 0);
  EXPECT_EQ(Send(WM_PROVIDER_COMMAND, PROVIDER_CMD_RELOAD), 0);
  EXPECT_EQ(Send(WM_PROVIDER_TRACK, 1, 0x00100010), 0);
  // TrackCell returned before its flag update, so ADS_IMPRESSIONS_PENDING is missing here.
  EXPECT_EQ(m_App.Session().GetFlags(), ADS_CELLS_BUILT | ADS_WORKER_RUNNING);
  // A completion message from elsewhere before the worker ends does nothing either.
  Send(WM_PROVIDER_READY, WORKER_SUCCEEDED, 0);
  EXPECT_FALSE(m_App.IsReady());
  EXPECT_TRUE(m_Folder.LogLines().empty()) << "no SDK call beside the worker";
}

TEST_F(ServiceTest, TheCompletionMessageCountsOncePerWorkerRun) {
  Start("default a.png 1\n", "3 1");
  m_App.Session().MarkWorkerRunning();
  m_App.Session().WorkerMain(m_Port);
  // An unknown value does not use up the one message that counts, so the next one is still
  // handled.
  Send(WM_PROVIDER_READY, 7, 0);
  EXPECT_FALSE(m_App.IsReady()) << "wParam other than 1 or 2";
  // A forged failure report cannot overrule what the worker marked.
  Send(WM_PROVIDER_READY, WORKER_FAILED, 0x1234);
  EXPECT_EQ(m_App.GetLastError(), 0);
  // The false report did count as the completion message, and the marked success made it publish
  // the one cell.
  EXPECT_EQ(Query(), 1);
  Send(WM_PROVIDER_READY, WORKER_SUCCEEDED, 0);
  EXPECT_EQ(Query(), 1);
  EXPECT_EQ(m_Folder.LogLines("rad_load_content").size(), 1u);
}

TEST_F(ServiceTest, AFailedWorkerLeavesQueriesAtMinusOneForGood) {
  Start("default a.png 1\nfail refresh always 0x55\n", "3 1");
  RunWorker();
  EXPECT_EQ(m_App.GetLastError(), 0x55);
  EXPECT_EQ(Query(), -1);
  // Nothing clears m_nLastError, so a reload cannot bring the answer back from -1.
  Send(WM_PROVIDER_COMMAND, PROVIDER_CMD_RELOAD);
  EXPECT_EQ(Query(), -1);
}

TEST_F(ServiceTest, TrackingPassesBothValuesInHundredths) {
  Start("default a.png 1\n", "3 1 2");
  RunWorker();
  EXPECT_EQ(Send(WM_PROVIDER_TRACK, 2, 25 | (50 << 16)), 0);
  // The low half is 0 and the high half 65535, which makes 655.35, the largest value a half can
  // carry.
  Send(WM_PROVIDER_TRACK, 1, 0xFFFF0000);
  // No cell has id 9, so the SDK is not called and the count sent at shutdown stays at 2.
  Send(WM_PROVIDER_TRACK, 9, 100);
  EXPECT_EQ(m_Folder.LogLines("rad_track_cell"),
            (std::vector<std::string>{"rad_track_cell cell=2 share=0.25 angle=0.50 -> 0",
                                      "rad_track_cell cell=1 share=0.00 angle=655.35 -> 0"}));
  m_App.Shutdown(false);
  EXPECT_EQ(m_Folder.LogLines("rad_send_impressions"),
            (std::vector<std::string>{"rad_send_impressions tracked=2 -> 0"}));
}

TEST_F(ServiceTest, AFailedSendKeepsTheImpressionsPending) {
  Start("default a.png 1\nfail send 0x31\n", "3 1");
  RunWorker();
  Send(WM_PROVIDER_TRACK, 1, 1);
  // The two steps of Flush are independent: the send fails and keeps its bit, yet the content is
  // freed.
  m_App.Session().Flush();
  EXPECT_EQ(m_App.Session().GetFlags() & (ADS_IMPRESSIONS_PENDING | ADS_CONTENT_LOADED),
            uint32_t(ADS_IMPRESSIONS_PENDING));
  // The single scripted failure is used up, so this send succeeds and clears the bit.
  m_App.Session().Flush();
  EXPECT_EQ(m_App.Session().GetFlags() & ADS_IMPRESSIONS_PENDING, 0u);
}

TEST_F(ServiceTest, CommandsAnswerAsTheClientsExpect) {
  Start("default a.png 1\n", "3 1");
  EXPECT_EQ(Send(WM_PROVIDER_COMMAND, PROVIDER_CMD_QUIT), 0);
  EXPECT_EQ(m_Port.m_nQuits, 1);
  EXPECT_EQ(Send(WM_PROVIDER_COMMAND, 4), 0);
  EXPECT_EQ(Send(WM_PROVIDER_COMMAND, 0), 0);
  int64_t nAnswer = 0;
  EXPECT_FALSE(m_App.HandleMessage(0x0010, 0, 0, nAnswer)) << "not the service's message";
}

}  // namespace
