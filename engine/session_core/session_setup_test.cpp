/*
 * Fills one setup record by hand and checks each converted field, with values that would expose a
 * wrong width, a wrong sign or an unbounded name.
 */
#include "engine/session_core/session_setup.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SessionSetup, ReadsTheSoloClientsMeaningsOfTheRecordBytes) {
  SetupRecord record(21);
  std::memset(record.szSide0Name, 'x', sizeof(record.szSide0Name));  // unterminated
  record.nSide0Rating = 0x00AB1234;
  record.bFunMoney = 3;
  record.nStake = 0x4321;
  record.nSecondsPerGame = 1200;
  // The top bit is set, so the signed id comes out negative with the same bits.
  record.nGameId = 0x80000001;
  record.nFirstShooter = 1;
  record.NumOfSets = 2;
  const SessionSetup setup = ReadSessionSetup(record);
  EXPECT_EQ(setup.nGameKind, 21u);
  EXPECT_EQ(setup.strSide0Name, std::string(16, 'x')) << "bounded by the field";
  EXPECT_EQ(setup.nStake, 0x1234) << "the low word only";
  EXPECT_EQ(setup.nPlayMode, 3u);
  EXPECT_EQ(setup.nNextStake, 0x4321u);
  EXPECT_EQ(setup.nSecondsPerGame, 1200u);
  EXPECT_EQ(setup.nGameId, static_cast<int32_t>(0x80000001));
  EXPECT_EQ(setup.nFirstShooter, 1);
  EXPECT_EQ(setup.nNumOfSets, 2);
}

}  // namespace
