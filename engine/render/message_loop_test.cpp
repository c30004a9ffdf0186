/*
 * Runs MessageLoop against a scripted port instead of a real window and checks the order of
 * messages and frames, the number of closes and the stored codes. Run returns only once the port
 * reports a quit, so each script must lead to one: either a set number of frames is reached or the
 * loop closes the context.
 */
#include "engine/render/message_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render_base/recording_error_sink.h"

namespace {

// A message queue, a script of frame results and faults, and a log of what the loop did
// ('m' message served, 'F' frame). Closing the context posts the quit message.
class ScriptedPort : public LoopPort {
 public:
  PeekResult PeekAndDispatch(uint32_t& nQuitCode) override {
    if (m_nWaiting > 0) {
      --m_nWaiting;
      m_strLog += 'm';
      return PEEK_DISPATCHED;
    }
    // A posted quit is reported only after the waiting messages have been served.
    if (!m_bQuitPosted) return PEEK_NONE;
    nQuitCode = m_nQuitCode;
    return PEEK_QUIT;
  }
  bool RunFrame() override {
    m_strLog += 'F';
    size_t n = m_nFrames++;
    // n counts the frames before this one, so n + 1 includes the current frame: with a limit of 1,
    // the first frame posts the quit.
    if (n + 1 >= m_nQuitAfterFrames) m_bQuitPosted = true;
    return n < m_arrFrameResults.size() ? m_arrFrameResults[n] : true;
  }
  bool RunGuarded(const std::function<void()>& pass) override {
    // A fault is used up without running the pass, so it leaves no trace in the log.
    if (m_nFaults > 0) {
      --m_nFaults;
      return false;
    }
    pass();
    return true;
  }
  void CloseContext() override {
    ++m_nCloses;
    m_bQuitPosted = true;
  }

  int m_nWaiting = 0;
  size_t m_nQuitAfterFrames = 1000000;
  std::vector<bool> m_arrFrameResults;
  int m_nFaults = 0;
  bool m_bQuitPosted = false;
  uint32_t m_nQuitCode = 7;
  size_t m_nFrames = 0;
  int m_nCloses = 0;
  std::string m_strLog;
};

TEST(MessageLoop, StormIsServedNinetyNineMessagesPerFrame) {
  ScriptedPort port;
  port.m_nWaiting = 1000;
  port.m_nQuitAfterFrames = 11;
  RecordingErrorSink errors;
  EXPECT_EQ(MessageLoop(port, errors).Run(), 7u);
  std::string expected;
  // Passes 1 to 99 each serve a message and pass 100 runs a frame without peeking. Ten such rounds
  // use 990 messages; the last 10 are followed by an empty peek, which runs frame 11 at once.
  for (int i = 0; i < 10; ++i) expected += std::string(99, 'm') + 'F';
  expected += std::string(10, 'm') + 'F';
  EXPECT_EQ(port.m_strLog, expected);
  EXPECT_EQ(port.m_nCloses, 0);
}

struct FailureCase {
  const char* szName;
  std::vector<bool> arrResults;
  bool bCloses;
};

std::vector<bool> Results(int nFailed, int nGood = 0, int nFailedAfter = 0) {
  std::vector<bool> v(nFailed, false);
  v.insert(v.end(), nGood, true);
  v.insert(v.end(), nFailedAfter, false);
  return v;
}

TEST(MessageLoop, FailedFramesCloseTheContextAboveOneHundred) {
  // A failure adds 2, a success takes 1 away, and only a count above 100 closes. Fifty failures
  // give 100 and stay open; 51 give 102. After fifty, two successes and a failure give 98 + 2 =
  // 100, but one success and a failure give 99 + 2 = 101.
  const FailureCase cases[] = {
      {"fifty failures in a row stay open", Results(50), false},
      {"fifty-one failures in a row close", Results(51), true},
      {"two successes earn one more failure", Results(50, 2, 1), false},
      {"one success is not enough for another", Results(50, 1, 1), true},
      {"successes never take the count below zero", Results(0, 30, 51), true},
  };
  for (const FailureCase& c : cases) {
    ScriptedPort port;
    port.m_arrFrameResults = c.arrResults;
    // One good frame beyond the script ends the cases that stay open, after every scripted result
    // has been used.
    port.m_nQuitAfterFrames = c.arrResults.size() + 1;
    RecordingErrorSink errors;
    MessageLoop(port, errors).Run();
    EXPECT_EQ(port.m_nCloses, c.bCloses ? 1 : 0) << c.szName;
    EXPECT_TRUE(errors.m_arrCodes.empty()) << c.szName;
  }
}

TEST(MessageLoop, FaultingPassesStoreTheCodeAndCloseAfterTen) {
  for (int nFaults : {10, 11}) {
    ScriptedPort port;
    port.m_nFaults = nFaults;
    port.m_nQuitAfterFrames = 1;
    RecordingErrorSink errors;
    MessageLoop(port, errors).Run();
    // The code is stored once per fault, including the eleventh, which also closes the context.
    EXPECT_EQ(errors.m_arrCodes, std::vector<uint32_t>(nFaults, ERR_SEH_FRAME));
    EXPECT_EQ(port.m_nCloses, nFaults > 10 ? 1 : 0) << nFaults;
    // The loop goes on after a fault: below the limit the frame still runs.
    if (nFaults == 10) {
      EXPECT_EQ(port.m_strLog, "F");
    }
  }
}

}  // namespace
