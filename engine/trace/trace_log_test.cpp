/*
 * Checks the trace by writing through the shared instance, closing it and reading the file back.
 * As that instance outlives each test, both begin and end with it closed.
 */
#include "engine/trace/trace_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {
std::string ReadAll(const std::string& strPath) {
  std::ifstream file(strPath);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}
}  // namespace

// Off, a trace call must not even evaluate its arguments; on, each line carries the
// frame it was written in, and a long text is cut, never overrun.
TEST(TraceLog, OffCostsNothingOnWritesFramedLines) {
  TraceLog* pTrace = TraceLog::Instance();
  pTrace->Close();
  int nEvaluated = 0;
  LUDO_TRACE("x %d", ++nEvaluated);
  EXPECT_EQ(nEvaluated, 0);

  std::string strPath = ::testing::TempDir() + "trace_log_test.txt";
  // Open appends, so lines left by an earlier run would be read first.
  std::remove(strPath.c_str());
  ASSERT_TRUE(pTrace->Open(strPath));
  pTrace->SetFrame(7);
  LUDO_TRACE("lobby command %d", 3);
  pTrace->SetFrame(8);
  // 2000 characters meet a 512-byte buffer, so 511 of them reach the file.
  LUDO_TRACE("%s", std::string(2000, 'a').c_str());
  pTrace->Close();

  std::istringstream lines(ReadAll(strPath));
  long long nUs = -1;
  unsigned nFrame = 0;
  std::string strWord, strRest;
  lines >> nUs >> nFrame >> strWord;
  // The extraction stops after "lobby"; the rest of the line, " command 3", keeps its leading
  // space, so joining the two restores the text.
  std::getline(lines, strRest);
  EXPECT_GE(nUs, 0);
  EXPECT_EQ(nFrame, 7u);
  EXPECT_EQ(strWord + strRest, "lobby command 3");
  lines >> nUs >> nFrame >> strWord;
  EXPECT_EQ(nFrame, 8u);
  EXPECT_EQ(strWord, std::string(511, 'a'));
}

TEST(TraceLog, ProcessIdInTheNameKeepsTwoClientsApart) {
  TraceLog* pTrace = TraceLog::Instance();
  // OpenFromEnvironment returns early while a trace is open and would ignore the name set below.
  pTrace->Close();
  const std::string strDir = ::testing::TempDir();
  ASSERT_EQ(setenv("LUDO_TRACE", (strDir + "trace_{pid}.txt").c_str(), 1), 0);
  ASSERT_TRUE(pTrace->OpenFromEnvironment());
  LUDO_TRACE("hello");
  pTrace->Close();
  unsetenv("LUDO_TRACE");
  EXPECT_NE(ReadAll(strDir + "trace_" + std::to_string(getpid()) + ".txt").find("hello"),
            std::string::npos);
}
