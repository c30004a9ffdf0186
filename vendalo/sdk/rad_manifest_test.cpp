/*
 * Feeds small manifest texts to ParseRadManifest and checks what Find, FaultCode and arrFaults
 * then hold. The cases cover a sample with both content and faults, lookup without a default, the
 * ';' separator, and lines that must be refused. Each test, and each bad line, starts from a new
 * RadManifest because parsing adds to what is already there.
 */
#include "vendalo/sdk/rad_manifest.h"

#include <gtest/gtest.h>

namespace {

TEST(RadManifest, ReadsContentAndFaultStatements) {
  const char* szText =
      "# sample\r\n"
      "cell 1 hall.png 1001\n"
      "cell 2 cards.jpg 0x10000000002 7   # rejected at selection\n"
      "cell 3 hall.png 1001 0 0x80004005\n"
      "default other.png 9\n"
      "\n"
      "fail start 5\n"
      "fail refresh 11 12 13\n"
      "fail send always -4\n"
      "stall load 250\n"
      "stall stop\n"
      "crash select\n";
  RadManifest manifest;
  std::string strError;
  ASSERT_TRUE(ParseRadManifest(szText, '\n', manifest, strError)) << strError;

  ASSERT_NE(manifest.Find(2), nullptr);
  EXPECT_EQ(manifest.Find(2)->strFile, "cards.jpg");
  // This ID needs more than 32 bits, so a narrower field or parser would fail here.
  EXPECT_EQ(manifest.Find(2)->nContentId, 0x10000000002ull);
  EXPECT_EQ(manifest.Find(2)->nSelectResult, 7);
  EXPECT_EQ(manifest.Find(3)->nLoadResult, int32_t(0x80004005u));
  // Cell 99 is not listed and falls back to the default entry.
  EXPECT_EQ(manifest.Find(99)->strFile, "other.png");

  EXPECT_EQ(manifest.FaultCode(RAD_CALL_START, 1), 5);
  EXPECT_EQ(manifest.FaultCode(RAD_CALL_START, 2), 0);
  EXPECT_EQ(manifest.FaultCode(RAD_CALL_REFRESH, 3), 13);
  EXPECT_EQ(manifest.FaultCode(RAD_CALL_REFRESH, 4), 0);
  EXPECT_EQ(manifest.FaultCode(RAD_CALL_SEND, 1000), -4);
  EXPECT_EQ(manifest.arrFaults[RAD_CALL_LOAD].nStallMs, 250u);
  EXPECT_EQ(manifest.arrFaults[RAD_CALL_STOP].nStallMs, RAD_DEFAULT_STALL_MS);
  // A stall brings no failure code of its own: the call pauses and then goes on.
  EXPECT_EQ(manifest.FaultCode(RAD_CALL_LOAD, 1), 0);
  EXPECT_TRUE(manifest.arrFaults[RAD_CALL_SELECT].bCrash);
  EXPECT_FALSE(manifest.arrFaults[RAD_CALL_LOAD].bCrash);
}

TEST(RadManifest, WithoutADefaultUnlistedCellsHaveNoContent) {
  RadManifest manifest;
  std::string strError;
  ASSERT_TRUE(ParseRadManifest("cell 1 a.png 1", '\n', manifest, strError));
  EXPECT_EQ(manifest.Find(2), nullptr);
}

TEST(RadManifest, EnvironmentStatementsAreSplitAtSemicolons) {
  RadManifest manifest;
  std::string strError;
  ASSERT_TRUE(ParseRadManifest("stall refresh 60000;fail start 3", ';', manifest, strError));
  EXPECT_EQ(manifest.arrFaults[RAD_CALL_REFRESH].nStallMs, 60000u);
  EXPECT_EQ(manifest.FaultCode(RAD_CALL_START, 1), 3);
}

TEST(RadManifest, RefusesStatementsItCannotRead) {
  const char* arrBad[] = {
      "cell 1 ../secret.png 5",  // content must stay inside the cache folder
      "cell 1 C:evil.png 5",     "cell 1 sub/a.png 5", "cell x a.png 5",  "cell 1 a.png",
      "cell 4294967296 a.png 1",  // does not fit a cell id
      "cell 1 a.png 1 2 3 4",    "fail nothing 5",     "fail start",      "fail start 99999999999",
      "stall load -5",           "default a.png",      "crash start now", "show 1",
  };
  for (const char* szLine : arrBad) {
    RadManifest manifest;
    std::string strError;
    EXPECT_FALSE(
        ParseRadManifest(std::string("cell 9 ok.png 1\n") + szLine, '\n', manifest, strError))
        << szLine;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(strError.rfind("line 2: ", 0), 0u) << strError;
  }
}

}  // namespace
